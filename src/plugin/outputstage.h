#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// Every file of a run is made in a private work folder first and reaches the output path only when
// the whole run succeeded, so a failed run leaves nothing at the output path.
class OutputStage
{
public:
    explicit OutputStage(const QString& outputPath);
    ~OutputStage();

    const QString& outputPath() const { return m_output; }
    // A private folder for intermediate files (removed at the end of the run).
    QString workDir() const { return m_work.path(); }
    // A path in the staging folder for a result file of that name.
    QString stagedPath(const QString& name) const;

    // The one result: the staged file replaces whatever is at the output path, atomically: it is
    // written beside the target first, so a failed write (a full disk) leaves the old file as it was.
    void commitFile(const QString& staged);
    // Several results: the output path becomes (or stays) a folder and the staged files move into it
    // under their own names, replacing files of the same name. Every file is written beside its
    // target before the first one replaces anything, so a failed write replaces nothing.
    void commitFolder(const QStringList& staged);

    // Has the work folder of the running stage removed by a child process, for a run ended by a
    // signal; safe in a signal handler.
    static void removeWorkDirFromSignal();

private:
    // Copies from into a new file in to's folder, synced to disk; returns its path.
    static QString writeBeside(const QString& from, const QString& to);
    static void replace(const QString& temporary, const QString& to);

    QString m_output;
    QTemporaryDir m_work;
};
