#pragma once
// DocumentRecovery: keeps a recovery copy of one document while it has unsaved changes, so that a
// crash, a kill or the end of the desktop session loses nothing. A few seconds after the last change
// (and at least every half minute while changes go on) the engine writes the document's file with
// the changes appended into the recovery folder, on a thread of its own; an index beside it names the
// original file, what that file was when the copy was made, the program that keeps the copy and
// where the view stood. Saving removes the copy, and so does a normal close; whatever a program
// that no longer runs left belongs to a document that was not closed normally. A running program
// holds a lock in the folder, so that another one started meanwhile leaves its copies alone.

#include "oxpdf_global.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <atomic>
#include <functional>
#include <thread>

class PdfDocument;

class OXPDF_EXPORT DocumentRecovery : public QObject
{
    Q_OBJECT

public:
    // One copy left in the folder, with what its index says.
    struct Entry
    {
        QString id;
        QString copyPath;
        QString originalPath;
        int pageIndex = 0;
        double zoom = 0;
        // A new document that had no file of the user's yet: it comes back as a new document.
        bool untitled = false;
        // What the original file was when the copy was written (a PDFCORE_RECOVERY_ORIGIN, empty
        // when the index holds none).
        QByteArray origin;
        // The program that keeps the copy: whether it still runs.
        bool ownerRunning = false;
    };
    // Where the document and its view stand, read on the GUI thread before each write.
    struct ViewState
    {
        QString path;
        int pageIndex = 0;
        double zoom = 0;
        bool untitled = false; // path is the new document's own file, not one of the user's
    };
    using StateReader = std::function<PdfDocument*(ViewState*)>;

    // The folder of recovery copies (made private to the user); empty, the default, keeps none.
    // Copies are removed again at a normal close from then on.
    static void SetFolder(const QString& folder);
    static QString Folder();
    // For tests only: how often the document is looked at, the quiet time after a change before a
    // copy is written, and the longest a change waits while changes go on.
    static void SetTimingForTest(int pollMs, int quietMs, int longestMs);
    // The copies in the folder whose index reads back, oldest first, this program's own included.
    static QList<Entry> LeftEntries();
    // Those of them that programs no longer running left behind: what the start offers.
    static QList<Entry> OrphanedEntries();
    static void RemoveEntry(const QString& id);
    // Removes what programs no longer running left half done in the folder (temporary files of a
    // copy being written when they ended, copies they ended before indexing, their locks); each
    // such copy removed is logged.
    static void RemoveLeftovers();
    // Writes a copy now, on the calling thread, for every document with changes not yet in a copy,
    // and keeps every copy when the program ends (a session ending or a termination signal).
    static void FlushAllAndKeep();
    // At the end of the program's event loop: unless FlushAllAndKeep ran, every copy goes (the
    // user answered the questions at close; documents left open were not asked about).
    static void EndOfProgram();

    // reader names the document (null while none is open) and fills the view state.
    explicit DocumentRecovery(StateReader reader, QObject* parent = nullptr);
    // Waits for a write in progress. The copy is removed unless the program ends with its copies
    // kept (FlushAllAndKeep): a normal close, saved or not, leaves no copy.
    ~DocumentRecovery() override;

    // A restored document goes on in the entry it came from, which stays until a newer copy
    // replaces it or the document is saved or closed.
    void Adopt(const QString& id);
    // Waits for a write in progress (before the document goes away).
    void Stop();
    // After a save: the file holds what the copy held.
    void RemoveCopy();
    QString CopyPath() const;
    bool HasCopy() const { return m_hasCopy; }

    // The engine's code of the last write (0 after one that succeeded).
    int LastError() const { return m_lastError; }

signals:
    // After each write on the GUI thread: ok when the copy and its index are in place.
    void SignalCopyWritten(bool ok);
    // The user is to be told that the document's changes are not protected: the first copy that
    // fails in the program (once for all documents), or, once for this document, a copy refused
    // because another program wrote over the file the document reads (its last copy is kept).
    void SignalUnprotected(bool writtenOver);

private:
    void Poll();
    void StartWrite(PdfDocument* document, const ViewState& state);
    void FinishWrite(int code, unsigned generation);
    void NoteFailure(int code);
    bool WriteNow();
    void RemoveFiles();
    QString IndexPath() const;

    StateReader m_reader;
    QString m_id;
    QTimer m_poll;
    QElapsedTimer m_lastChange;
    QElapsedTimer m_pendingSince;
    QElapsedTimer m_lastWrite;
    unsigned m_lastCount = 0;
    bool m_pending = false;
    bool m_hasCopy = false;
    bool m_failed = false;
    int m_lastError = 0;
    // Another program wrote over the document's file: its last copy is the last sound one, kept
    // even at a normal close so that the next start offers it.
    bool m_keepCopy = false;
    bool m_toldWrittenOver = false;
    unsigned m_generation = 0;
    std::thread m_worker;
    std::atomic<bool> m_writing{false};
};
