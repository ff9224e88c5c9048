/*
 * Owns the MuPDF context and offers the PDF steps built on it: opening, counting pages, repairing
 * a page tree and saving. MuPDF calls go through run, which is given the message for a failure.
 * openPdf hands back a document only after it has been unlocked and pageCount has found pages in
 * it, rebuilding the tree if necessary.
 */
#include "mucontext.h"

#include <QFileInfo>

MuContext::MuContext()
{
    m_ctx = fz_new_context(nullptr, nullptr, FZ_STORE_DEFAULT);
    if (!m_ctx)
        throw PluginError(QStringLiteral("Cannot start the PDF engine."));
    run(QStringLiteral("Cannot start the PDF engine"), [&] { fz_register_document_handlers(m_ctx); });
}

MuContext::~MuContext()
{
    // Documents, images and buffers are dropped through this context, so they must be gone before
    // it is.
    fz_drop_context(m_ctx);
}

PdfDocPtr MuContext::openPdf(const QString& path, const QString& password)
{
    const QString name = QFileInfo(path).fileName();
    if (!QFileInfo(path).isFile())
        throw PluginError(QStringLiteral("The file %1 does not exist.").arg(name));
    const QByteArray file = path.toUtf8();
    pdf_document* raw = nullptr;
    run(QStringLiteral("%1 is not a readable PDF file").arg(name),
        [&] { raw = pdf_open_document(m_ctx, file.constData()); });
    // Owned before the password checks, so a throw from them still releases the document.
    PdfDocPtr doc = ownDoc(raw);
    int needs = 0;
    run(QStringLiteral("%1 is not a readable PDF file").arg(name),
        [&] { needs = pdf_needs_password(m_ctx, raw); });
    // MuPDF tries the empty password itself, so a file that restricts only its owner's rights does
    // not get here.
    if (needs) {
        if (password.isEmpty())
            throw PluginError(QStringLiteral("%1 needs a password.").arg(name));
        const QByteArray pw = password.toUtf8();
        int ok = 0;
        run(QStringLiteral("%1 is not a readable PDF file").arg(name),
            [&] { ok = pdf_authenticate_password(m_ctx, raw, pw.constData()); });
        if (!ok)
            throw PluginError(QStringLiteral("The password of %1 is wrong.").arg(name));
    }
    // Called for its effect: it repairs the page tree or throws. It comes after the password
    // because the objects may be encrypted.
    pageCount(raw, path);
    return doc;
}

int MuContext::pageCount(pdf_document* doc, const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    int count = 0;
    // An error while counting is treated like a count of zero, which gives the rebuild below a
    // chance before the file is refused.
    fz_try(m_ctx)
    {
        count = pdf_count_pages(m_ctx, doc);
    }
    fz_catch(m_ctx)
    {
        count = 0;
    }
    // A damaged page tree names no page, yet the pages are in the file: the reader finds them, so
    // the plug-in does too.
    if (count <= 0) {
        run(QStringLiteral("%1 is not a readable PDF file").arg(name), [&] { rebuildPageTree(doc); });
        run(QStringLiteral("%1 is not a readable PDF file").arg(name),
            [&] { count = pdf_count_pages(m_ctx, doc); });
    }
    if (count <= 0)
        throw PluginError(QStringLiteral("%1 has no pages.").arg(name));
    return count;
}

// Makes a flat tree of every object that calls itself a page. The pages follow object numbers,
// which need not be the order of the damaged tree.
void MuContext::rebuildPageTree(pdf_document* doc)
{
    fz_context* ctx = m_ctx;
    const int length = pdf_xref_len(ctx, doc);
    pdf_obj* tree = pdf_add_new_dict(ctx, doc, 4);
    fz_try(ctx)
    {
        pdf_dict_put(ctx, tree, PDF_NAME(Type), PDF_NAME(Pages));
        pdf_obj* kids = pdf_dict_put_array(ctx, tree, PDF_NAME(Kids), 8);
        // Object 0 heads the list of free objects and is no page.
        for (int num = 1; num < length; ++num) {
            pdf_obj* page = pdf_new_indirect(ctx, doc, num, 0);
            fz_try(ctx)
            {
                if (pdf_name_eq(ctx, pdf_dict_get(ctx, page, PDF_NAME(Type)), PDF_NAME(Page))) {
                    // What the page inherited from the nodes it leaves, it now holds itself.
                    for (pdf_obj* key :
                         {PDF_NAME(Resources), PDF_NAME(MediaBox), PDF_NAME(CropBox), PDF_NAME(Rotate)}) {
                        // The lookup climbs the Parent links, so it must run before Parent is
                        // replaced below; otherwise a MediaBox held only by an old parent node
                        // would be lost.
                        pdf_obj* value = pdf_dict_get_inheritable(ctx, page, key);
                        if (value && !pdf_dict_get(ctx, page, key))
                            pdf_dict_put(ctx, page, key, value);
                    }
                    pdf_dict_put(ctx, page, PDF_NAME(Parent), tree);
                    pdf_array_push(ctx, kids, page);
                }
            }
            fz_always(ctx)
            {
                // The array keeps its own reference to a page that was pushed.
                pdf_drop_obj(ctx, page);
            }
            fz_catch(ctx)
            {
                // An object that does not read is no page.
            }
        }
        pdf_dict_put_int(ctx, tree, PDF_NAME(Count), pdf_array_len(ctx, kids));
        // Done last, so the catalogue points to the new tree only once its Kids and Count are
        // complete.
        pdf_dict_put(ctx, pdf_dict_get(ctx, pdf_trailer(ctx, doc), PDF_NAME(Root)), PDF_NAME(Pages), tree);
    }
    fz_always(ctx)
    {
        pdf_drop_obj(ctx, tree);
    }
    fz_catch(ctx)
    {
        fz_rethrow(ctx);
    }
}

void MuContext::savePdf(pdf_document* doc, const QString& path, const pdf_write_options& options)
{
    const QByteArray file = path.toUtf8();
    run(QStringLiteral("Cannot write the PDF file"),
        [&] { pdf_save_document(m_ctx, doc, file.constData(), &options); });
}
