#pragma once

#include "pluginerror.h"

#include <QString>
#include <memory>

extern "C" {
#include <mupdf/fitz.h>
#include <mupdf/pdf.h>
}

// Frees a MuPDF object with the context it was made in.
template <typename T, void (*Drop)(fz_context*, T*)> struct MuDropper
{
    fz_context* ctx = nullptr;
    void operator()(T* p) const
    {
        if (p)
            Drop(ctx, p);
    }
};
template <typename T, void (*Drop)(fz_context*, T*)> using MuPtr = std::unique_ptr<T, MuDropper<T, Drop>>;
using PdfDocPtr = MuPtr<pdf_document, pdf_drop_document>;
using FzPagePtr = MuPtr<fz_page, fz_drop_page>;
using FzPixmapPtr = MuPtr<fz_pixmap, fz_drop_pixmap>;
using FzImagePtr = MuPtr<fz_image, fz_drop_image>;
using FzBufferPtr = MuPtr<fz_buffer, fz_drop_buffer>;
using PdfObjPtr = MuPtr<pdf_obj, pdf_drop_obj>;

// One MuPDF context for the whole run, and the bridge from MuPDF's errors to PluginError.
class MuContext
{
public:
    MuContext();
    ~MuContext();
    MuContext(const MuContext&) = delete;
    MuContext& operator=(const MuContext&) = delete;

    fz_context* ctx() const { return m_ctx; }

    // Runs MuPDF calls; an error becomes a PluginError reading "<what>: <MuPDF's reason>". The body
    // may hold only plain values: MuPDF leaves it by a long jump, which runs no destructor.
    template <typename F> void run(const QString& what, F&& body)
    {
        fz_context* c = m_ctx;
        bool failed = false;
        fz_try(c)
        {
            body();
        }
        fz_catch(c)
        {
            failed = true;
        }
        if (failed)
            throw PluginError(what + QStringLiteral(": ") + QString::fromUtf8(fz_caught_message(c)));
    }

    template <typename T, void (*Drop)(fz_context*, T*)> MuPtr<T, Drop> own(T* p) const
    {
        return MuPtr<T, Drop>(p, MuDropper<T, Drop>{m_ctx});
    }
    PdfDocPtr ownDoc(pdf_document* d) const { return own<pdf_document, pdf_drop_document>(d); }

    // Opens a PDF file and unlocks it with the password; a file that is not a readable PDF, a
    // missing or wrong password and a file without pages each fail with their own message.
    PdfDocPtr openPdf(const QString& path, const QString& password);
    // The pages of doc; a page tree that names none is first rebuilt from the page objects of the
    // file, in object order (as the reader opens such a file).
    int pageCount(pdf_document* doc, const QString& path);
    // Saves into path (a private work file) with the options given.
    void savePdf(pdf_document* doc, const QString& path, const pdf_write_options& options);

private:
    // Runs inside run().
    void rebuildPageTree(pdf_document* doc);

    fz_context* m_ctx = nullptr;
};
