#include "qpdfpacker.h"

#include <QFile>
#include <exception>
#include <qpdf/Pl_Flate.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>

bool QpdfPacker::pack(const QString& input, const QString& output, const QString& password)
{
    const QByteArray in = input.toUtf8();
    const QByteArray out = output.toUtf8();
    const QByteArray pw = password.toUtf8();
    try {
        QPDF pdf;
        pdf.setSuppressWarnings(true);
        pdf.processFile(in.constData(), pw.isEmpty() ? nullptr : pw.constData());
        Pl_Flate::setCompressionLevel(9);
        QPDFWriter writer(pdf, out.constData());
        writer.setObjectStreamMode(qpdf_o_generate);
        writer.setCompressStreams(true);
        writer.setRecompressFlate(true);
        writer.setPreserveEncryption(true);
        writer.write();
        return true;
    } catch (const std::exception&) {
        QFile::remove(output);
        return false;
    }
}
