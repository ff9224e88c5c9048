// Files embedded in the document: document-level files (the /EmbeddedFiles name tree) and the
// files of file-attachment comments. Both are named by their file specification's object id.
// Names from the document are reduced to a base name before anyone sees them, and saved copies are
// written through a temporary file, never with execute permission.

#include "pdfcore_attachment.h"
#include "pdfcore_internal.h"
#include "pdfcore_pages_internal.h"
#include "pdfcore_undo.h"

#include <cstdio>
#include <ctime>
#include <fstream>
#include <iterator>
#include <new>
#include <sys/stat.h>

using namespace pdfcore;

namespace {

// Largest file that can be attached: the record's size field is an int32.
constexpr long long kMaxAttachmentBytes = 0x7fffffffLL;

// One attachment as found in the document. The objects are borrowed from the document (the name
// tree copy that holds document-level entries lives as long as the Listing).
struct Entry
{
    PDFCORE_OBJECT_ID id{};
    // Borrowed, never dropped through an Entry: a document-level file takes it from Listing::tree,
    // a comment's file from the annotation's /FS. For the former it dangles once the Listing is
    // gone.
    pdf_obj* spec = nullptr;
    pdf_obj* annot = nullptr;
    PDFCORE_OBJECT_ID commentId{};
    PDFCORE_OBJECT_ID pageId{};
    // Stays -1 for a document-level file, as annot stays null and the comment and page ids stay
    // zero. PDFCORE_DeleteAttachment chooses between editing a page's /Annots and rewriting the
    // name tree by this sign.
    int pageIndex = -1;
};

// Every attachment of the document, document-level files first, then comment files by page.
struct Listing
{
    pdf_obj* tree = nullptr; // flattened copy of the name tree (dropped with the listing)
    fz_context* ctx = nullptr;
    std::vector<Entry> entries;
    // MuPDF's drop functions accept null, so a listing whose tree was never loaded can still be
    // destroyed. The entries own nothing and need no release.
    ~Listing() { pdf_drop_obj(ctx, tree); }
};

// Fills the listing in two passes, name tree first and then the /Annots array of each page. Files
// whose specification has no valid object id are left out, because callers could not address them.
// A MuPDF error in either pass leaves as an EngineError, and the caller's Listing still releases
// the tree.
void ListAttachments(fz_context* ctx, Document* doc, Listing* out)
{
    // Set before the tree is loaded, since the destructor needs the context to drop the tree if a
    // later step throws.
    out->ctx = ctx;
    Mu(ctx, [&] { out->tree = pdf_load_name_tree(ctx, doc->pdf, PDF_NAME(EmbeddedFiles)); });
    int n = 0;
    Mu(ctx, [&] { n = pdf_dict_len(ctx, out->tree); });
    for (int i = 0; i < n; ++i) {
        Entry entry;
        Mu(ctx, [&] {
            entry.spec = pdf_dict_get_val(ctx, out->tree, i);
            entry.id = ObjectId(ctx, entry.spec);
        });
        if (IsValidId(entry.id))
            out->entries.push_back(entry);
    }
    int pages = 0;
    Mu(ctx, [&] { pages = pdf_count_pages(ctx, doc->pdf); });
    // The page objects are fetched once for the whole loop. The lookup by page number below serves
    // only indexes past the end of this list.
    const std::vector<pdf_obj*> walked = pdfcore_pages::WalkedPages(ctx, doc->pdf);
    for (int page = 0; page < pages; ++page) {
        pdf_obj* pageObj = nullptr;
        int annots = 0;
        Mu(ctx, [&] {
            pageObj = size_t(page) < walked.size() ? walked[size_t(page)] : pdf_lookup_page_obj(ctx, doc->pdf, page);
            // Runs before the array length and the annotations are read, so that the ids taken
            // from them below are those the objects have after this call.
            NumberPageInlineAnnots(ctx, doc, pageObj);
            annots = pdf_array_len(ctx, pdf_dict_get(ctx, pageObj, PDF_NAME(Annots)));
        });
        for (int i = 0; i < annots; ++i) {
            Entry entry;
            Mu(ctx, [&] {
                pdf_obj* annot = pdf_array_get(ctx, pdf_dict_get(ctx, pageObj, PDF_NAME(Annots)), i);
                // Leaving the lambda here keeps entry.annot null and entry.id zero, which is how
                // the check after the lambda recognises an annotation of another kind.
                if (!pdf_name_eq(ctx, pdf_dict_get(ctx, annot, PDF_NAME(Subtype)), PDF_NAME(FileAttachment)))
                    return;
                entry.spec = pdf_dict_get(ctx, annot, PDF_NAME(FS));
                entry.id = ObjectId(ctx, entry.spec);
                entry.annot = annot;
                entry.commentId = ObjectId(ctx, annot);
                entry.pageId = ObjectId(ctx, pageObj);
                entry.pageIndex = page;
            });
            if (IsValidId(entry.id) && entry.annot)
                out->entries.push_back(entry);
        }
    }
}

// Answers the first match, or null. Document-level entries come first, so a file specification
// used both in the name tree and by a comment is found as the document-level one. The pointer
// refers into the listing's vector and is valid only while the listing lives unchanged.
const Entry* FindEntry(const Listing& listing, PDFCORE_OBJECT_ID id)
{
    for (const Entry& entry : listing.entries)
        if (SameId(entry.id, id))
            return &entry;
    return nullptr;
}

// The last path component, without leading dots (no hidden files), control characters or
// separators of either kind; empty when nothing is left.
std::string BaseName(const std::string& name)
{
    // Both separators count on every platform: "a/b\..notes.txt" is cut after the backslash to
    // "..notes.txt" and ends as "notes.txt", while ".." ends as an empty string.
    const size_t slash = name.find_last_of("/\\");
    std::string base = slash == std::string::npos ? name : name.substr(slash + 1);
    std::string clean;
    for (char c : base)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f)
            clean += c;
    // Dots are stripped after the control characters. The other way round, a control character in
    // front of ".profile" would shield the dot and then vanish, leaving a hidden name.
    const size_t start = clean.find_first_not_of('.');
    return start == std::string::npos ? std::string() : clean.substr(start);
}

// Converts Unix seconds to a UTC calendar date. A negative value, which stands for a missing date,
// or a failed conversion gives an all-zero record. For example, 86400 becomes 1970-01-02 00:00:00,
// from tm_year 70 + 1900, tm_mon 0 + 1 and tm_mday 2.
PDFCORE_DATETIME ToDateTime(int64_t seconds)
{
    PDFCORE_DATETIME date{};
    if (seconds < 0)
        return date;
    const std::time_t t = std::time_t(seconds);
    std::tm tm{};
    if (!gmtime_r(&t, &tm))
        return date;
    return PDFCORE_DATETIME{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

// Fills the record from the file specification's parameters and answers true; failures do not show
// in the result but are thrown as EngineError.
bool ReadInfo(fz_context* ctx, const Entry& entry, PDFCORE_ATTACHMENT_INFO* info)
{
    pdf_embedded_file_params params{};
    int contentSize = -1;
    Mu(ctx, [&] {
        pdf_get_embedded_file_params(ctx, entry.spec, &params);
        // A negative size means the document does not state one. Only then is the content loaded
        // and measured, which is costly for a large file; content that cannot be found counts as 0
        // bytes.
        if (params.size < 0) {
            fz_buffer* buffer = pdf_load_embedded_file_contents(ctx, entry.spec);
            contentSize = buffer ? int(fz_buffer_storage(ctx, buffer, nullptr)) : 0;
            fz_drop_buffer(ctx, buffer);
        }
    });
    *info = PDFCORE_ATTACHMENT_INFO{};
    info->id = entry.id;
    info->size = params.size >= 0 ? params.size : contentSize;
    // The modification date wins when it is present, 0 included; otherwise the creation date is
    // used, and if that is missing too ToDateTime gives zeros.
    info->date = ToDateTime(params.modified >= 0 ? params.modified : params.created);
    info->commentId = entry.commentId;
    info->pageId = entry.pageId;
    return true;
}

// Rewrites the name tree as one flat, sorted /Names array with the given entries.
void WriteNameTree(fz_context* ctx, pdf_document* pdf,
                   const std::vector<std::pair<std::string, pdf_obj*>>& files)
{
    // The caller must pass keys already sorted and unique, since readers search a name tree by key
    // order. It must also hold references to the specifications, because replacing /EmbeddedFiles
    // releases the old tree that may have held them.
    Mu(ctx, [&] {
        pdf_obj* root = pdf_dict_get(ctx, pdf_trailer(ctx, pdf), PDF_NAME(Root));
        pdf_obj* names = pdf_dict_get(ctx, root, PDF_NAME(Names));
        if (!names)
            names = pdf_dict_put_dict(ctx, root, PDF_NAME(Names), 1);
        // Putting a new dictionary under the key discards the former tree whole, including one
        // split into /Kids nodes. With an empty list the result is an empty /Names array.
        pdf_obj* tree = pdf_dict_put_dict(ctx, names, PDF_NAME(EmbeddedFiles), 1);
        // Keys and values alternate in one array, so two files take four slots: key,
        // specification, key, specification.
        pdf_obj* array = pdf_dict_put_array(ctx, tree, PDF_NAME(Names), int(files.size() * 2));
        for (const auto& file : files) {
            pdf_array_push_string(ctx, array, file.first.data(), file.first.size());
            pdf_array_push(ctx, array, file.second);
        }
    });
}

// The document-level entries as (key, file specification) pairs, keys as UTF-8.
std::vector<std::pair<std::string, pdf_obj*>> TreeFiles(fz_context* ctx, pdf_obj* tree)
{
    std::vector<std::pair<std::string, pdf_obj*>> files;
    int n = 0;
    Mu(ctx, [&] { n = pdf_dict_len(ctx, tree); });
    for (int i = 0; i < n; ++i) {
        const char* key = nullptr;
        pdf_obj* value = nullptr;
        Mu(ctx, [&] {
            key = pdf_to_name(ctx, pdf_dict_get_key(ctx, tree, i));
            value = pdf_dict_get_val(ctx, tree, i);
        });
        // The key is copied into a std::string here, outside Mu, because a MuPDF error jumps out
        // of its frame without running C++ destructors. The value stays borrowed from the tree,
        // which must outlive the returned list.
        files.emplace_back(key ? key : "", value);
    }
    // Sorted by bytes, the order in which WriteNameTree will store the keys.
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return files;
}

// Describes a change to one attachment for the undo journal. The page id is zero for a
// document-level file.
UndoStep AttachmentStep(int opType, PDFCORE_OBJECT_ID id, PDFCORE_OBJECT_ID pageId)
{
    UndoStep step;
    step.opType = opType;
    step.target = PDFCORE_UNDO_TARGET_ATTACHMENT;
    step.objects.push_back(PDFCORE_UNDO_OBJECT_INFO{id, pageId});
    return step;
}

// Callback for WriteFileAtomically; arg is the std::string with the content. It writes to the
// temporary path it is given and leaves the target path alone.
int WriteBytes(const char* tmpPath, void* arg)
{
    const auto* bytes = static_cast<const std::string*>(arg);
    std::FILE* file = std::fopen(tmpPath, "wb");
    if (!file)
        return PDFCORE_ERROR_WRITE;
    const bool ok = std::fwrite(bytes->data(), 1, bytes->size(), file) == bytes->size();
    // fclose comes first in the condition so that the file is closed even after a short write. Its
    // result counts as well, because buffered data may fail to reach the disk only at that point.
    return std::fclose(file) == 0 && ok ? PDFCORE_OK : PDFCORE_ERROR_WRITE;
}

} // namespace

// Builds the full list before copying. An EngineError on a single entry gives 0 for the whole
// call, not a shortened list.
extern "C" int PDFCORE_GetAttachmentInfoList(PDFCORE_DOCUMENT* handle, PDFCORE_ATTACHMENT_INFO* buffer,
                                             int count)
{
    Call call = Begin(handle);
    if (!call)
        return 0;
    DocLock lock(call.doc->lock);
    std::vector<PDFCORE_ATTACHMENT_INFO> infos;
    try {
        Listing listing;
        ListAttachments(call.ctx, call.doc, &listing);
        for (const Entry& entry : listing.entries) {
            PDFCORE_ATTACHMENT_INFO info;
            if (ReadInfo(call.ctx, entry, &info))
                infos.push_back(info);
        }
    } catch (const EngineError&) {
        return 0;
    }
    return CopyList(infos, buffer, count);
}

extern "C" int PDFCORE_GetAttachmentInfo(PDFCORE_DOCUMENT* handle, PDFCORE_OBJECT_ID id,
                                         PDFCORE_ATTACHMENT_INFO* info)
{
    Call call = Begin(handle);
    if (!call || !info)
        return 0;
    DocLock lock(call.doc->lock);
    try {
        Listing listing;
        ListAttachments(call.ctx, call.doc, &listing);
        const Entry* entry = FindEntry(listing, id);
        return entry && ReadInfo(call.ctx, *entry, info) ? 1 : 0;
    } catch (const EngineError&) {
        return 0;
    }
}

// The answer comes from CopyText on every path, so a missing document, an unknown id and a failed
// read all look like an empty name to the caller.
extern "C" int PDFCORE_GetAttachmentName(PDFCORE_DOCUMENT* handle, PDFCORE_OBJECT_ID id, char* buffer,
                                         int size)
{
    Call call = Begin(handle);
    if (!call)
        return CopyText("", buffer, size);
    DocLock lock(call.doc->lock);
    std::string name;
    try {
        Listing listing;
        ListAttachments(call.ctx, call.doc, &listing);
        if (const Entry* entry = FindEntry(listing, id)) {
            pdf_embedded_file_params params{};
            Mu(call.ctx, [&] { pdf_get_embedded_file_params(call.ctx, entry->spec, &params); });
            name = BaseName(params.filename ? params.filename : "");
        }
    } catch (const EngineError&) {
        name.clear();
    }
    return CopyText(name, buffer, size);
}

extern "C" int PDFCORE_SaveAttachmentToFile(PDFCORE_DOCUMENT* handle, PDFCORE_OBJECT_ID id, const char* path)
{
    Call call = Begin(handle);
    if (!call || !path || !*path)
        return 0;
    // The content is copied out under the lock and written after the lock is released, so a slow
    // disk does not block other users of the document.
    std::string bytes;
    {
        DocLock lock(call.doc->lock);
        try {
            Listing listing;
            ListAttachments(call.ctx, call.doc, &listing);
            const Entry* entry = FindEntry(listing, id);
            if (!entry)
                return 0;
            fz_buffer* contents = nullptr;
            Mu(call.ctx, [&] { contents = pdf_load_embedded_file_contents(call.ctx, entry->spec); });
            if (!contents)
                return 0;
            unsigned char* data = nullptr;
            const size_t length = fz_buffer_storage(call.ctx, contents, &data);
            bytes.assign(reinterpret_cast<const char*>(data), length);
            fz_drop_buffer(call.ctx, contents);
        } catch (const EngineError&) {
            return 0;
        } catch (const std::bad_alloc&) {
            return 0;
        }
    }
    return WriteFileAtomically(path, WriteBytes, &bytes) == PDFCORE_OK ? 1 : 0;
}

// Reads and checks the file before taking the document lock, then embeds it and enters it in the
// name tree as one undoable operation. The id is written back only on success; the third parameter
// is ignored.
extern "C" int PDFCORE_AddAttachment(PDFCORE_DOCUMENT* handle, const char* path, const char*,
                                     const char* description, PDFCORE_OBJECT_ID* id)
{
    Call call = Begin(handle);
    if (!call || !path || !*path)
        return 0;
    std::string bytes;
    struct stat st
    {
    };
    {
        std::ifstream in(path, std::ios::binary);
        // Only regular files pass, so directories and devices are refused, as are files of more
        // than 2147483647 bytes. The size is checked before the content is read into memory.
        if (!in || ::stat(path, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > kMaxAttachmentBytes)
            return 0;
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (in.bad())
            return 0;
    }
    const std::string name = BaseName(path);
    if (name.empty())
        return 0;
    const std::string desc = description ? description : "";
    DocLock lock(call.doc->lock);
    fz_context* ctx = call.ctx;
    pdf_document* pdf = call.doc->pdf;
    // Still zero when AttachmentStep is called below, since the arguments are evaluated before the
    // operation runs. The step is corrected after it succeeds.
    PDFCORE_OBJECT_ID newId{0, 0};
    const bool ok = RunOperation(
        ctx, call.doc, "Add attachment", AttachmentStep(PDFCORE_UNDO_OP_ADDED, newId, newId), [&] {
            pdf_obj* spec = nullptr;
            pdf_obj* tree = nullptr;
            Mu(ctx, [&] {
                fz_buffer* contents = fz_new_buffer_from_copied_data(
                    ctx, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
                // The buffer is released on success and on failure, and the error is then passed
                // on to the frame set up by Mu.
                fz_try(ctx)
                {
                    // The -1 leaves the creation date unset, the file's own modification time is
                    // kept, and the final 0 asks for no checksum.
                    spec =
                        pdf_add_embedded_file(ctx, pdf, name.c_str(), nullptr, contents, -1, st.st_mtime, 0);
                }
                fz_always(ctx)
                {
                    fz_drop_buffer(ctx, contents);
                }
                fz_catch(ctx)
                {
                    fz_rethrow(ctx);
                }
                if (!desc.empty())
                    pdf_dict_put_text_string(ctx, spec, PDF_NAME(Desc), desc.c_str());
                tree = pdf_load_name_tree(ctx, pdf, PDF_NAME(EmbeddedFiles));
                newId = ObjectId(ctx, spec);
            });
            try {
                std::vector<std::pair<std::string, pdf_obj*>> files = TreeFiles(ctx, tree);
                // Keys must be unique: a second file of the same name gets a numbered key.
                std::string key = name;
                // If "a.pdf" and "a.pdf (2)" are taken, the loop tries n = 2, then n = 3, and
                // settles on "a.pdf (3)". Only the key is numbered; the name stored in the
                // specification stays "a.pdf".
                for (int n = 2;
                     std::any_of(files.begin(), files.end(), [&](const auto& f) { return f.first == key; });
                     ++n)
                    key = name + " (" + std::to_string(n) + ")";
                files.emplace_back(key, spec);
                std::sort(files.begin(), files.end(),
                          [](const auto& a, const auto& b) { return a.first < b.first; });
                // The flattened tree must still be held here, because files borrows its
                // specifications from it. The new array takes its own references, so both can be
                // dropped afterwards.
                WriteNameTree(ctx, pdf, files);
            } catch (...) {
                pdf_drop_obj(ctx, tree);
                pdf_drop_obj(ctx, spec);
                throw;
            }
            pdf_drop_obj(ctx, tree);
            pdf_drop_obj(ctx, spec);
        });
    if (!ok || !IsValidId(newId))
        return 0;
    // Puts the real id into the step just recorded. Its page id stays zero, as the file belongs to
    // no page.
    if (!call.doc->steps.empty())
        call.doc->steps.back().objects.front().objectId = newId;
    if (id)
        *id = newId;
    return 1;
}

extern "C" int PDFCORE_DeleteAttachment(PDFCORE_DOCUMENT* handle, PDFCORE_OBJECT_ID id)
{
    Call call = Begin(handle);
    if (!call)
        return 0;
    DocLock lock(call.doc->lock);
    fz_context* ctx = call.ctx;
    pdf_document* pdf = call.doc->pdf;
    // A copy that outlives the listing. Only its ids and page index are used later; the operation
    // looks the objects up again.
    Entry found;
    try {
        Listing listing;
        ListAttachments(ctx, call.doc, &listing);
        const Entry* entry = FindEntry(listing, id);
        if (!entry)
            return 0;
        found = *entry;
        found.spec = nullptr; // the listing's objects die with it
    } catch (const EngineError&) {
        return 0;
    }
    const bool ok = RunOperation(
        ctx, call.doc, "Delete attachment", AttachmentStep(PDFCORE_UNDO_OP_DELETED, id, found.pageId), [&] {
            if (found.pageIndex >= 0) {
                // A comment's file goes with the comment (and the comment's pop-up).
                Mu(ctx, [&] {
                    pdf_obj* pageObj = pdf_lookup_page_obj(ctx, pdf, found.pageIndex);
                    pdf_obj* annots = pdf_dict_get(ctx, pageObj, PDF_NAME(Annots));
                    // Runs backwards because a deletion moves later elements down; a forward loop
                    // would skip the one after each deletion. The /Parent test catches the pop-up,
                    // which points to its comment.
                    for (int i = pdf_array_len(ctx, annots) - 1; i >= 0; --i) {
                        pdf_obj* annot = pdf_array_get(ctx, annots, i);
                        pdf_obj* parent = pdf_dict_get(ctx, annot, PDF_NAME(Parent));
                        if (SameId(ObjectId(ctx, annot), found.commentId) ||
                            SameId(ObjectId(ctx, parent), found.commentId))
                            pdf_array_delete(ctx, annots, i);
                    }
                });
                return;
            }
            pdf_obj* tree = nullptr;
            Mu(ctx, [&] { tree = pdf_load_name_tree(ctx, pdf, PDF_NAME(EmbeddedFiles)); });
            try {
                std::vector<std::pair<std::string, pdf_obj*>> files = TreeFiles(ctx, tree);
                std::vector<std::pair<std::string, pdf_obj*>> kept;
                for (const auto& file : files) {
                    PDFCORE_OBJECT_ID fileId{0, 0};
                    Mu(ctx, [&] { fileId = ObjectId(ctx, file.second); });
                    // Compares ids, not keys, so a specification listed under several keys loses
                    // all of them. The rest is written back in the same sorted order.
                    if (!SameId(fileId, id))
                        kept.push_back(file);
                }
                WriteNameTree(ctx, pdf, kept);
            } catch (...) {
                pdf_drop_obj(ctx, tree);
                throw;
            }
            pdf_drop_obj(ctx, tree);
        });
    // The annotation was removed from the page's /Annots directly, not through a loaded page, so
    // the page is dropped after a successful operation. Document-level files touch no page.
    if (ok && found.pageIndex >= 0)
        DropPages(ctx, call.doc, found.pageIndex);
    return ok ? 1 : 0;
}
