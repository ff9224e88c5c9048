#pragma once

#include <QString>

// Rewrites a PDF with qpdf: objects packed into compressed object streams and every deflated stream
// deflated again at the strongest level.
class QpdfPacker
{
public:
    // Packs input, keeping its own encryption; false when qpdf could not read or write the file (the
    // caller keeps its own file then).
    static bool pack(const QString& input, const QString& output, const QString& password);
    // Packs the unencrypted input and encrypts it as source is encrypted: the same security
    // handler, passwords and permissions. Opens the result again with the password to be sure it
    // reads. Returns an empty text on success, else the reason (nothing is left at output).
    static QString packEncryptedAs(const QString& input, const QString& output, const QString& source,
                                   const QString& password);
};
