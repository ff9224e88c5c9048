/*
 * Joins the input PDFs into one document, together with their annotations, form fields and
 * bookmarks. For each input, run appends the pages, records which merged page stands for which
 * input page, and then passes one copier through the annotation, form and bookmark steps. The
 * annotation and form steps share the copier's map, so a widget reached from its page and again
 * from the form becomes one merged object. Field names, the bookmark count and the page offset
 * live in run and carry over between inputs. The page pairs must be in the map before copying
 * starts, because copyObject leaves out pages it does not find there.
 */
#include "pdfmerger.h"

#include "mucontext.h"
#include "outputstage.h"
#include "pdfassembler.h"
#include "plugincommandline.h"

#include <QFileInfo>
#include <QSet>
#include <unordered_map>
#include <vector>

namespace {

// Copies objects of one input into the merged file. The input's pages are mapped to their merged
// copies beforehand, so whatever points at a page (a link, a widget's /P, a destination) points at
// the merged page, and nothing reaches the input's page tree or catalogue.
struct Copier
{
    fz_context* ctx = nullptr;
    // Both documents are borrowed: run owns them and keeps them open while the copier works.
    pdf_document* src = nullptr;
    pdf_document* dst = nullptr;
    // Object numbers are unique only within one input, so run starts each input with an empty map.
    // An entry says that the merged number is reserved; the object behind it may still be half
    // copied.
    std::unordered_map<int, int> map; // input object number -> merged object number
};

// Declared ahead because the two functions call each other: copyDirect walks containers and hands
// each value to copyObject, which follows references and comes back for their contents.
pdf_obj* copyObject(Copier& c, pdf_obj* obj);

// Rebuilds a dictionary or array in the merged file, value by value. Nested references go through
// copyObject, so their numbers are translated instead of carried over. The caller owns the result.
pdf_obj* copyDirect(Copier& c, pdf_obj* obj)
{
    fz_context* ctx = c.ctx;
    pdf_obj* out = nullptr;
    // MuPDF reports errors with longjmp; fz_var keeps the value assigned inside fz_try readable in
    // fz_catch.
    fz_var(out);
    if (pdf_is_dict(ctx, obj)) {
        const int n = pdf_dict_len(ctx, obj);
        fz_try(ctx)
        {
            out = pdf_new_dict(ctx, c.dst, n);
            for (int i = 0; i < n; ++i)
                pdf_dict_put_drop(ctx, out, pdf_dict_get_key(ctx, obj, i),
                                  copyObject(c, pdf_dict_get_val(ctx, obj, i)));
        }
        fz_catch(ctx)
        {
            // A failure deep in the recursion passes through here at each level, and each level
            // drops its own half-filled container.
            pdf_drop_obj(ctx, out);
            fz_rethrow(ctx);
        }
        return out;
    }
    if (pdf_is_array(ctx, obj)) {
        const int n = pdf_array_len(ctx, obj);
        fz_try(ctx)
        {
            out = pdf_new_array(ctx, c.dst, n);
            for (int i = 0; i < n; ++i)
                pdf_array_push_drop(ctx, out, copyObject(c, pdf_array_get(ctx, obj, i)));
        }
        fz_catch(ctx)
        {
            pdf_drop_obj(ctx, out);
            fz_rethrow(ctx);
        }
        return out;
    }
    // Names, numbers, strings and null belong to no document.
    return pdf_keep_obj(ctx, obj);
}

// Turns a reference into the input into a reference into the merged file, copying the object on
// first sight. The caller owns the returned reference. Null comes back for a page, page tree or
// catalogue that is not in the map, so callers have to check before they use it as a dictionary.
pdf_obj* copyObject(Copier& c, pdf_obj* obj)
{
    fz_context* ctx = c.ctx;
    if (!pdf_is_indirect(ctx, obj))
        return copyDirect(c, obj);
    const int num = pdf_to_num(ctx, obj);
    const auto known = c.map.find(num);
    // Pages take this way out, since run has mapped them, and so does an object met for the second
    // time. Merged objects are referred to with generation 0.
    if (known != c.map.end())
        return pdf_new_indirect(ctx, c.dst, known->second, 0);
    pdf_obj* type = pdf_dict_get(ctx, obj, PDF_NAME(Type));
    // A page of no merged input (or the input's tree itself) is left behind.
    if (pdf_name_eq(ctx, type, PDF_NAME(Page)) || pdf_name_eq(ctx, type, PDF_NAME(Pages)) ||
        pdf_name_eq(ctx, type, PDF_NAME(Catalog)))
        return nullptr;
    const int copyNum = pdf_create_object(ctx, c.dst);
    // Entered before the contents are copied, because PDF objects point at each other in circles.
    // If field 12 lists kid 13 and 13 names 12 as its parent, the copy of 13 finds 12 here and
    // refers to its new number; without the entry the recursion would not end.
    c.map[num] = copyNum;
    pdf_obj* ref = pdf_new_indirect(ctx, c.dst, copyNum, 0);
    pdf_obj* copy = nullptr;
    fz_buffer* buffer = nullptr;
    fz_var(copy);
    fz_var(buffer);
    fz_try(ctx)
    {
        // Resolved first: the reference itself would lead straight back into copyObject, while
        // copyDirect needs the dictionary or array behind it.
        copy = copyDirect(c, pdf_resolve_indirect(ctx, obj));
        pdf_update_object(ctx, c.dst, copyNum, copy);
        if (pdf_is_stream(ctx, obj)) {
            // The stream moves over in its encoded form. The final 1 in the update marks the bytes
            // as already compressed, so the Filter entry copied with the dictionary goes on
            // describing them.
            buffer = pdf_load_raw_stream(ctx, obj);
            pdf_update_stream(ctx, c.dst, ref, buffer, 1);
        }
    }
    fz_always(ctx)
    {
        fz_drop_buffer(ctx, buffer);
        pdf_drop_obj(ctx, copy);
    }
    fz_catch(ctx)
    {
        // On success the reference goes to the caller; only on failure is it dropped here.
        pdf_drop_obj(ctx, ref);
        fz_rethrow(ctx);
    }
    return ref;
}

// A link to a named destination points straight at its page: names of several inputs could clash
// in one name tree, an explicit destination cannot.
void resolveNamedDestination(Copier& c, pdf_obj* annot, pdf_obj* copy)
{
    fz_context* ctx = c.ctx;
    pdf_obj* dest = pdf_dict_get(ctx, annot, PDF_NAME(Dest));
    pdf_obj* action = pdf_dict_get(ctx, annot, PDF_NAME(A));
    // A link can name its target directly or through a GoTo action; Dest is looked at first.
    if (!dest && pdf_name_eq(ctx, pdf_dict_get(ctx, action, PDF_NAME(S)), PDF_NAME(GoTo)))
        dest = pdf_dict_get(ctx, action, PDF_NAME(D));
    // An explicit destination is an array, which copyObject has already translated, page reference
    // included.
    if (!pdf_is_name(ctx, dest) && !pdf_is_string(ctx, dest))
        return;
    // The lookup runs on the input, since the name means something only there. A named destination
    // is either the array itself or a dictionary that holds the array under D.
    pdf_obj* target = pdf_lookup_dest(ctx, c.src, dest);
    if (pdf_is_dict(ctx, target))
        target = pdf_dict_get(ctx, target, PDF_NAME(D));
    if (!pdf_is_array(ctx, target))
        return;
    // The page in the array is in the map, so the new destination points at the merged page.
    pdf_dict_put_drop(ctx, copy, PDF_NAME(Dest), copyObject(c, target));
    // The copied action would still carry the old name, and a link may not have both a Dest and an
    // A entry.
    pdf_dict_del(ctx, copy, PDF_NAME(A));
}

// The annotations of the input's pages (links, form widgets, comments) onto their merged pages.
void copyAnnotations(Copier& c, int pages, int first)
{
    fz_context* ctx = c.ctx;
    for (int p = 0; p < pages; ++p) {
        pdf_obj* page = pdf_lookup_page_obj(ctx, c.src, p);
        pdf_obj* annots = pdf_dict_get(ctx, page, PDF_NAME(Annots));
        const int n = pdf_array_len(ctx, annots);
        if (n == 0)
            continue;
        // Page p of the input is page first + p of the merged file: with first = 3, the input's
        // page 0 is merged page 3.
        pdf_obj* target = pdf_lookup_page_obj(ctx, c.dst, first + p);
        pdf_obj* copies = pdf_dict_put_array(ctx, target, PDF_NAME(Annots), n);
        for (int i = 0; i < n; ++i) {
            pdf_obj* annot = pdf_array_get(ctx, annots, i);
            pdf_obj* copy = copyObject(c, annot);
            if (!copy)
                continue;
            // An annotation may be a reference or stand directly in the array; resolving gives the
            // dictionary to edit in both cases.
            pdf_obj* dict = pdf_resolve_indirect(ctx, copy);
            if (pdf_name_eq(ctx, pdf_dict_get(ctx, annot, PDF_NAME(Subtype)), PDF_NAME(Link)))
                resolveNamedDestination(c, annot, dict);
            // Set even where the input had no P entry, so every copied annotation names the page
            // that lists it.
            pdf_dict_put(ctx, dict, PDF_NAME(P), target);
            pdf_array_push_drop(ctx, copies, copy);
        }
    }
}

// The input's form: its top fields join the merged form; a name taken by an earlier input is made
// unique, so the fields stay apart and keep working.
void copyForm(Copier& c, QSet<QString>& names, int input)
{
    fz_context* ctx = c.ctx;
    pdf_obj* form = pdf_dict_getp(ctx, pdf_trailer(ctx, c.src), "Root/AcroForm");
    pdf_obj* fields = pdf_dict_get(ctx, form, PDF_NAME(Fields));
    const int n = pdf_array_len(ctx, fields);
    // An input without top fields adds nothing to the merged form, not even its default resources.
    if (n == 0)
        return;
    pdf_obj* root = pdf_dict_get(ctx, pdf_trailer(ctx, c.dst), PDF_NAME(Root));
    pdf_obj* merged = pdf_dict_get(ctx, root, PDF_NAME(AcroForm));
    // The first input with fields creates the form; later ones find it in the catalogue and append
    // to its Fields array.
    if (!merged) {
        merged = pdf_dict_put_dict(ctx, root, PDF_NAME(AcroForm), 4);
        pdf_dict_put_array(ctx, merged, PDF_NAME(Fields), n);
    }
    // Form-wide entries come from the first input that has them; a later input fills only those
    // still absent.
    for (const char* key : {"DR", "DA", "NeedAppearances"}) {
        if (!pdf_dict_gets(ctx, merged, key) && pdf_dict_gets(ctx, form, key))
            pdf_dict_puts_drop(ctx, merged, key, copyObject(c, pdf_dict_gets(ctx, form, key)));
    }
    pdf_obj* list = pdf_dict_get(ctx, merged, PDF_NAME(Fields));
    for (int i = 0; i < n; ++i) {
        // A field whose widget was copied with its page is in the map already, so this gives the
        // same merged object and a new name below applies to the widget too.
        pdf_obj* copy = copyObject(c, pdf_array_get(ctx, fields, i));
        if (!copy)
            continue;
        pdf_obj* dict = pdf_resolve_indirect(ctx, copy);
        const char* raw = pdf_dict_get_text_string(ctx, dict, PDF_NAME(T));
        QString name = QString::fromUtf8(raw);
        // Only top names are compared. A lower field's full name begins with that of its top
        // field, so renaming the top one sets the whole branch apart.
        if (names.contains(name)) {
            QString unique;
            // The suffix starts at the input's position counted from 1. If the third input (input
            // = 2) brings a taken "Name", "Name_3" is tried first, then "Name_4", until one is
            // free.
            for (int k = input + 1; unique.isEmpty() || names.contains(unique); ++k)
                unique = QStringLiteral("%1_%2").arg(name).arg(k);
            name = unique;
            const QByteArray text = name.toUtf8();
            pdf_dict_put_text_string(ctx, dict, PDF_NAME(T), text.constData());
        }
        names.insert(name);
        pdf_array_push_drop(ctx, list, copy);
    }
}

// Outline items of one level under parent; returns the number of items made.
int addOutlineItems(Copier& c, pdf_obj* parent, fz_outline* item, int first)
{
    fz_context* ctx = c.ctx;
    pdf_obj* previous = nullptr;
    int count = 0;
    for (; item; item = item->next) {
        pdf_obj* entry = pdf_add_new_dict(ctx, c.dst, 6);
        fz_try(ctx)
        {
            pdf_dict_put_text_string(ctx, entry, PDF_NAME(Title), item->title ? item->title : "");
            pdf_dict_put(ctx, entry, PDF_NAME(Parent), parent);
            const int page = item->page.page;
            // An item that leads to no page keeps its title and children but gets no destination.
            if (page >= 0) {
                pdf_obj* dest = pdf_dict_put_array(ctx, entry, PDF_NAME(Dest), 5);
                pdf_array_push(ctx, dest, pdf_lookup_page_obj(ctx, c.dst, first + page));
                pdf_array_push(ctx, dest, PDF_NAME(XYZ));
                // The item's point is in the page's view space; a destination wants page space.
                pdf_page* target = pdf_load_page(ctx, c.dst, first + page);
                // Maps page space to view space, so its inverse is what the item's point needs. On
                // an unrotated 612 by 792 page with its origin at 0, the view point (0, 0) becomes
                // (0, 792), the top left corner in PDF coordinates.
                fz_matrix ctm = fz_identity;
                fz_try(ctx)
                {
                    pdf_page_transform(ctx, target, nullptr, &ctm);
                }
                fz_always(ctx)
                {
                    fz_drop_page(ctx, &target->super);
                }
                fz_catch(ctx)
                {
                    fz_rethrow(ctx);
                }
                const fz_point at = fz_transform_point_xy(item->x, item->y, fz_invert_matrix(ctm));
                pdf_array_push_real(ctx, dest, at.x);
                pdf_array_push_real(ctx, dest, at.y);
                // A null zoom leaves the viewer's current zoom unchanged.
                pdf_array_push(ctx, dest, PDF_NULL);
            }
            // Siblings form a doubly linked list: the first is hung on the parent's First, later
            // ones on the item before them, and Last moves along with each new item.
            if (previous) {
                pdf_dict_put(ctx, previous, PDF_NAME(Next), entry);
                pdf_dict_put(ctx, entry, PDF_NAME(Prev), previous);
            } else {
                pdf_dict_put(ctx, parent, PDF_NAME(First), entry);
            }
            pdf_dict_put(ctx, parent, PDF_NAME(Last), entry);
            if (item->down) {
                const int children = addOutlineItems(c, entry, item->down, first);
                pdf_dict_put_int(ctx, entry, PDF_NAME(Count), item->is_open ? children : -children);
            }
        }
        fz_always(ctx)
        {
            // Only this function's own handle goes; the items stay in the merged file, held
            // together by their links. After success entry takes over as previous.
            pdf_drop_obj(ctx, previous);
        }
        fz_catch(ctx)
        {
            pdf_drop_obj(ctx, entry);
            fz_rethrow(ctx);
        }
        previous = entry;
        ++count;
    }
    pdf_drop_obj(ctx, previous);
    return count;
}

// The input's bookmarks under one entry named after its file, which opens its first page.
void copyOutline(Copier& c, const QByteArray& fileName, int first, int* entries)
{
    fz_context* ctx = c.ctx;
    fz_outline* outline = pdf_load_outline(ctx, c.src);
    // An input without bookmarks gets no entry of its own.
    if (!outline)
        return;
    fz_try(ctx)
    {
        pdf_obj* root = pdf_dict_get(ctx, pdf_trailer(ctx, c.dst), PDF_NAME(Root));
        pdf_obj* outlines = pdf_dict_get(ctx, root, PDF_NAME(Outlines));
        if (!outlines) {
            outlines = pdf_add_new_dict(ctx, c.dst, 4);
            pdf_dict_put(ctx, outlines, PDF_NAME(Type), PDF_NAME(Outlines));
            pdf_dict_put_drop(ctx, root, PDF_NAME(Outlines), outlines);
        }
        // A made-up item on the stack puts the input's whole outline below one title. Its page 0
        // and zero point send the entry to the top left of the input's first page.
        fz_outline top{};
        // The title is borrowed from fileName, and only outline is handed to fz_drop_outline, so
        // neither the title nor top itself is freed by MuPDF.
        top.title = const_cast<char*>(fileName.constData());
        top.page.page = 0;
        top.down = outline;
        top.is_open = 1;
        pdf_obj* last = pdf_dict_get(ctx, outlines, PDF_NAME(Last));
        // Appended after the entries of the inputs before it.
        pdf_obj* holder = pdf_new_dict(ctx, c.dst, 2);
        fz_try(ctx)
        {
            // addOutlineItems starts a new list under its parent and would overwrite First of the
            // shared outline root. It builds into a throwaway holder instead, and the finished
            // entry is then linked behind last.
            addOutlineItems(c, holder, &top, first);
            pdf_obj* entry = pdf_dict_get(ctx, holder, PDF_NAME(First));
            // The entry still names the holder as its parent, which is dropped below.
            pdf_dict_put(ctx, entry, PDF_NAME(Parent), outlines);
            if (last) {
                pdf_dict_put(ctx, last, PDF_NAME(Next), entry);
                pdf_dict_put(ctx, entry, PDF_NAME(Prev), last);
            } else {
                pdf_dict_put(ctx, outlines, PDF_NAME(First), entry);
            }
            pdf_dict_put(ctx, outlines, PDF_NAME(Last), entry);
            // Counts the file entries made so far, across all inputs.
            pdf_dict_put_int(ctx, outlines, PDF_NAME(Count), ++*entries);
        }
        fz_always(ctx)
        {
            pdf_drop_obj(ctx, holder);
        }
        fz_catch(ctx)
        {
            fz_rethrow(ctx);
        }
    }
    fz_always(ctx)
    {
        fz_drop_outline(ctx, outline);
    }
    fz_catch(ctx)
    {
        fz_rethrow(ctx);
    }
}

} // namespace

void PdfMerger::run(MuContext& mu, const PluginCommandLine& command, OutputStage& stage)
{
    if (command.inputs().size() < 2)
        throw PluginError(QStringLiteral("A merge needs at least two files."));
    PdfAssembler merged(mu);
    QSet<QString> fieldNames;
    int outlineEntries = 0;
    // Merged index of the current input's first page. With inputs of 3 and 4 pages it is 0, then
    // 3, and 7 at the end.
    int first = 0;
    for (int i = 0; i < command.inputs().size(); ++i) {
        const QString path = command.inputs().at(i).path;
        PdfDocPtr doc = mu.openPdf(path, command.password(i));
        const int count = mu.pageCount(doc.get(), path);
        QList<int> pages;
        for (int p = 0; p < count; ++p)
            pages.append(p);
        // Has to come before the map is filled, because the merged pages must exist for their
        // object numbers to be looked up.
        merged.addPages(doc.get(), pages);

        Copier copier;
        copier.ctx = mu.ctx();
        copier.src = doc.get();
        copier.dst = merged.document();
        // Kept outside the lambda because the bookmark step uses its bytes without copying them
        // into the outline item.
        const QByteArray name = QFileInfo(path).completeBaseName().toUtf8();
        mu.run(QStringLiteral("Cannot copy the links, form fields and bookmarks of %1")
                   .arg(QFileInfo(path).fileName()),
               [&] {
                   fz_context* ctx = copier.ctx;
                   for (int p = 0; p < count; ++p)
                       copier.map[pdf_to_num(ctx, pdf_lookup_page_obj(ctx, copier.src, p))] =
                           pdf_to_num(ctx, pdf_lookup_page_obj(ctx, copier.dst, first + p));
                   copyAnnotations(copier, count, first);
                   copyForm(copier, fieldNames, i);
                   copyOutline(copier, name, first, &outlineEntries);
               });
        first += count;
    }
    const QString staged = stage.stagedPath(QStringLiteral("merged.pdf"));
    merged.save(staged);
    stage.commitFile(staged);
}
