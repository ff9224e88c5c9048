#pragma once
// Aids of the document-core suites: fixture PDFs in the shapes these suites need, and a guard that
// makes a folder read-only for the length of a test, also for root.

#include <QByteArray>
#include <QString>

#include <memory>

class CPdfCore;
class PdfDocument;

namespace CoreTest {

// A document core with the file open; null (and a warning with the code) when it does not open.
std::unique_ptr<CPdfCore> OpenCore(const QString& path, const QString& password = QString());

// Writes a PDF of pageCount pages with known text.
bool MakePdf(const QString& path, int pageCount = 2);
// Writes an AES-256 encrypted PDF; either password may be empty.
bool MakeEncryptedPdf(const QString& path, int permissions, const QString& permissionPassword,
                      const QString& openPassword, int pageCount = 1);
QByteArray ReadAll(const QString& path);
// Whether the engine still draws the document's first page (a small bitmap).
bool RendersFirstPage(PdfDocument* document);

// Sets or clears the file system's immutable flag of a file or folder; false when the process may not
// (root may, where the file system has the flag). An immutable file refuses writes and renames over it
// even from root, which ignores permission bits.
bool SetImmutableFlag(const QString& path, bool on);

// Keeps a file immutable until destroyed, so a test cannot leave behind a file it cannot delete.
class ImmutableFile
{
public:
    explicit ImmutableFile(const QString& path) : m_path(path), m_set(SetImmutableFlag(path, true)) {}
    ~ImmutableFile()
    {
        if (m_set)
            SetImmutableFlag(m_path, false);
    }
    ImmutableFile(const ImmutableFile&) = delete;
    ImmutableFile& operator=(const ImmutableFile&) = delete;

    bool IsSet() const { return m_set; }

private:
    QString m_path;
    bool m_set = false;
};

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
    QString m_path;
    bool m_immutable = false;
    bool m_effective = false;
};

} // namespace CoreTest
