#pragma once
// Aids of the document-core suites: fixture PDFs made through the engine, and a guard that makes a
// file or folder unchangeable for the length of a test, also for root (who ignores permission bits).

#include <QByteArray>
#include <QSizeF>
#include <QString>

class PdfDocument;

namespace CoreTest {

// A4 portrait in points.
QSizeF A4();

// Writes a PDF of empty pages; false when the engine could not make or save it.
bool MakePdf(const QString& path, int pageCount = 2, const QSizeF& pageSize = A4());
// Writes an AES-256 encrypted PDF; either password may be empty.
bool MakeEncryptedPdf(const QString& path, int permissions, const QString& permissionPassword,
                      const QString& openPassword, int pageCount = 1);
QByteArray ReadAll(const QString& path);
// Whether the engine still draws the document's first page (a small bitmap).
bool RendersFirstPage(PdfDocument* document);

// Makes a file or folder unchangeable until destroyed: permission bits off and, when the process may set
// it, the file system's immutable flag. IsEffective tells whether the path really refuses changes.
class WriteProtection
{
public:
    explicit WriteProtection(const QString& path);
    ~WriteProtection();
    WriteProtection(const WriteProtection&) = delete;
    WriteProtection& operator=(const WriteProtection&) = delete;

    bool IsEffective() const { return m_effective; }

private:
    bool SetImmutable(bool on);
    bool ProbeRefusesChanges() const;

    QString m_path;
    bool m_folder = false;
    bool m_immutable = false;
    bool m_effective = false;
};

} // namespace CoreTest
