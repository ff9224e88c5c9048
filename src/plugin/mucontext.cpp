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
    PdfDocPtr doc = ownDoc(raw);
    int needs = 0;
    run(QStringLiteral("%1 is not a readable PDF file").arg(name),
        [&] { needs = pdf_needs_password(m_ctx, raw); });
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
    pageCount(raw, path);
    return doc;
}

int MuContext::pageCount(pdf_document* doc, const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    int count = 0;
    run(QStringLiteral("%1 is not a readable PDF file").arg(name),
        [&] { count = pdf_count_pages(m_ctx, doc); });
    if (count <= 0)
        throw PluginError(QStringLiteral("%1 has no pages.").arg(name));
    return count;
}

void MuContext::savePdf(pdf_document* doc, const QString& path, const pdf_write_options& options)
{
    const QByteArray file = path.toUtf8();
    run(QStringLiteral("Cannot write the PDF file"),
        [&] { pdf_save_document(m_ctx, doc, file.constData(), &options); });
}
