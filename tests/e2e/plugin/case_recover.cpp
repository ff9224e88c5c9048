// Recovery in the program: a document is edited (a note and a page turned), then the program is
// killed, terminated or closed normally (see tests/e2e/e2e_recover.cpp); at the next start the
// offer of what was left is answered, and the restored document shows both edits as unsaved changes.

#include "e2ecase.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <cfilechooser.h>
#include <commentmodule.h>
#include <cpdfcore.h>
#include <dialog/pswbox.h>
#include <documentrecovery.h>
#include <oxmessagebox.h>
#include <pagemanagemodule.h>
#include <pdfdocument.h>
#include <view/cpdfwidget.h>
#include <window/mainbox.h>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Clicks the visible button of the box whose text is label; false when it has none.
bool ClickButton(QWidget* box, const QString& label)
{
    for (QPushButton* button : box->findChildren<QPushButton*>()) {
        if (button->isVisible() && button->text() == label) {
            QTest::mouseClick(button, Qt::LeftButton);
            return true;
        }
    }
    return false;
}

// The document window of the case's file once it shows, with its view.
bool FindDocument(const QString& file, MainBox** box, CPdfWidget** view)
{
    if (!QTest::qWaitFor([&] { return (*box = E2E::DocumentWindow(file)) != nullptr; }, 30000))
        return false;
    *view = E2E::ViewOf(*box);
    return *view != nullptr;
}

// The window of a blank document (a new one, or one restored as new) once it shows, with its view.
bool FindBlankDocument(MainBox** box, CPdfWidget** view)
{
    const bool found = QTest::qWaitFor(
        [&] {
            for (MainBox* candidate : E2E::DocumentWindows()) {
                CPdfWidget* shown = E2E::ViewOf(candidate);
                if (candidate->isVisible() && shown && shown->ArePagesShown() && shown->GetPdfCore() &&
                    shown->GetPdfCore()->HasTempFile()) {
                    *box = candidate;
                    *view = shown;
                    return true;
                }
            }
            return false;
        },
        30000);
    return found;
}

// Whether the document's recovery copy (opened with the password given) holds the case's note on
// its first page (and, with turned, that page turned).
bool CopyHoldsTheNote(const QString& password, bool turned = false)
{
    const QList<DocumentRecovery::Entry> entries = DocumentRecovery::LeftEntries();
    PdfDocument copy(true);
    if (entries.size() != 1 || copy.LoadFile(QFile::encodeName(entries.first().copyPath).constData(),
                                             password.toUtf8().constData()) != 0)
        return false;
    int notes = 0;
    for (const PDFCORE_COMMENT_INFO& info : copy.GetCommentInfoList(0))
        notes += info.type == PDFCORE_COMMENT_STICKY_NOTE;
    if (notes != 1)
        return false;
    // The first page turned too, where asked: a copy may be written between the two edits.
    if (turned) {
        const auto size = copy.GetPageSize(0);
        return size.width > size.height;
    }
    return true;
}

class RecoverEditCase : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        m_file = QFileInfo(E2E::Argument("FILE")).fileName();
        m_password = E2E::Argument("PASSWORD");
    }

    // Edits the document, then ends the program as MODE says: "kill" (SIGKILL once the copy is
    // written), "term" (SIGTERM before any copy is due) or "close" (the tab closed, "Don't Save");
    // "hold" writes the file HELD once the copy is written, then waits for the file RELEASE to
    // appear (another program started meanwhile) and kills the program as "kill" does;
    // "blank" makes a blank document to edit (protected first by the open password PASSWORD when
    // one is given) and then kills the program as "kill" does.
    void editThenEnd()
    {
        QString mode = E2E::Argument("MODE");
        if (mode == QLatin1String("term"))
            DocumentRecovery::SetTimingForTest(20, 600000, 600000);
        else
            DocumentRecovery::SetTimingForTest(20, 100, 1000);
        const bool blank = mode == QLatin1String("blank");
        if (blank) {
            QWidget* main = E2E::TopLevel("MainView");
            QVERIFY(main && QMetaObject::invokeMethod(main, "SlotCreateBlankPDF"));
            QVERIFY(FindBlankDocument(&m_box, &m_view));
            mode = QStringLiteral("kill");
            if (!m_password.isEmpty())
                QCOMPARE(m_view->GetPdfCore()->Encrypt(-4, QString(), m_password), 0);
        } else {
            QVERIFY(WaitForDocument());
        }
        CPdfCore* core = m_view->GetPdfCore();
        QVERIFY(core->GetCommentModule()->AddNoteComment(1, 200, 200));
        QVERIFY(core->GetPageManageModule()->RotatePages(
            {{QStringLiteral("page_index_list"), QVariantList{0}}}, false));
        QTRY_VERIFY(core->IsDirty());

        if (mode == QLatin1String("term")) {
            QVERIFY(!core->GetRecovery()->HasCopy());
            ::kill(::getpid(), SIGTERM);
            // The program writes the copy on its next turn and ends when this case returns.
            QTRY_COMPARE(DocumentRecovery::LeftEntries().size(), 1);
            return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(core->GetRecovery()->HasCopy(), 20000);
        QCOMPARE(DocumentRecovery::LeftEntries().size(), 1);
        if (mode == QLatin1String("hold")) {
            QFile held(E2E::Argument("HELD"));
            QVERIFY(held.open(QIODevice::WriteOnly));
            held.close();
            QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(E2E::Argument("RELEASE")), 100000);
            // The other program left this one's copy alone.
            QCOMPARE(DocumentRecovery::LeftEntries().size(), 1);
            QVERIFY(CopyHoldsTheNote(QString()));
            mode = QStringLiteral("kill");
        }
        // A blank document is changed from its making on, so its first copy may come before these
        // edits: the program is ended once a copy holds both of them.
        if (blank)
            QTRY_VERIFY_WITH_TIMEOUT(CopyHoldsTheNote(m_password, true), 20000);
        if (mode == QLatin1String("kill")) {
            ::kill(::getpid(), SIGKILL);
            QFAIL("still running after SIGKILL");
        }
        bool asked = false;
        E2E::BoxAnswerer answerer([&](QWidget* w) {
            auto* box = qobject_cast<OxMessageBox*>(w);
            if (!box || !ClickButton(box, QStringLiteral("Don't Save")))
                return false;
            asked = true;
            return true;
        });
        QWidget* main = E2E::TopLevel("MainView");
        QVERIFY(main && QMetaObject::invokeMethod(main, "SlotCloseTab", Q_ARG(int, 0)));
        QTRY_VERIFY_WITH_TIMEOUT(E2E::DocumentWindow(m_file) == nullptr, 20000);
        QVERIFY(asked);
        QTRY_VERIFY(DocumentRecovery::LeftEntries().isEmpty());
    }

private:
    bool WaitForDocument() { return FindDocument(m_file, &m_box, &m_view); }

    QString m_file;
    QString m_password;
    MainBox* m_box = nullptr;
    CPdfWidget* m_view = nullptr;
};

class RecoverOfferCase : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { m_file = QFileInfo(E2E::Argument("FILE")).fileName(); }

    // Answers the offer at start with ANSWER ("Restore" or "Discard"); with BLANK set the copy is
    // a blank document's, which comes back as a new document and is then closed without saving.
    // With PASSWORD set the copy is protected: the password prompt that follows Restore is given a
    // wrong password first, then PASSWORD. With CHANGED set another program changed the file after
    // the copy was made: Save asks first (answered "Cancel", then "Replace" at the second Save).
    // With SAVEAS set the file was moved away: the restore says so, the document comes back as a
    // new one, and Save asks for a place (answered SAVEAS).
    void answerTheOffer()
    {
        const QString answer = E2E::Argument("ANSWER");
        const QString saveAs = E2E::Argument("SAVEAS");
        const bool changed = !E2E::Argument("CHANGED").isEmpty();
        const bool blank = !E2E::Argument("BLANK").isEmpty() || !saveAs.isEmpty();
        const QString password = E2E::Argument("PASSWORD");
        // What the restore and the saves tell, with their answers; the offer goes to the answerer.
        QStringList told;
        OxMessageBox::SetPresetAnswer([&](OxMessageBox* box) {
            auto* text = box->findChild<QLabel*>(QStringLiteral("box_text"));
            const QString said = text ? text->text() : QString();
            if (said.contains(QLatin1String("was moved or deleted"))) {
                told << said;
                return 3;
            }
            if (said.startsWith(QLatin1String("Another program has"))) {
                told << said;
                return told.size() == 1 ? 1 : 3; // "Cancel" first, then "Replace"
            }
            return box->exec();
        });
        struct PresetGone
        {
            ~PresetGone()
            {
                OxMessageBox::SetPresetAnswer(nullptr);
                CFileChooser::SetPresetAnswer(nullptr);
            }
        } presetGone;
        QStringList asked;
        CFileChooser::SetPresetAnswer([&](const QString&, const QString& proposed) {
            asked << proposed;
            return saveAs;
        });
        QStringList typed;
        E2E::BoxAnswerer passwords([&](QWidget* w) {
            auto* box = qobject_cast<PswBox*>(w);
            if (!box || password.isEmpty())
                return false;
            typed << QStringLiteral("wrong");
            if (!box->ConfirmForTest(typed.last())) {
                typed << password;
                box->ConfirmForTest(password);
            }
            return true;
        });
        QString offered;
        QString files;
        E2E::BoxAnswerer answerer([&](QWidget* w) {
            auto* box = qobject_cast<OxMessageBox*>(w);
            auto* text = box ? box->findChild<QLabel*>(QStringLiteral("box_text")) : nullptr;
            if (!text || !text->text().contains(QLatin1String("unsaved changes")))
                return false;
            offered = text->text();
            if (auto* tip = box->findChild<QLabel*>(QStringLiteral("label_tip")))
                files = tip->text();
            return ClickButton(box, answer);
        });
        QTRY_VERIFY_WITH_TIMEOUT(!offered.isEmpty(), 20000);
        QCOMPARE(offered, QStringLiteral("Korvan was closed with unsaved changes in one document."));
        QVERIFY2(files.contains(blank && saveAs.isEmpty() ? QStringLiteral("(new document)") : m_file),
                 qPrintable(files));
        if (answer == QLatin1String("Discard")) {
            QVERIFY(DocumentRecovery::LeftEntries().isEmpty());
            QCOMPARE(E2E::DocumentWindow(m_file), nullptr);
            return;
        }
        QVERIFY(blank ? FindBlankDocument(&m_box, &m_view) : WaitForDocument());
        CPdfCore* core = m_view->GetPdfCore();
        PdfDocument* document = core->GetDocument();
        QVERIFY(core->IsDirty());
        if (!password.isEmpty()) {
            QCOMPARE(typed, QStringList({QStringLiteral("wrong"), password}));
            QCOMPARE(core->GetOpenPassword(), password);
        }
        auto* save = m_box->findChild<QPushButton*>(QStringLiteral("button_save"));
        QVERIFY(save);
        QTRY_VERIFY(save->isEnabled());
        QCOMPARE(m_box->window()->windowTitle().isEmpty(), false);
        int notes = 0;
        for (const PDFCORE_COMMENT_INFO& info : document->GetCommentInfoList(0))
            notes += info.type == PDFCORE_COMMENT_STICKY_NOTE;
        QCOMPARE(notes, 1);
        // The first page turned: a blank page is as tall as the settings make it.
        const PDFCORE_PAGE_SIZE size = document->GetPageSize(0);
        if (blank)
            QVERIFY2(size.width > size.height, qPrintable(QString::number(size.width)));
        else
            QCOMPARE(size.width, 792.0f);
        // The copy stays until the document is saved or closed.
        QCOMPARE(DocumentRecovery::LeftEntries().size(), 1);
        QString why;
        QTRY_VERIFY2_WITH_TIMEOUT(E2E::ScreenShowsPage(m_view, 1, &why), qPrintable(why), 20000);
        if (!saveAs.isEmpty()) {
            // Told once that the file is gone and the changes came back as a new document.
            QCOMPARE(told.size(), 1);
            QVERIFY2(told.first().contains(m_file), qPrintable(told.first()));
            QVERIFY(core->HasTempFile());
            QTest::mouseClick(save, Qt::LeftButton);
            QTRY_VERIFY(!core->IsDirty());
            QCOMPARE(asked.size(), 1);
            QCOMPARE(core->GetFilePath(), saveAs);
            QTRY_VERIFY(DocumentRecovery::LeftEntries().isEmpty());
            return;
        }
        if (blank) {
            // Saving would ask for a name: closed with "Don't Save", it leaves nothing.
            E2E::BoxAnswerer closer([&](QWidget* w) {
                auto* box = qobject_cast<OxMessageBox*>(w);
                return box && ClickButton(box, QStringLiteral("Don't Save"));
            });
            QWidget* main = E2E::TopLevel("MainView");
            QVERIFY(main && QMetaObject::invokeMethod(main, "SlotCloseTab", Q_ARG(int, 0)));
            QTRY_VERIFY(DocumentRecovery::LeftEntries().isEmpty());
            return;
        }
        QCOMPARE(told, QStringList());
        if (changed) {
            // The other program's version is not replaced without a question; "Cancel" keeps it.
            QTest::mouseClick(save, Qt::LeftButton);
            QTRY_COMPARE(told.size(), 1);
            QVERIFY2(told.first().contains(m_file), qPrintable(told.first()));
            QVERIFY(core->IsDirty());
        }
        QTest::mouseClick(save, Qt::LeftButton);
        QTRY_VERIFY(!core->IsDirty());
        QCOMPARE(told.size(), changed ? 2 : 0);
        QTRY_VERIFY(DocumentRecovery::LeftEntries().isEmpty());
    }

private:
    bool WaitForDocument() { return FindDocument(m_file, &m_box, &m_view); }

    QString m_file;
    MainBox* m_box = nullptr;
    CPdfWidget* m_view = nullptr;
};

// The private copies the program reads its documents from: the file opened at start (pre-read on a
// thread of its own before the program knows much else) has its copy in the cache folder like any
// other, never in the system's temporary folder.
class RecoverCopiesCase : public QObject
{
    Q_OBJECT
private slots:
    void copiesLieInTheCacheFolder()
    {
        const QString file = QFileInfo(E2E::Argument("FILE")).fileName();
        QVERIFY(QTest::qWaitFor([&] { return E2E::DocumentWindow(file) != nullptr; }, 30000));
        // A private copy has no name: "#<inode> (deleted)" in its folder, or a removed ".copy-" file;
        // it has the file's size. (Other files are written unnamed too before they get their name,
        // such as the recent files' thumbnails, which may be on their way at the moment.)
        const QRegularExpression unnamed(QStringLiteral("/(#\\d+|\\.copy-\\w+) \\(deleted\\)$"));
        const qint64 size = QFileInfo(E2E::Argument("FILE")).size();
        const QString cache = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                              QStringLiteral("/cache/copies/");
        QStringList copies;
        QStringList open;
        const auto findCopies = [&] {
            copies.clear();
            open.clear();
            for (const QString& fd :
                 QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::AllEntries | QDir::System)) {
                const QString target = QFile::symLinkTarget(QStringLiteral("/proc/self/fd/") + fd);
                open << target;
                struct stat info = {};
                if (unnamed.match(target).hasMatch() && ::fstat(fd.toInt(), &info) == 0 &&
                    info.st_size == size)
                    copies << target;
            }
            return !copies.isEmpty();
        };
        // The copy is filled once the window has settled on the first page.
        QTest::qWaitFor(findCopies, 30000);
        QVERIFY2(!copies.isEmpty(),
                 qPrintable(QStringLiteral("no private copy is open: ") + open.join(QLatin1Char(' '))));
        for (const QString& copy : copies)
            QVERIFY2(copy.startsWith(cache), qPrintable(copy + QStringLiteral(" is not in ") + cache));
    }
};

// A program started while another one that shares its data folder runs with unsaved changes:
// nothing is offered, and the other's copy stays.
class RecoverNoneCase : public QObject
{
    Q_OBJECT
private slots:
    void nothingOffered()
    {
        QWidget* main = E2E::TopLevel("MainView");
        QVERIFY(main);
        QTRY_VERIFY_WITH_TIMEOUT(main->property("recoveryOffered").isValid(), 20000);
        QCOMPARE(main->property("recoveryOffered").toInt(), 0);
        QCOMPARE(DocumentRecovery::LeftEntries().size(), 1);
        QVERIFY(DocumentRecovery::OrphanedEntries().isEmpty());
    }
};

// Two copies left: GOOD's restores, DAMAGED's cannot be read back. Each is answered on its own
// ("Choose Each", then "Restore" for both): GOOD's document opens with its changes, DAMAGED's
// failure names its document and is answered "Discard", which removes that copy for good.
class RecoverEachCase : public QObject
{
    Q_OBJECT
private slots:
    void eachOnItsOwn()
    {
        const QString good = E2E::Argument("GOOD");
        const QString damaged = E2E::Argument("DAMAGED");
        QStringList told;
        OxMessageBox::SetPresetAnswer([&](OxMessageBox* box) {
            auto* text = box->findChild<QLabel*>(QStringLiteral("box_text"));
            auto* tip = box->findChild<QLabel*>(QStringLiteral("label_tip"));
            told << (text ? text->text() : QString()) + QLatin1Char('|') + (tip ? tip->text() : QString());
            if (told.size() == 1)
                return 2; // "Choose Each"
            if (told.last().startsWith(QLatin1String("The unsaved changes of")))
                return 1; // "Discard"
            return 3;     // "Restore"
        });
        struct PresetGone
        {
            ~PresetGone() { OxMessageBox::SetPresetAnswer(nullptr); }
        } presetGone;
        MainBox* box = nullptr;
        CPdfWidget* view = nullptr;
        QVERIFY(FindDocument(QFileInfo(good).fileName(), &box, &view));
        QTRY_COMPARE(told.size(), 4);
        QVERIFY2(told[0].startsWith(QLatin1String("Korvan was closed with unsaved changes in 2 documents.")),
                 qPrintable(told[0]));
        // Each document asked about by its name; the damaged copy's failure names its document.
        QStringList asked;
        QStringList failed;
        for (const QString& text : told.mid(1)) {
            if (text.startsWith(QLatin1String("Restore the unsaved changes of this document?|")))
                asked << text.section(QLatin1Char('|'), 1);
            else
                failed << text;
        }
        asked.sort();
        QStringList both{good, damaged};
        both.sort();
        QCOMPARE(asked, both);
        QCOMPARE(failed.size(), 1);
        QVERIFY2(failed.first().startsWith(
                     QStringLiteral("The unsaved changes of \"%1\" could not be restored.|").arg(damaged)),
                 qPrintable(failed.first()));
        QVERIFY(view->GetPdfCore()->IsDirty());
        QCOMPARE(view->GetPdfCore()->GetDocument()->GetPageCount(), 3);
        // The damaged copy is gone; the restored one goes on as this program's.
        const QList<DocumentRecovery::Entry> left = DocumentRecovery::LeftEntries();
        QCOMPARE(left.size(), 1);
        QCOMPARE(left.first().originalPath, good);
        QVERIFY(DocumentRecovery::OrphanedEntries().isEmpty());
    }
};

E2E_CASE("recover_edit", RecoverEditCase);
E2E_CASE("recover_each", RecoverEachCase);
E2E_CASE("recover_none", RecoverNoneCase);
E2E_CASE("recover_copies", RecoverCopiesCase);
E2E_CASE("recover_offer", RecoverOfferCase);

} // namespace

#include "case_recover.moc"
