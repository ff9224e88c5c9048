// Several documents in one program: a later start hands its file over, a protected document asks
// for its password until the right one is typed, a file that is no PDF gets a message and leaves
// the other tabs working.

#include "e2ecase.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>
#include <QtTest>

#include <dialog/pswbox.h>
#include <oxmessagebox.h>
#include <view/cpdfwidget.h>
#include <window/mainbox.h>

namespace {

// Several children may share an object name, so the first one on the screen is taken. Returns null
// when none is visible, which callers either rule out or check for.
QPushButton* VisibleButton(QWidget* box, const char* objectName)
{
    const QList<QPushButton*> buttons = box->findChildren<QPushButton*>(QLatin1String(objectName));
    for (QPushButton* b : buttons) {
        if (b->isVisible())
            return b;
    }
    return nullptr;
}

// All slots drive the same running program and QtTest runs them in the order declared, so each
// finds the tabs its predecessors opened. The count of two in the second slot and the background
// tab in the last one depend on that order; a new slot that opens a document belongs after the
// count.
class DocumentsCase : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Nothing else may run before the document given at the start is open.
        QTRY_VERIFY_WITH_TIMEOUT(E2E::DocumentWindow(QStringLiteral("first.pdf")) != nullptr, 30000);
    }

    void secondStartHandsItsFileOver()
    {
        QCOMPARE(E2E::StartSecondInstance({E2E::Argument("OTHER")}), 0);
        // The file is opened by this program, not by the later start, so its window may appear
        // some time after that start has ended.
        QTRY_VERIFY_WITH_TIMEOUT(E2E::DocumentWindow(QStringLiteral("other.pdf")) != nullptr, 20000);
        QCOMPARE(E2E::DocumentWindows().size(), 2);
    }

    // The later start runs in a folder of its own: a relative path and a file manager's URL name the
    // same files there as in that folder.
    void secondStartFromAnotherFolderHandsOverAbsolutePaths()
    {
        const QString relative = E2E::Argument("RELATIVE");
        const QString folder = E2E::Argument("RELATIVE_DIR");
        // The folder goes along as the second argument; a path resolved against this program's own
        // folder would not lead to the file.
        QCOMPARE(E2E::StartSecondInstance({relative}, folder), 0);
        QTRY_VERIFY_WITH_TIMEOUT(E2E::DocumentWindow(QStringLiteral("relative.pdf")) != nullptr, 20000);

        const QString url = QUrl::fromLocalFile(E2E::Argument("URL_FILE")).toString(QUrl::FullyEncoded);
        // Makes sure the file name really has an encoded space: "from url.pdf" has to travel as
        // "from%20url.pdf", or the decoding would go untested.
        QVERIFY(url.contains(QLatin1String("%20")));
        QCOMPARE(E2E::StartSecondInstance({url}, folder), 0);
        QTRY_VERIFY_WITH_TIMEOUT(E2E::DocumentWindow(QStringLiteral("from url.pdf")) != nullptr, 20000);
    }

    void protectedDocumentAsksUntilTheRightPassword()
    {
        // Counts the answers given: 0 before any, 1 after the wrong password, 2 after the right
        // one. It lives outside the lambda because the answerer may call that several times for
        // one box. Both captured variables are declared before the answerer, so they outlive it.
        int step = 0;
        QString errorShown;
        E2E::BoxAnswerer answerer([&](QWidget* w) {
            auto* box = qobject_cast<PswBox*>(w);
            if (!box)
                return false;
            auto* edit = box->findChild<QLineEdit*>(QStringLiteral("line_edit"));
            auto* error = box->findChild<QLabel*>(QStringLiteral("label_err"));
            if (step == 0) {
                edit->setText(QStringLiteral("wrong"));
                QTest::mouseClick(VisibleButton(box, "button_ok"), Qt::LeftButton);
                // The right password waits for a later call, once the box has had time to turn the
                // wrong one down.
                step = 1;
            } else if (step == 1 && !error->text().isEmpty()) {
                // A non-empty error label shows that the first attempt was judged. The text is
                // kept here because the box is gone by the time it is compared.
                errorShown = error->text();
                edit->clear();
                QTest::keyClicks(edit, E2E::Argument("PASSWORD"));
                QTest::mouseClick(VisibleButton(box, "button_ok"), Qt::LeftButton);
                step = 2;
            }
            return true;
        });
        QCOMPARE(E2E::StartSecondInstance({E2E::Argument("LOCKED")}), 0);
        QTRY_VERIFY_WITH_TIMEOUT(E2E::DocumentWindow(QStringLiteral("locked.pdf")) != nullptr, 30000);
        // Opening alone would not prove the refusal; step 2 shows that the document took both
        // attempts.
        QCOMPARE(step, 2);
        QCOMPARE(errorShown, QStringLiteral("Incorrect password"));
        CPdfWidget* view = E2E::ViewOf(E2E::DocumentWindow(QStringLiteral("locked.pdf")));
        QString why;
        // A window with the right name could still be blank, so the page itself has to show on the
        // screen.
        QTRY_VERIFY2_WITH_TIMEOUT(E2E::ScreenShowsPage(view, 1, &why), qPrintable(why), 20000);
    }

    void damagedFileGetsAMessageAndOthersKeepWorking()
    {
        // Filled by the answerer while the wait below runs the event loop; a non-empty text is the
        // sign that the box appeared.
        QString message;
        E2E::BoxAnswerer answerer([&](QWidget* w) {
            auto* box = qobject_cast<OxMessageBox*>(w);
            if (!box)
                return false;
            if (auto* text = box->findChild<QLabel*>(QStringLiteral("box_text")))
                message = text->text();
            // OK is preferred and Cancel is the fallback for a box without a visible OK. The break
            // keeps it to one click, as the first may already close the box.
            for (const char* name : {"button_ok", "button_cancel"}) {
                if (QPushButton* b = VisibleButton(box, name)) {
                    QTest::mouseClick(b, Qt::LeftButton);
                    break;
                }
            }
            return true;
        });
        // Taken before the start, so the comparison holds however many documents the earlier slots
        // left open.
        const int before = E2E::DocumentWindows().size();
        QCOMPARE(E2E::StartSecondInstance({E2E::Argument("DAMAGED")}), 0);
        QTRY_VERIFY_WITH_TIMEOUT(!message.isEmpty(), 20000);
        QCOMPARE(E2E::DocumentWindow(QStringLiteral("damaged.pdf")), nullptr);
        QCOMPARE(E2E::DocumentWindows().size(), before);

        // The first tab is in the background now; its document still answers.
        MainBox* first = nullptr;
        for (MainBox* box : E2E::DocumentWindows()) {
            // The leading slash makes the whole file name match: "/tmp/first.pdf" fits,
            // "/tmp/notfirst.pdf" does not.
            if (box->GetDocumentFilePath().endsWith(QLatin1String("/first.pdf")))
                first = box;
        }
        QVERIFY(first);
        CPdfWidget* view = E2E::ViewOf(first);
        // Needs a first.pdf of at least two pages; reaching page 2 shows that the view still
        // reacts after the failed opening.
        view->GotoPage(2);
        QTRY_COMPARE(view->GetCurrentPage(), 2);
    }
};

// A suite picks this case by passing the same name to E2ERunner::Run, so the two strings must be
// changed together.
E2E_CASE("documents", DocumentsCase);

} // namespace

#include "case_documents.moc"
