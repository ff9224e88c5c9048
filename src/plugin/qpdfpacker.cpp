/*
 * Rewrites PDF files through qpdf in two ways: one keeps the input's own encryption, the other
 * takes the encryption of a second file. Both share the same packing setup, catch qpdf's
 * exceptions and remove the output on failure. Input and output must be different files, since
 * qpdf still reads objects from the input while it writes.
 */
#include "qpdfpacker.h"

#include <QFile>
#include <exception>
#include <qpdf/Pl_Flate.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>

namespace {

void packWith(QPDFWriter& writer)
{
    // The level is a static qpdf setting, so it holds for the whole process and must be set before
    // writing creates any compressing stream.
    Pl_Flate::setCompressionLevel(9);
    writer.setObjectStreamMode(qpdf_o_generate);
    writer.setCompressStreams(true);
    // Without this qpdf copies streams that are already deflated as they are, and the stronger
    // level would not reach them.
    writer.setRecompressFlate(true);
}

} // namespace

bool QpdfPacker::pack(const QString& input, const QString& output, const QString& password)
{
    // The byte arrays are named so that the C string pointers handed to qpdf stay valid during the
    // calls.
    const QByteArray in = input.toUtf8();
    const QByteArray out = output.toUtf8();
    const QByteArray pw = password.toUtf8();
    try {
        QPDF pdf;
        pdf.setSuppressWarnings(true);
        pdf.processFile(in.constData(), pw.isEmpty() ? nullptr : pw.constData());
        QPDFWriter writer(pdf, out.constData());
        packWith(writer);
        writer.setPreserveEncryption(true);
        writer.write();
        return true;
    } catch (const std::exception&) {
        // By now unwinding has destroyed the writer and the document, so a partly written file can
        // be removed.
        QFile::remove(output);
        return false;
    }
}

QString QpdfPacker::packEncryptedAs(const QString& input, const QString& output, const QString& source,
                                    const QString& password)
{
    const QByteArray in = input.toUtf8();
    const QByteArray out = output.toUtf8();
    const QByteArray from = source.toUtf8();
    const QByteArray pw = password.toUtf8();
    try {
        QPDF original;
        original.setSuppressWarnings(true);
        // The source is opened with its password because its encryption key is needed to encrypt
        // the new file.
        original.processFile(from.constData(), pw.constData());
        QPDF pdf;
        pdf.setSuppressWarnings(true);
        pdf.processFile(in.constData());
        QPDFWriter writer(pdf, out.constData());
        packWith(writer);
        // The source's /Encrypt dictionary, file identifier and key: the same passwords open the
        // result and the same permissions hold.
        writer.copyEncryptionParameters(original);
        writer.write();

        QPDF check;
        check.setSuppressWarnings(true);
        check.processFile(out.constData(), pw.constData());
        // Reading back must show an encrypted file with as many pages as the input: a result with
        // 11 pages from an input of 12 is removed and reported.
        if (!check.isEncrypted() || check.getAllPages().size() != pdf.getAllPages().size()) {
            QFile::remove(output);
            return QStringLiteral("the encrypted result does not read back");
        }
        return QString();
    } catch (const std::exception& e) {
        QFile::remove(output);
        return QString::fromLocal8Bit(e.what());
    }
}
