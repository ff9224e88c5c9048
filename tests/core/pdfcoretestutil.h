#pragma once
// Aids of the document-core suites: fixture PDFs in the shapes these suites need, and a guard that
// makes a folder read-only for the length of a test, also for root.

#include <QByteArray>
#include <QString>

class PdfDocument;

namespace CoreTest {

// Writes a PDF of pageCount pages with known text.
bool MakePdf(const QString& path, int pageCount = 2);
// Writes an AES-256 encrypted PDF; either password may be empty.
bool MakeEncryptedPdf(const QString& path, int permissions, const QString& permissionPassword,
                      const QString& openPassword, int pageCount = 1);
QByteArray ReadAll(const QString& path);
// Whether the engine still draws the document's first page (a small bitmap).
bool RendersFirstPage(PdfDocument* document);

// Makes a folder read-only until destroyed: permission bits off and, when the process may set it, the
// file system's immutable flag (root ignores permission bits). IsEffective tells whether the folder
// really refuses new files and renames.
class ReadOnlyFolder
{
public:
    explicit ReadOnlyFolder(const QString& path);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    bool IsEffective() const { return m_effective; }

private:
    bool SetImmutable(bool on);

    QString m_path;
    bool m_immutable = false;
    bool m_effective = false;
};

} // namespace CoreTest
