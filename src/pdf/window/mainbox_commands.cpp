// The document window's file commands: save, save as, print, send, and what a document asks to open.
#include "mainbox.h"

#include "printmoduleloader.h"
#include "view/cpdfwidget.h"

#include <cpdfcore.h>

#include <cfilechooser.h>
#include <loggerobject.h>
#include <oxmessagebox.h>

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

#include <cstdarg>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// One function-local opener serves the whole process. It is returned by reference, so an
// assignment through it in SetDesktopOpenerForTest changes what OpenThroughDesktop calls next.
MainBox::DesktopOpener& Opener()
{
    static MainBox::DesktopOpener opener;
    return opener;
}

bool OpenThroughDesktop(const QUrl& url)
{
    // Until an opener has been set this tests false, and the URL goes to the real desktop service.
    if (Opener())
        return Opener()(url);
    return QDesktopServices::openUrl(url);
}

// Files a document must never get run: programs, scripts and launchers, by name or by content.
bool IsRunnable(const QFileInfo& info)
{
    // Suffixes are held in lower case and without the dot, because the test lowers the part after
    // the last dot: "Setup.tar.SH" is looked up as "sh".
    static const QStringList kSuffixes = {"exe", "com", "bat", "cmd",     "msi",     "scr", "ps1", "vbs",
                                          "js",  "jar", "sh",  "bash",    "zsh",     "csh", "ksh", "fish",
                                          "py",  "pl",  "rb",  "php",     "desktop", "run", "bin", "appimage",
                                          "deb", "rpm", "apk", "command", "reg",     "lnk", "url", "elf"};
    if (kSuffixes.contains(info.suffix().toLower()))
        return true;
    // The execute permission alone is enough, whatever the file holds. On a mount that marks its
    // files executable, even a plain picture counts as runnable here.
    if (info.isExecutable())
        return true;
    // A script without a telling suffix or an execute bit is still caught by its first two bytes.
    QFile file(info.absoluteFilePath());
    if (file.open(QIODevice::ReadOnly) && file.peek(2) == "#!")
        return true;
    const QMimeDatabase database;
    // The type is asked for twice: the default mode lets the file name weigh in, while
    // MatchContent looks at the bytes alone, so a program renamed to "photo.png" is judged by its
    // content as well. inherits() also accepts types derived from the listed ones.
    for (const QMimeType& mime :
         {database.mimeTypeForFile(info), database.mimeTypeForFile(info, QMimeDatabase::MatchContent)})
        for (const char* name :
             {"application/x-executable", "application/x-sharedlib", "application/x-shellscript",
              "application/x-desktop", "application/x-ms-dos-executable", "text/x-python",
              "application/x-perl", "application/x-pie-executable"}) {
            if (mime.inherits(QLatin1String(name)))
                return true;
        }
    return false;
}

bool IsPdf(const QFileInfo& info)
{
    return info.suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0;
}

// Tells whether two paths name one file. With both files present, symbolic links are resolved, so
// a link and its target are the same; otherwise just the cleaned absolute text is compared, and
// "/a/b/../c.pdf" equals "/a/c.pdf".
bool SamePath(const QString& a, const QString& b)
{
    const QFileInfo left(a);
    const QFileInfo right(b);
    // canonicalFilePath() is empty for a missing file, so without this test two different missing
    // paths would compare equal.
    if (left.exists() && right.exists())
        return left.canonicalFilePath() == right.canonicalFilePath();
    return QDir::cleanPath(left.absoluteFilePath()) == QDir::cleanPath(right.absoluteFilePath());
}

} // namespace

// Formats in the printf manner and returns UTF-8. As with printf, the arguments must match the
// format in number and type, and a class object such as QString cannot be passed for %s.
std::string MainBox::FormatLogText(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const QString text = QString::vasprintf(format, args);
    va_end(args);
    return text.toStdString();
}

// Replaces the opener for the whole process, not for one window. Passing an empty one brings the
// desktop service back.
void MainBox::SetDesktopOpenerForTest(DesktopOpener opener)
{
    Opener() = std::move(opener);
}

// Asks for a target name and returns an empty string when none was chosen; it writes nothing
// itself. An empty suffix proposes the user's documents folder, any other proposes the folder the
// document is in: "/d/report.v2.pdf" with "_Copy" is proposed as "/d/report.v2_Copy.pdf".
QString MainBox::onSaveAs(const QString& path, const QString& suffix)
{
    const QFileInfo info(path);
    const QString folder = suffix.isEmpty()
                               ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                               : info.absolutePath();
    // A file without an extension gets a proposal without a trailing dot and a filter of all files.
    const QString extension = info.suffix();
    const QString name = info.completeBaseName() + suffix;
    // Both values go into a single arg() call, which replaces the markers in one pass. With
    // chained calls, a "%2" inside the folder name would be taken for a marker.
    const QString proposed = extension.isEmpty() ? QStringLiteral("%1/%2").arg(folder, name)
                                                 : QStringLiteral("%1/%2.%3").arg(folder, name, extension);
    const bool pdf = extension.compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0;
    const QString filter = QStringLiteral("%1 (%2)").arg(
        pdf ? QObject::tr("PDF Files") : QObject::tr("All Files"),
        extension.isEmpty() ? QStringLiteral("*") : QStringLiteral("*.") + extension);
    QString chosen = CFileChooser::GetSaveFileName(this, QObject::tr("Save As"), proposed, filter);
    // A name typed without an extension is saved under the document's own, as the filter shows.
    if (!chosen.isEmpty() && !extension.isEmpty() && QFileInfo(chosen).suffix().isEmpty()) {
        // A name typed as "report." also has an empty suffix; dropping its dot first gives
        // "report.pdf" and not "report..pdf".
        if (chosen.endsWith(QLatin1Char('.')))
            chosen.chop(1);
        chosen += QLatin1Char('.') + extension;
    }
    return chosen;
}

// Answers a pending request to close and does nothing when there is none, so the save commands can
// call it after an ordinary save too. A new outcome added to those commands must end here or lead
// to another command that does, or the close stays pending.
void MainBox::FinishClose(bool saved)
{
    if (!m_closeRequested)
        return;
    // A save that failed or was cancelled also calls off the close. If the flag stayed set, the
    // next successful save would close a document the user had gone back to editing.
    if (!saved)
        m_closeRequested = false;
    emit SignalDocumentClosed(saved);
}

void MainBox::AfterSave()
{
    UpdateDirtyState();
    UpdateUndoRedoState();
    ResetCommentState();
}

// The file was written, but the window could not open it again: it shows no document now.
void MainBox::ReportReopenFailure()
{
    OxMessageBox::information(true, this, window(), QString(),
                              QObject::tr("The changes were saved, but the document could not be opened "
                                          "again. Close this tab and open the file again."),
                              QString(), QMessageBox::Ok, 332);
}

void MainBox::ReportSourceChanged()
{
    // Nothing can be saved from this document any more, under any name: parts of it would come from
    // the other program's file. Reopening shows what that program wrote.
    OxMessageBox::information(
        true, this, window(), QString(),
        QObject::tr("Another program has written over \"%1\" since it was opened here, so this document "
                    "can no longer be read from it. Nothing was saved; the file on disk is as the other "
                    "program left it. Close the document without saving and open it again.")
            .arg(WrapLongText(Core() ? Core()->GetFilePath(false) : QString())),
        QString(), QMessageBox::Ok, 332);
}

// Returns true, after telling the user, when the path belongs to a document open in another tab.
bool MainBox::RefuseFileOpenElsewhere(const QString& path)
{
    // The slot answers through this reference, so it has to run before the emit returns; a queued
    // connection would not do. If nothing answers, the value stays false and the path is accepted.
    bool isOpen = false;
    emit SignalQueryFileOpen(path, isOpen);
    if (isOpen)
        OxMessageBox::information(
            true, this, window(), QString(),
            QObject::tr("\"%1\" is open in another tab. Close it there first, or choose another name.")
                .arg(WrapLongText(QFileInfo(path).fileName())),
            QString(), QMessageBox::Ok, 332);
    return isOpen;
}

QString MainBox::DiskFullText()
{
    return QObject::tr("There is not enough free space on the disk to save the file. Nothing was saved, and "
                       "the file on disk is unchanged. Free some space and save again, or save a copy on "
                       "another disk.");
}

// The yes or no form of the question, without the Save As button: true means the file may be
// written over.
bool MainBox::ConfirmReplacingChangedFile()
{
    return AskAboutChangedFile(false) == kChangedFileReplace;
}

// Asks before a save writes over what another program put in the file. Returns one of the
// kChangedFile values, and offers Save As only if the caller can act on it.
int MainBox::AskAboutChangedFile(bool offerSaveAs)
{
    CPdfCore* core = Core();
    // Having no document counts as unchanged, so the early return below also guarantees that core
    // is not null in the rest of the method.
    const int state = core ? core->GetFileState() : PDFCORE_FILE_UNCHANGED;
    // A replaced file that no longer exists has no version to lose, so it is written without a
    // question.
    if (state == PDFCORE_FILE_UNCHANGED ||
        (state == PDFCORE_FILE_REPLACED && !QFileInfo::exists(core->GetFilePath(true))))
        return kChangedFileReplace;
    const QString name = WrapLongText(core->GetFilePath(false));
    const QString text =
        state == PDFCORE_FILE_REPLACED
            ? QObject::tr("Another program has replaced \"%1\" since it was opened here. Do you want to "
                          "replace it with this document?")
                  .arg(name)
            : QObject::tr("Another program has written over \"%1\" since it was opened here. Do you want "
                          "to replace its version with this document?")
                  .arg(name);
    const int answer = OxMessageBox::information(
        true, this, window(), QString(), text,
        QObject::tr("The other program's version of the file will be lost."), QObject::tr("Cancel"),
        offerSaveAs ? QObject::tr("Save As") : QString(), QObject::tr("Replace"));
    // The answer follows the order of the three button texts: 3 is the last one, Replace, and 2
    // the middle one, Save As. Whatever else comes back counts as a cancel, so nothing is
    // overwritten without a clear choice.
    if (answer == 3)
        return kChangedFileReplace;
    return answer == 2 && offerSaveAs ? kChangedFileSaveElsewhere : kChangedFileCancel;
}

// What the user is told when a save did not end with the document saved and open.
void MainBox::ReportSaveFailure(int code)
{
    // This is the one failure where the file did reach the disk, so a pending close is told that
    // the document was saved.
    if (code == CPdfCore::kReopenFailed) {
        ReportReopenFailure();
        FinishClose(true);
        return;
    }
    // No Save As is offered here, unlike for the failures at the end of this method, since a copy
    // would need the same unreadable source.
    if (code == PDFCORE_ERROR_SOURCE_CHANGED) {
        ReportSourceChanged();
        FinishClose(false);
        return;
    }
    if (code == PDFCORE_ERROR_EDITS_LOST) {
        // Saving under another name cannot help: what is open is the file as read again, without
        // the changes. Nothing was written, and the file on disk is as it was.
        OxMessageBox::information(
            true, this, window(), QString(),
            QObject::tr("The file turned out to be damaged after it was changed, and reading it again lost "
                        "the changes. Nothing was saved; the file on disk is unchanged. Close the document "
                        "without saving, open it again and make the changes once more."),
            QString(), QMessageBox::Ok, 332);
        FinishClose(false);
        return;
    }
    const QString text =
        code == PDFCORE_ERROR_DISK_FULL
            ? DiskFullText()
            : QObject::tr("The file is read-only or in use by another application. Please save as a new "
                          "copy to keep the changes.");
    const int answer = OxMessageBox::information(true, this, window(), QString(), text, QString(),
                                                 QObject::tr("Cancel"), QString(), QObject::tr("Save As"));
    // A pending close is left unanswered on this path, because SlotClickedSaveAs will settle it.
    // The timer lets the failed save return to its caller before the next dialog opens.
    if (answer == 3)
        QTimer::singleShot(100, this, &MainBox::SlotClickedSaveAs);
    else
        FinishClose(false);
}

// Saves under the document's own name, or passes to SlotClickedSaveAs when there is no such name
// or the user prefers another. The steps are ordered so that the user is asked about a changed
// file only when there is something to write.
void MainBox::SlotClickedSave()
{
    CPdfCore* core = Core();
    if (!core)
        return;
    // The typing in a field so far belongs to the saved file (and is one undo step).
    m_ui.pdfWidget->FinishFieldEdit();
    // This comes before the test for changes, so a document that has only a temporary file is
    // given a name even if it was not edited.
    if (core->HasTempFile()) {
        SlotClickedSaveAs();
        return;
    }
    // With nothing to write, the document counts as saved and a pending close goes ahead.
    if (!core->IsDirty()) {
        FinishClose(true);
        return;
    }
    const int answer = AskAboutChangedFile(true);
    if (answer == kChangedFileSaveElsewhere) {
        SlotClickedSaveAs();
        return;
    }
    if (answer != kChangedFileReplace) {
        FinishClose(false);
        return;
    }
    const int code = core->Save();
    OX_LOG_INFO(QString::fromStdString(FormatLogText("save file.code:%d", code)));
    if (code == 0) {
        AfterSave();
        FinishClose(true);
        return;
    }
    ReportSaveFailure(code);
}

// Saves under a name the user picks. Cancelling, or picking a file open in another tab, calls off
// a pending close.
void MainBox::SlotClickedSaveAs()
{
    CPdfCore* core = Core();
    if (!core)
        return;
    // The typing is finished here as well, because the menu and the timer in ReportSaveFailure
    // enter this slot without passing through SlotClickedSave.
    m_ui.pdfWidget->FinishFieldEdit();
    // Read before the save, since SignalDocumentSaveAs has to report the path the document had
    // until then.
    const QString oldPath = core->GetFilePath(true);
    // A document with only a temporary file is proposed in the documents folder under its plain
    // name; one with a file of its own is proposed beside it with "_Copy" added.
    const QString newPath = onSaveAs(oldPath, core->HasTempFile() ? QString() : QStringLiteral("_Copy"));
    if (newPath.isEmpty()) {
        FinishClose(false);
        return;
    }
    // Saving a document as itself is a save: the file is never removed to make room for itself.
    if (SamePath(newPath, oldPath) && !core->HasTempFile()) {
        // The HasTempFile() test above matters here: SlotClickedSave sends such a document
        // straight back to this slot, and the two would keep calling each other.
        SlotClickedSave();
        return;
    }
    // Asked before anything is written, so the file behind another tab is not replaced under it.
    if (RefuseFileOpenElsewhere(newPath)) {
        FinishClose(false);
        return;
    }
    const int code = core->SaveAs(newPath, false);
    OX_LOG_INFO(QString::fromStdString(FormatLogText("save as file.code:%d", code)));
    if (code == 0) {
        emit SignalDocumentSaveAs(oldPath, newPath);
        AfterSave();
        FinishClose(true);
        return;
    }
    ReportSaveFailure(code);
}

namespace {

const char kPrintFolderMark[] = ".held";

// A print folder is held by the program printing from it for as long as its dialog shows: a lock
// on the folder itself, taken before the mark that says it has one, so that a folder with the mark
// and without the lock was left by a program that ended (RemoveLeftPrintFolders).
class PrintFolderLock
{
public:
    // Failure leaves the object holding nothing and is not reported. The folder then has no mark,
    // and RemoveLeftPrintFolders passes it over.
    explicit PrintFolderLock(const QTemporaryDir& folder)
    {
        if (!folder.isValid())
            return;
        // O_CLOEXEC keeps the descriptor out of programs started from here. A flock lasts as long
        // as some copy of its descriptor is open, so an inherited one could hold the folder after
        // this program has ended.
        m_fd = ::open(QFile::encodeName(folder.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (m_fd >= 0 && ::flock(m_fd, LOCK_EX | LOCK_NB) == 0) {
            QFile mark(folder.filePath(QLatin1String(kPrintFolderMark)));
            mark.open(QIODevice::WriteOnly);
        }
    }
    // Closing the descriptor releases the lock. The system does the same when the program crashes,
    // which is how a folder left behind can be told from one in use.
    ~PrintFolderLock()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    // A copy would close the same descriptor a second time and release the lock early.
    PrintFolderLock(const PrintFolderLock&) = delete;
    PrintFolderLock& operator=(const PrintFolderLock&) = delete;

private:
    int m_fd = -1;
};

} // namespace

// Deletes print folders whose program ended without removing them. A folder goes only if it is a
// real directory of this user, carries the mark, and its lock can be taken.
void MainBox::RemoveLeftPrintFolders()
{
    const QDir temp(QDir::tempPath());
    // The pattern has to match the folder name template in SlotClickedPrint; if one is changed
    // alone, left folders are no longer found.
    for (const QString& name :
         temp.entryList({QStringLiteral("korvan-print-*")}, QDir::Dirs | QDir::Hidden)) {
        const QString path = temp.filePath(name);
        const QFileInfo info(path);
        // A folder without the mark may have been created a moment ago by another running copy
        // that has not locked it yet, so it must be left alone.
        if (info.isSymLink() || info.ownerId() != ::getuid() ||
            !QFileInfo::exists(path + QLatin1Char('/') + QLatin1String(kPrintFolderMark)))
            continue;
        // O_NOFOLLOW makes the open fail if the path has become a symbolic link since the test
        // above.
        const int fd =
            ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            continue;
        // LOCK_NB makes this fail at once, instead of waiting, while a print dialog holds the
        // folder. The lock is kept until the removal is done.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            QDir(path).removeRecursively();
        ::close(fd);
    }
}

// Prints the document's own file when it has no unsaved changes, and otherwise a temporary copy
// that includes them. The user's file and the document's unsaved state are not meant to change by
// printing.
void MainBox::SlotClickedPrint()
{
    CPdfCore* core = Core();
    if (!core)
        return;
    if (!core->CanPrint()) {
        QTimer::singleShot(100, this, &MainBox::SlotEncryptBannerClickedButton);
        return;
    }
    CPdfWidget* view = m_ui.pdfWidget;
    // The view counts pages from 1 and the dialog is given a number from 0: page 5 is passed as 4,
    // and a view reporting 0 still gives 0, not -1.
    const int currentPage = view ? qMax(0, view->GetCurrentPage() - 1) : 0;
    const QString documentPath = core->GetFilePath(true);
    QString path = documentPath;
    // What the window shows is printed, unsaved changes included: from a copy written for the job
    // into a folder of this user's own, never over the user's file. It goes with the dialog.
    QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/korvan-print-XXXXXX"));
    // Declared after the folder and so destroyed before it: the lock is released first, then the
    // folder is deleted. Both last until this method returns, so the copy is there while
    // ShowPrintDialog runs.
    const PrintFolderLock held(folder);
    if (core->IsDirty()) {
        // The copy keeps the document's file name. If the folder could not be made, the path stays
        // empty and becomes code -1 below, so both failures end in the same message.
        path = folder.isValid() ? folder.filePath(QFileInfo(documentPath).fileName()) : QString();
        const int code = path.isEmpty() ? -1 : core->WritePrintCopy(path);
        if (code != 0) {
            OX_LOG_ERROR(
                QStringLiteral("print: the copy of the document could not be written, code %1").arg(code));
            OxMessageBox::information(true, this, window(), QString(), QObject::tr("Printing Error"),
                                      QObject::tr("The document with its changes could not be prepared for "
                                                  "printing. Save it and try again."),
                                      QMessageBox::Ok, 332);
            return;
        }
    }
    // The document's real path is passed besides the path to print, since the latter may point
    // into the temporary folder.
    const bool shown = PrintModuleLoader::ShowPrintDialog(path, core->GetReopenPassword(), window(),
                                                          currentPage, documentPath);
    // The window's keys work again at once (the next Ctrl+P included), whether or not the desktop
    // hands the focus back when the dialog goes.
    window()->activateWindow();
    if (!shown) {
        OX_LOG_ERROR(QStringLiteral("print library not loaded: ") + PrintModuleLoader::LastError());
        OxMessageBox::information(true, this, window(), QString(),
                                  QObject::tr("Printing is not available: its library could not be loaded."),
                                  QString(), QMessageBox::Ok, 332);
    }
}

// Builds a mail address without a recipient, with just a subject; the document itself is not
// attached. baseName() stops at the first dot, so "report.v2.pdf" gives the subject "report".
QUrl MainBox::MailUrl(const QString& documentPath)
{
    QUrl url(QStringLiteral("mailto:"));
    QUrlQuery query;
    // QUrlQuery reads percent sequences in what it is given, so the name is encoded beforehand:
    // "A&B.pdf" becomes "A%26B" and the ampersand does not start another query item.
    query.addQueryItem(QStringLiteral("subject"),
                       QString::fromUtf8(QUrl::toPercentEncoding(QFileInfo(documentPath).baseName())));
    url.setQuery(query);
    return url;
}

void MainBox::SlotClickedSend()
{
    if (!Core())
        return;
    // A blank document not yet saved under a name reports its temporary path here.
    OpenThroughDesktop(MailUrl(Core()->GetFilePath(true)));
}

void MainBox::SlotClickedShare() {}

// Turns a link's text into a URL that may be opened, or into an empty, invalid one. Callers need
// only test isValid() to know that the scheme is http, https or mailto.
QUrl MainBox::LinkUrl(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return QUrl();
    QUrl url(trimmed, QUrl::TolerantMode);
    if (url.scheme().isEmpty())
        url = QUrl((trimmed.startsWith(QLatin1String("//")) ? QStringLiteral("https:")
                                                            : QStringLiteral("https://")) +
                       trimmed,
                   QUrl::TolerantMode);
    const QString scheme = url.scheme().toLower();
    // The scheme is tested after the completion above, on the URL that will really be opened.
    // Being a list of what is allowed, it also turns away file links and schemes nobody thought
    // of.
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https") &&
                           scheme != QLatin1String("mailto"))) {
        OX_LOG_INFO(QStringLiteral("refused to open a document link of scheme \"%1\"").arg(scheme));
        return QUrl();
    }
    return url;
}

// Opens a link without asking the user, unlike SlotPdfWidgetOpenLinkUrl. False means either that
// the link was refused or that the desktop did not open it.
bool MainBox::OpenLinkUrl(const QString& text)
{
    const QUrl url = LinkUrl(text);
    return url.isValid() && OpenThroughDesktop(url);
}

// Tests the file itself even though OpenDocumentTarget has done so already: the file may have
// changed while the question was showing. Folders are refused too, as isFile() is false for them.
bool MainBox::OpenFileThroughDesktop(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile() || IsRunnable(info)) {
        OX_LOG_INFO(QStringLiteral("refused to hand a missing file, program or script to the desktop."));
        return false;
    }
    return OpenThroughDesktop(QUrl::fromLocalFile(info.absoluteFilePath()));
}

void MainBox::SlotPdfWidgetOpenLinkUrl(const QString& url)
{
    window()->unsetCursor();
    if (url.isEmpty())
        return;
    const int answer = OxMessageBox::information(
        true, this, window(), QString(),
        QObject::tr("The document is trying to open \"%1\". Do you allow this action?")
            .arg(WrapLongText(url)),
        QString(), QObject::tr("Don't Open"), QString(), QObject::tr("Open"));
    // Only the third button, Open, goes on; closing the question in another way opens nothing.
    if (answer != 3)
        return;
    const QUrl link = LinkUrl(url);
    if (!link.isValid()) {
        OxMessageBox::information(true, this, window(), QString(),
                                  QObject::tr("Only web and mail links can be opened from a document."),
                                  QString(), QMessageBox::Ok, 332);
    } else if (!OpenThroughDesktop(link)) {
        OX_LOG_ERROR(QStringLiteral("document window: the desktop did not open a document link"));
        OxMessageBox::information(true, this, window(), QString(),
                                  QObject::tr("The link could not be opened"), link.toDisplayString(),
                                  QMessageBox::Ok, 332);
    }
}

// The common path for attachments and file links: the file must exist, must not be runnable, and
// the user must agree before it is opened.
void MainBox::OpenDocumentTarget(const QString& path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists() || !info.isFile()) {
        OxMessageBox::information(true, this, window(), QString(),
                                  QObject::tr("The file you are trying to open doesn't exist."), QString(),
                                  QMessageBox::Ok, 332);
        return;
    }
    // The PDF test comes first so that a PDF with the execute permission set is not refused as a
    // program. It leaves by the signal below and is not handed to the desktop.
    if (!IsPdf(info) && IsRunnable(info)) {
        OX_LOG_INFO(QStringLiteral("refused to open a program or script named by a document."));
        OxMessageBox::information(
            true, this, window(), QString(),
            QObject::tr("\"%1\" is a program or script and cannot be opened from a document.")
                .arg(WrapLongText(info.fileName())),
            QString(), QMessageBox::Ok, 332);
        return;
    }
    const int answer = OxMessageBox::information(
        true, this, window(), QObject::tr("Open File"), QObject::tr("Open File"),
        QObject::tr(
            "The file \"%1\" you're trying to open might contain programs, marcos, or viruses that could "
            "potentially harm your computer. Open the file only if you are sure it's safe.")
            .arg(WrapLongText(info.absoluteFilePath())),
        QObject::tr("Don't Open"), QString(), QObject::tr("Open"));
    if (answer != 3)
        return;
    if (IsPdf(info))
        emit SignalDocumentOpenAttachment(info.absoluteFilePath());
    else
        OpenFileThroughDesktop(info.absoluteFilePath());
}

void MainBox::SlotPdfWidgetOpenAttachment(const QString& filePath)
{
    OpenDocumentTarget(filePath);
}

void MainBox::SlotPdfWidgetOpenLinkFile(const QString& filePath)
{
    window()->unsetCursor();
    // A relative link is taken from the folder of the document, not from the program's working
    // folder: "b/c.pdf" in "/d/a.pdf" becomes "/d/b/c.pdf".
    const QString resolved =
        QFileInfo(filePath).isAbsolute()
            ? filePath
            : QFileInfo(GetDocumentFilePath()).absolutePath() + QLatin1Char('/') + filePath;
    // An empty link stays empty and is reported as a missing file, instead of being joined to the
    // document's folder.
    OpenDocumentTarget(filePath.isEmpty() ? QString() : resolved);
}

void MainBox::SlotPdfWidgetOpenLinkPdf(const QString& filePath)
{
    // What the link calls itself decides nothing: OpenDocumentTarget goes by the file's suffix, so
    // a PDF link that names a script is still refused.
    SlotPdfWidgetOpenLinkFile(filePath);
}
