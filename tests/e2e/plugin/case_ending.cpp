// The program's end with documents open and their workers busy (see tests/e2e/e2e_ending.cpp):
// every document named on the command line is opened, one is edited, every one starts a search
// of the whole text, and the program is ended as MODE says: "term" (SIGTERM, as a session's end
// does) or "exit" (the event loop ends with the windows still open). Each document window that is
// destroyed is written into the file MARKS, with the time, after the line "end" with the time the
// ending began.

#include "e2ecase.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

#include <commentmodule.h>
#include <cpdfcore.h>
#include <documentrecovery.h>
#include <searchmodule.h>
#include <view/cpdfwidget.h>
#include <window/mainbox.h>

#include <csignal>
#include <unistd.h>

namespace {

void Mark(const QString& line)
{
    QFile marks(E2E::Argument("MARKS"));
    if (marks.open(QIODevice::Append))
        marks.write(QStringLiteral("%1 %2\n").arg(line).arg(QDateTime::currentMSecsSinceEpoch()).toUtf8());
}

// The document windows of the named files once every one has opened, in the order named.
QList<MainBox*> OpenDocuments(const QStringList& names)
{
    QList<MainBox*> found;
    QTest::qWaitFor(
        [&] {
            found.clear();
            for (const QString& name : names) {
                for (MainBox* box : E2E::DocumentWindows()) {
                    CPdfWidget* view = E2E::ViewOf(box);
                    if (QFileInfo(box->GetDocumentFilePath()).fileName() == name && view &&
                        view->GetPdfCore() && view->GetPdfCore()->GetDocument())
                        found << box;
                }
            }
            return found.size() == names.size();
        },
        60000);
    return found;
}

} // namespace

class CaseEnding : public QObject
{
    Q_OBJECT
private slots:
    void endWithBusyDocuments()
    {
        QStringList names;
        for (const QString& path : E2E::Argument("FILES").split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            names << QFileInfo(path).fileName();
        QVERIFY(!names.isEmpty());
        const QList<MainBox*> boxes = OpenDocuments(names);
        QCOMPARE(boxes.size(), names.size());
        // No copy is due before the end: the termination writes it.
        DocumentRecovery::SetTimingForTest(20, 600000, 600000);
        CPdfCore* edited = E2E::ViewOf(boxes.first())->GetPdfCore();
        QVERIFY(edited->GetCommentModule()->AddNoteComment(1, 200, 200));
        QTRY_VERIFY(edited->IsDirty());
        for (MainBox* box : boxes) {
            const QString name = QFileInfo(box->GetDocumentFilePath()).fileName();
            connect(box, &QObject::destroyed, [name] { Mark(QStringLiteral("released ") + name); });
            E2E::ViewOf(box)->GetPdfCore()->GetSearchModule()->StartSearch(QStringLiteral("zzqqxx"));
        }

        Mark(QStringLiteral("end"));
        if (E2E::Argument("MODE") == QLatin1String("term")) {
            ::kill(::getpid(), SIGTERM);
            // The copy is written on the loop's next turn; the program ends when this case returns.
            QTRY_COMPARE(DocumentRecovery::LeftEntries().size(), 1);
        }
    }
};

E2E_CASE("ending", CaseEnding);
#include "case_ending.moc"
