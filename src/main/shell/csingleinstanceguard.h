#pragma once
// Keeps the program to one running instance per user and bundle id. The first process holds an
// instance lock for its whole run and later listens on a local socket named like the lock; a
// later start finds the lock taken, hands its argument list over that socket and ends.
//
// The lock is a file with the holder's process id, so an instance that crashed (even by kill -9)
// leaves a lock that the next start recognises as stale and takes over; the socket it left is
// removed when the new first instance starts listening.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

class QLockFile;

class CSingleInstanceGuard
{
public:
    explicit CSingleInstanceGuard(const QString& key);
    ~CSingleInstanceGuard();
    CSingleInstanceGuard(const CSingleInstanceGuard&) = delete;
    CSingleInstanceGuard& operator=(const CSingleInstanceGuard&) = delete;

    // True when another process of this user already runs with the key.
    bool IsRunning() const { return m_running; }
    // Hands the list to the running process; false when it could not be reached in time.
    bool SendArguments(const QStringList& arguments);

    // Full path of the hand-over socket of a key, beside the lock: in the user's runtime folder when
    // only the user can enter it, else in a folder of the key's and the user's in the temporary
    // folder, made (or found) so that only the user can enter it; the user id is part of the name.
    // Empty when no such folder can be had: the program then runs without the guard.
    static QString ServerName(const QString& key);

    // The hand-over record: the list as QDataStream writes a QStringList (Qt 5 format).
    static QByteArray WriteArgumentList(const QStringList& arguments);
    // Reads a record written by WriteArgumentList. Every count and length is checked against the
    // bytes that are really there, so a forged or cut record gives an empty list, never a crash
    // or a huge allocation.
    static QStringList ReadArgumentList(const QByteArray& record);

    // Largest record a listener accepts.
    static constexpr int kMaxRecordSize = 1 << 20;

private:
    bool m_running = false;
    QString m_key;
    std::unique_ptr<QLockFile> m_lock;
};

// The program's argument list: argv decoded the way Qt decodes file names.
QStringList GetCommandLineArgs(int argc, char** argv);

// The list with every file argument as an absolute, clean local path: relative paths are taken
// from workingDir and file URLs become their local paths. The program name, options (and the value
// of "install") and URLs of other schemes are left as they are. A later start applies it before the
// hand-over, because the running instance works in a folder of its own.
QStringList AbsoluteFileArguments(const QStringList& arguments, const QString& workingDir);

// The files an argument list names, in order: every argument after the program name that is no
// option (nor the value of "install").
QStringList FileArguments(const QStringList& arguments);
