#pragma once

#include <QString>

// Rewrites a PDF with qpdf: objects packed into compressed object streams and every deflated stream
// deflated again at the strongest level; an encrypted file keeps its encryption.
class QpdfPacker
{
public:
    // false when qpdf could not read or write the file (the caller keeps its own file then).
    static bool pack(const QString& input, const QString& output, const QString& password);
};
