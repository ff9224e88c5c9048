/*
 * Gathers pages of other PDFs in one document that starts empty: addPages can be called once per
 * source, and save writes out what has been added so far.
 */
#include "pdfassembler.h"

#include <vector>

PdfAssembler::PdfAssembler(MuContext& mu) : m_mu(mu)
{
    fz_context* ctx = mu.ctx();
    pdf_document* raw = nullptr;
    mu.run(QStringLiteral("Cannot make the PDF"), [&] { raw = pdf_create_document(ctx); });
    m_doc = mu.ownDoc(raw);
}

void PdfAssembler::addPages(pdf_document* source, const QList<int>& pages)
{
    fz_context* ctx = m_mu.ctx();
    pdf_document* target = m_doc.get();
    // Copied before run, so its body handles just a pointer and a count and holds no object whose
    // destructor a long jump could skip.
    const std::vector<int> order(pages.begin(), pages.end());
    const int count = int(order.size());
    const int* list = order.data();
    m_mu.run(QStringLiteral("Cannot copy the pages"), [&] {
        // One map per source, so objects shared by its pages are copied once.
        pdf_graft_map* map = pdf_new_graft_map(ctx, target);
        fz_try(ctx)
        {
            // Position -1 means after the last page, which keeps the order of the list.
            for (int i = 0; i < count; ++i)
                pdf_graft_mapped_page(ctx, map, -1, source, list[i]);
        }
        fz_always(ctx)
        {
            pdf_drop_graft_map(ctx, map);
        }
        fz_catch(ctx)
        {
            fz_rethrow(ctx);
        }
    });
}

void PdfAssembler::save(const QString& path)
{
    pdf_write_options options{};
    // Level 1 leaves out objects that nothing in the new file refers to.
    options.do_garbage = 1;
    options.do_compress = 1;
    options.do_compress_images = 1;
    options.do_compress_fonts = 1;
    m_mu.savePdf(m_doc.get(), path, options);
}
