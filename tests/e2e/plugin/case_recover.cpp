// Recovery in the program: a document is edited (a note and a page turned), then the program is
// killed, terminated or closed normally (see tests/e2e/e2e_recover.cpp); at the next start the
// offer of what was left is answered, and the restored document shows both edits as unsaved changes.

#include "e2ecase.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <commentmodule.h>
#include <cpdfcore.h>
#include <documentrecovery.h>
#include <oxmessagebox.h>
#include <pagemanagemodule.h>
#include <pdfdocument.h>
#include <view/cpdfwidget.h>
#include <window/mainbox.h>

#include <csignal>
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

class RecoverEditCase : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { m_file = QFileInfo(E2E::Argument("FILE")).fileName(); }

    // Edits the document, then ends the program as MODE says: "kill" (SIGKILL once the copy is
    // written), "term" (SIGTERM before any copy is due) or "close" (the tab closed, "Don't Save").
    void editThenEnd()
    {
        const QString mode = E2E::Argument("MODE");
        if (mode == QLatin1String("term"))
            DocumentRecovery::SetTimingForTest(20, 600000, 600000);
        else
            DocumentRecovery::SetTimingForTest(20, 100, 1000);
        QVERIFY(WaitForDocument());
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
    MainBox* m_box = nullptr;
    CPdfWidget* m_view = nullptr;
};

class RecoverOfferCase : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { m_file = QFileInfo(E2E::Argument("FILE")).fileName(); }

    // Answers the offer at start with ANSWER ("Restore" or "Discard").
    void answerTheOffer()
    {
        const QString answer = E2E::Argument("ANSWER");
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
        QVERIFY2(files.contains(m_file), qPrintable(files));
        if (answer == QLatin1String("Discard")) {
            QVERIFY(DocumentRecovery::LeftEntries().isEmpty());
            QCOMPARE(E2E::DocumentWindow(m_file), nullptr);
            return;
        }
        QVERIFY(WaitForDocument());
        CPdfCore* core = m_view->GetPdfCore();
        PdfDocument* document = core->GetDocument();
        QVERIFY(core->IsDirty());
        auto* save = m_box->findChild<QPushButton*>(QStringLiteral("button_save"));
        QVERIFY(save);
        QTRY_VERIFY(save->isEnabled());
        QCOMPARE(m_box->window()->windowTitle().isEmpty(), false);
        int notes = 0;
        for (const PDFCORE_COMMENT_INFO& info : document->GetCommentInfoList(0))
            notes += info.type == PDFCORE_COMMENT_STICKY_NOTE;
        QCOMPARE(notes, 1);
        QCOMPARE(document->GetPageSize(0).width, 792.0f);
        // The copy stays until the document is saved or closed.
        QCOMPARE(DocumentRecovery::LeftEntries().size(), 1);
        QString why;
        QTRY_VERIFY2_WITH_TIMEOUT(E2E::ScreenShowsPage(m_view, 1, &why), qPrintable(why), 20000);
        QTest::mouseClick(save, Qt::LeftButton);
        QTRY_VERIFY(!core->IsDirty());
        QTRY_VERIFY(DocumentRecovery::LeftEntries().isEmpty());
    }

private:
    bool WaitForDocument() { return FindDocument(m_file, &m_box, &m_view); }

    QString m_file;
    MainBox* m_box = nullptr;
    CPdfWidget* m_view = nullptr;
};

E2E_CASE("recover_edit", RecoverEditCase);
E2E_CASE("recover_offer", RecoverOfferCase);

} // namespace

#include "case_recover.moc"
