#pragma once
// File and folder helpers of the base library. Writes go through a temporary file that replaces
// the target only when complete, so a failed write never leaves a half-written file.

#include "oxbase_global.h"

#include <QString>

#include <string>

namespace OxBase {

class OXBASE_EXPORT CFileUtils
{
public:
    static QString GetApplicationFilePath();
    static QString GetApplicationDirPath();
    // Folder of the installed resources on disk: "res" beside the executable, else
    // "../share/korvan/res" from it (the build tree), else "../../share/<its folder's name>/res"
    // (installed under <prefix>/lib/<name>); the first form when none exists.
    static QString GetResDirPath();

    static bool MakeDirPath(const QString& folder);
    static bool DeleteDirPath(const QString& folder);

    // Whole text of a disk file as UTF-8; empty when missing or unreadable.
    static QString ReadFileData(const QString& file);
    // Replaces the file's content with text (UTF-8); false (and a log line) when it cannot.
    static bool WriteFileData(const QString& file, const QString& text);
    // WriteFileData for a file that usually holds text already (a choice stored at every start):
    // only a different or missing content is written, so an unchanged choice costs no disk sync.
    static bool StoreFileData(const QString& file, const QString& text);

    // The file's four-part version as dotted text. Program files here carry no version
    // resource: every existing file answers the version of this build.
    static bool GetFileVersion(const QString& file, std::string& out);

    static bool CopyFileHandle(const QString& from, const QString& to, bool overwrite);
    static bool SetFileWritable(const QString& file, bool writable);
    // True when both paths name one file, however they are spelled.
    static bool IsTheSameFile(const QString& first, const QString& second);

    static QString FormatFileSize(qint64 bytes);
    // Size text of the file at path.
    static QString GetFileSize(const QString& file);
    // Short local date and time text of seconds since 1970-01-01 UTC.
    static QString FormatOpenTime(qint64 seconds);

    // Shows the file selected in the desktop's file manager, else opens its folder.
    static bool OpenFolderAndSelectFile(const QString& path);
    // Desktops here have no folder shared by all users: always empty.
    static QString GetPublicDesktopPath() { return QString(); }
    // Writes a launcher (a desktop entry) at linkPath that starts target with arguments;
    // folder is the working folder. True when the launcher was written.
    static bool CreateDesktopLink(const QString& folder, const QString& target, const QString& arguments,
                                  const QString& linkPath);

    // One argument for the Exec key of a desktop entry, quoted where the rules ask for it.
    static QString QuoteDesktopExec(QString text);

    // path when no file has that name; otherwise "<base> (n).<suffix>" with the smallest free n.
    // A non-empty extra text is put between the base name and the counter.
    static QString getUniqueFileName(const QString& path, const QString& extra);
    // True when name (without folder) can be used as a file name on this and common file systems.
    static bool CheckFileNameValid(const QString& name);

    // The lock a running program holds on a file of a shared folder, so that other programs using
    // the folder can tell that it still runs: the file is made and locked under a temporary name,
    // then given its own, so that nobody finds it unlocked. Answers the open descriptor (the lock
    // lasts while it stays open, and ends with the program), -1 when it cannot be made.
    static int TakeRunningLock(const QString& lockPath);
    // Whether a program holds the lock on that file now (its own descriptor from TakeRunningLock
    // included); false when the file does not exist.
    static bool IsRunningLockHeld(const QString& lockPath);
};

} // namespace OxBase
