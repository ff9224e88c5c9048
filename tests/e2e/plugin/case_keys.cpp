// The keyboard as a user meets it: every key is sent to the main window as the X server delivers
// it, so it reaches whatever has the focus there. The view has the keys once the document shows and
// again after a message box closes; End and Home go to the ends of the document; the find bar opens
// with Ctrl+F, searches from the page in view, steps with Return, Shift+Return, F3 and Shift+F3, and
// closes with Escape; every current hit is on screen and clear of the floating page bar. The
// document's commands (undo, redo, save, print) reach it from the X keyboard wherever the keys are in
// the window: in a side page and after a page number typed into the page box. After a find, a page
// number typed into the page box and Go to Page the window is still the active one, so the next
// command works without the case asking for the activation again.

#include "e2ecase.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <cpdfcore.h>
#include <oxmessagebox.h>
#include <pagemanagemodule.h>
#include <pdfdocument.h>
#include <searchmodule.h>
#include <sidebar/attachmentpage.h>
#include <view/cpdfwidget.h>
#include <window/mainbox.h>
#include <window/searchpanel.h>

namespace {

class KeysCase : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        const QString file = QFileInfo(E2E::Argument("FILE")).fileName();
        QTRY_VERIFY_WITH_TIMEOUT((m_box = E2E::DocumentWindow(file)) != nullptr, 30000);
        m_view = E2E::ViewOf(m_box);
        QVERIFY(m_view);
        QTRY_COMPARE_WITH_TIMEOUT(m_view->GetPageCount(), 6, 20000);
        Activate();
    }

    void documentShownHasTheKeys()
    {
        QTRY_VERIFY2_WITH_TIMEOUT(ViewHasTheKeys(), qPrintable(FocusName()), 10000);
        QScrollBar* bar = m_view->verticalScrollBar();
        Key(Qt::Key_End);
        QTRY_VERIFY(bar->maximum() > 0 && bar->value() == bar->maximum());
        QCOMPARE(m_view->GetCurrentPage(), 6);
        Key(Qt::Key_Home);
        QTRY_COMPARE(bar->value(), 0);
        QCOMPARE(m_view->GetCurrentPage(), 1);
    }

    void keysComeBackAfterAMessageBox()
    {
        // A click on a tool button gives it the focus, and the button opens a message box.
        auto* print = m_box->findChild<QPushButton*>(QStringLiteral("button_print"));
        QVERIFY(print);
        bool answered = false;
        E2E::BoxAnswerer answerer([&](QWidget* w) {
            auto* dialog = qobject_cast<QDialog*>(w);
            if (!dialog || !dialog->isModal())
                return false;
            answered = true;
            dialog->reject();
            return true;
        });
        QTest::mouseClick(print, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(answered, 10000);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QTRY_VERIFY2(ViewHasTheKeys(), qPrintable(FocusName()));
        QScrollBar* bar = m_view->verticalScrollBar();
        Key(Qt::Key_End);
        QTRY_VERIFY(bar->value() == bar->maximum());
        Key(Qt::Key_Home);
        QTRY_COMPARE(bar->value(), 0);
    }

    void findBarKeys()
    {
        m_view->GotoPage(3);
        QTRY_COMPARE(m_view->GetCurrentPage(), 3);
        auto* panel = m_box->findChild<SearchPanel*>();
        QVERIFY(panel);
        // The bar's field is made when the bar first shows: the Find key makes it.
        QVERIFY(!panel->IsContentMade());
        QTRY_VERIFY(ViewHasTheKeys());
        Activate();
        QVERIFY(ViewHasTheKeys());
        Key(Qt::Key_F, Qt::ControlModifier);
        QTRY_VERIFY(panel->isVisible());
        auto* field = panel->findChild<QLineEdit*>();
        QVERIFY(field);
        QTRY_COMPARE(m_box->window()->focusWidget(), static_cast<QWidget*>(field));
        for (const char c : QByteArray("needle"))
            QTest::keyClick(m_box->window()->windowHandle(), c);
        QCOMPARE(field->text(), QStringLiteral("needle"));
        Key(Qt::Key_Return);
        // The search goes on from the page in view.
        SearchModule* search = m_view->GetPdfCore()->GetSearchModule();
        QTRY_VERIFY_WITH_TIMEOUT(!search->IsRunning() && search->GetResultCount() == 6, 30000);
        ExpectCurrentHit(3);
        Key(Qt::Key_Return, Qt::ShiftModifier);
        ExpectCurrentHit(2);
        Key(Qt::Key_Return, Qt::ShiftModifier);
        ExpectCurrentHit(1);
        Key(Qt::Key_Return);
        ExpectCurrentHit(2);
        Key(Qt::Key_F3);
        ExpectCurrentHit(3);
        Key(Qt::Key_F3);
        ExpectCurrentHit(4);
        Key(Qt::Key_F3, Qt::ShiftModifier);
        ExpectCurrentHit(3);

        // Escape in the field closes the bar, and the keys go back to the view.
        Key(Qt::Key_Escape);
        QTRY_VERIFY(!panel->isVisible());
        QVERIFY(search->GetSearchText().isEmpty());
        QTRY_VERIFY2(ViewHasTheKeys(), qPrintable(FocusName()));
        // F3 without a search opens the bar again.
        Key(Qt::Key_F3);
        QTRY_VERIFY(panel->isVisible());
        Key(Qt::Key_Escape);
        QTRY_VERIFY(!panel->isVisible());
    }

    void documentCommandsFromEveryPlace()
    {
        // Closes the find bar the previous step may have left open.
        m_box->UiForTest().searchPanel->hide();
        Activate();
        CPdfCore* core = m_view->GetPdfCore();
        QVERIFY(TurnFirstPage(false));
        QTRY_VERIFY(FirstPageTurned() && m_box->UiForTest().buttonSave->isEnabled());
        QString why;

        // The Attachments page, the keys on its tool row.
        QTest::mouseClick(m_box->UiForTest().buttonAttachment, Qt::LeftButton);
        AttachmentPage* page = m_box->UiForTest().GetAttachmentPage();
        QVERIFY(page);
        auto* add = page->findChild<QPushButton*>(QStringLiteral("attach_add"));
        QTRY_VERIFY(add && add->isVisible());
        add->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(add->hasFocus());
        QVERIFY2(E2E::XKeys({QStringLiteral("ctrl+z")}, &why), qPrintable(why));
        QTRY_VERIFY2(!FirstPageTurned(), qPrintable(QStringLiteral("Ctrl+Z did nothing; ") + FocusName()));
        QVERIFY2(E2E::XKeys({QStringLiteral("ctrl+y")}, &why), qPrintable(why));
        QTRY_VERIFY2(FirstPageTurned(), qPrintable(QStringLiteral("Ctrl+Y did nothing; ") + FocusName()));
        QVERIFY2(E2E::XKeys({QStringLiteral("ctrl+s")}, &why), qPrintable(why));
        QTRY_VERIFY2_WITH_TIMEOUT(!core->IsDirty(),
                                  qPrintable(QStringLiteral("Ctrl+S did nothing; ") + FocusName()), 10000);

        bool printAsked = false;
        {
            E2E::BoxAnswerer answerer([&](QWidget* w) {
                auto* dialog = qobject_cast<QDialog*>(w);
                if (!dialog || !dialog->isModal())
                    return false;
                printAsked = true;
                dialog->reject();
                return true;
            });
            QVERIFY2(E2E::XKeys({QStringLiteral("ctrl+p")}, &why), qPrintable(why));
            QTRY_VERIFY2_WITH_TIMEOUT(printAsked, "Ctrl+P did nothing", 10000);
            QTRY_VERIFY(!QApplication::activeModalWidget());
        }
        // A page number typed into the page box and sent with Return: Ctrl+Z is the document's.
        QVERIFY(TurnFirstPage(true));
        QTRY_VERIFY(!FirstPageTurned() && core->IsDirty());
        auto* box = m_box->UiForTest().pageEditor->findChild<QLineEdit*>(QStringLiteral("edit_page"));
        QVERIFY(box && box->isVisible());
        Activate();
        QTest::mouseClick(box, Qt::LeftButton);
        QTRY_VERIFY2(box->hasFocus(), qPrintable(FocusName()));
        QVERIFY2(E2E::XKeys({QStringLiteral("ctrl+a"), QStringLiteral("3"), QStringLiteral("Return")}, &why),
                 qPrintable(why));
        QTRY_COMPARE(m_view->GetCurrentPage(), 3);
        // The print box this step answered from code a moment ago may leave the program without an
        // active window some 200 ms after it closed (the window manager keeps the main window active
        // and focused); a user's click into the window brings the activation back. The jump itself
        // keeps the activation.
        Activate();
        QVERIFY2(E2E::XKeys({QStringLiteral("ctrl+z")}, &why), qPrintable(why));
        QTRY_VERIFY2(FirstPageTurned(), qPrintable(QStringLiteral("Ctrl+Z did nothing; ") + FocusName()));
    }

    // A user's find, a page number typed into the page box and Go to Page, all from the X keyboard
    // and pointer, then a document command at once: the window stays active through each, so its
    // shortcuts work without a click into the window. Nothing here asks for the activation again.
    void documentKeysAfterFindAndJumps()
    {
        m_box->UiForTest().searchPanel->hide();
        Activate();
        CPdfCore* core = m_view->GetPdfCore();
        const bool before = FirstPageTurned();
        QVERIFY(TurnFirstPage(false));
        QTRY_VERIFY(FirstPageTurned() != before);
        QString why;

        // Find: Ctrl+F, the word, Return to search, Return to step to the next page, Escape.
        auto* panel = m_box->findChild<SearchPanel*>();
        QVERIFY(panel);
        QVERIFY2(E2E::XKeys({QStringLiteral("ctrl+f")}, &why), qPrintable(why));
        QTRY_VERIFY2(panel->isVisible(), qPrintable(QStringLiteral("Ctrl+F did nothing; ") + FocusName()));
        auto* field = panel->findChild<QLineEdit*>();
        QVERIFY(field);
        QTRY_COMPARE(m_box->window()->focusWidget(), static_cast<QWidget*>(field));
        QStringList typed{QStringLiteral("ctrl+a")};
        for (const QChar c : QStringLiteral("needle"))
            typed << QString(c);
        QVERIFY2(E2E::XKeys(typed << QStringLiteral("Return"), &why), qPrintable(why));
        SearchModule* search = core->GetSearchModule();
        QTRY_VERIFY_WITH_TIMEOUT(
            !search->IsRunning() && search->GetResultCount() == 6 && search->GetCurrentIndex() >= 0, 30000);
        const int hit = search->GetCurrentIndex();
        QVERIFY2(E2E::XKeys({QStringLiteral("Return")}, &why), qPrintable(why));
        QTRY_COMPARE(search->GetCurrentIndex(), (hit + 1) % 6);
        QTRY_COMPARE(m_view->GetCurrentPage(), (hit + 1) % 6 + 1);
        QVERIFY2(E2E::XKeys({QStringLiteral("Escape")}, &why), qPrintable(why));
        QTRY_VERIFY(!panel->isVisible());
        QTRY_VERIFY2(ViewHasTheKeys(), qPrintable(FocusName()));
        QVERIFY2(E2E::XKeys({QStringLiteral("ctrl+z")}, &why), qPrintable(why));
        QTRY_VERIFY2(FirstPageTurned() == before,
                     qPrintable(QStringLiteral("Ctrl+Z after a find did nothing; ") + FocusName()));
        QVERIFY2(m_box->window()->isActiveWindow(),
                 qPrintable(QStringLiteral("after a find: ") + FocusName()));

        // The page box: a click into it, a number and Return.
        auto* box = m_box->UiForTest().pageEditor->findChild<QLineEdit*>(QStringLiteral("edit_page"));
        QVERIFY(box && box->isVisible());
        QVERIFY2(E2E::XClick(box->mapToGlobal(box->rect().center()), &why), qPrintable(why));
        QTRY_VERIFY2(box->hasFocus(), qPrintable(FocusName()));
        QVERIFY2(E2E::XKeys({QStringLiteral("ctrl+a"), QStringLiteral("5"), QStringLiteral("Return")}, &why),
                 qPrintable(why));
        QTRY_COMPARE(m_view->GetCurrentPage(), 5);
        QTRY_VERIFY2(ViewHasTheKeys(), qPrintable(FocusName()));
        QVERIFY2(E2E::XKeys({QStringLiteral("ctrl+y")}, &why), qPrintable(why));
        QTRY_VERIFY2(
            FirstPageTurned() != before,
            qPrintable(QStringLiteral("Ctrl+Y after a typed page number did nothing; ") + FocusName()));
        QVERIFY2(m_box->window()->isActiveWindow(),
                 qPrintable(QStringLiteral("after a typed page number: ") + FocusName()));

        // Go to Page: once the box has the keys, its number field, the number and Return.
        bool typedInBox = false;
        QString boxWhy;
        QElapsedTimer seen;
        {
            E2E::BoxAnswerer answerer([&](QWidget* w) {
                if (!w->inherits("GotoBox"))
                    return false;
                if (typedInBox || !w->isVisible())
                    return true;
                if (!w->isActiveWindow()) {
                    // A box that never gets the keys is closed, so the case ends and says why.
                    if (!seen.isValid())
                        seen.start();
                    if (seen.elapsed() < 10000)
                        return true;
                    boxWhy = QStringLiteral("the Go to Page box never became active; ") + FocusName();
                    typedInBox = true;
                    qobject_cast<QDialog*>(w)->reject();
                    return true;
                }
                typedInBox = true;
                auto* number = w->findChild<QLineEdit*>(QStringLiteral("edit_page"));
                QPointer<QWidget> shown(w);
                // The number field takes the focus on a click; the box's place on screen is the window
                // manager's, so the field gets the focus the click would give it.
                if (number)
                    number->setFocus(Qt::MouseFocusReason);
                if (!number || !QTest::qWaitFor([number] { return number->hasFocus(); }, 5000) ||
                    !E2E::XKeys({QStringLiteral("ctrl+a"), QStringLiteral("2"), QStringLiteral("Return")},
                                &boxWhy)) {
                    qobject_cast<QDialog*>(w)->reject();
                } else if (!QTest::qWaitFor([shown] { return !shown || !shown->isVisible(); }, 10000)) {
                    boxWhy =
                        QStringLiteral("the Go to Page box did not take the typed number; ") + FocusName();
                    qobject_cast<QDialog*>(w)->reject();
                }
                return true;
            });
            QTimer::singleShot(0, m_box, [this] { m_box->OnMainMenuTrigger(QStringLiteral("goto")); });
            QTRY_VERIFY_WITH_TIMEOUT(typedInBox, 10000);
            QTRY_VERIFY(!QApplication::activeModalWidget());
        }
        QVERIFY2(boxWhy.isEmpty(), qPrintable(boxWhy));
        QTRY_COMPARE(m_view->GetCurrentPage(), 2);
        QVERIFY2(E2E::XKeys({QStringLiteral("ctrl+z")}, &why), qPrintable(why));
        QTRY_VERIFY2(FirstPageTurned() == before,
                     qPrintable(QStringLiteral("Ctrl+Z after Go to Page did nothing; ") + FocusName()));
        // A window that loses the activation a moment after the jump loses the next command.
        QVERIFY2(E2E::XKeys({QStringLiteral("ctrl+y")}, &why), qPrintable(why));
        QTRY_VERIFY2(FirstPageTurned() != before,
                     qPrintable(QStringLiteral("Ctrl+Y after Go to Page did nothing; ") + FocusName()));
        QVERIFY2(m_box->window()->isActiveWindow(),
                 qPrintable(QStringLiteral("after Go to Page: ") + FocusName()));
    }

private:
    // The window's shortcuts work only in the active window: the case waits until the window
    // manager has made the main window active, and asks for it once more where a step may have left
    // the activation elsewhere.
    void Activate()
    {
        QWidget* top = m_box->window();
        top->activateWindow();
        QTRY_VERIFY_WITH_TIMEOUT(top->isActiveWindow(), 10000);
    }

    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // A modal box a step answered from code may leave the program without an active window some
        // 200 ms after it closed, while the window manager keeps the main window active and focused;
        // a user's click into the window brings the activation back.
        if (!m_box->window()->isActiveWindow())
            Activate();
        QTest::keyClick(m_box->window()->windowHandle(), key, modifiers);
    }

    // The document's commands are seen on its first page: whether it lies on its side, and a turn of it.
    bool FirstPageTurned() const
    {
        const PDFCORE_PAGE_SIZE size = m_view->GetPdfCore()->GetDocument()->GetPageSize(0);
        return size.width > size.height;
    }

    bool TurnFirstPage(bool back)
    {
        return m_view->GetPdfCore()->GetPageManageModule()->RotatePages(
            {{QStringLiteral("all"), false}, {QStringLiteral("page_index_list"), QVariantList{0}}}, back);
    }

    bool ViewHasTheKeys() const
    {
        QWidget* focus = m_box->window()->focusWidget();
        return focus && (focus == m_view || m_view->isAncestorOf(focus));
    }

    QString FocusName() const
    {
        QWidget* focus = m_box->window()->focusWidget();
        QWidget* active = QApplication::activeWindow();
        return (focus ? QStringLiteral("the keys go to %1 \"%2\"")
                            .arg(QLatin1String(focus->metaObject()->className()), focus->objectName())
                      : QStringLiteral("nothing has the focus")) +
               (active ? QStringLiteral(", the active window is %1 \"%2\"")
                             .arg(QLatin1String(active->metaObject()->className()), active->objectName())
                       : QStringLiteral(", no window of the program is active"));
    }

    // The current hit is the one on that page, its page is the current one, and the hit is on
    // screen, clear of the page bar.
    void ExpectCurrentHit(int page)
    {
        SearchModule* search = m_view->GetPdfCore()->GetSearchModule();
        QTRY_COMPARE(search->GetCurrentIndex(), page - 1);
        int hitPage = 0;
        QRectF hit;
        QVERIFY(search->GetCurrentResult(&hitPage, &hit));
        QCOMPARE(hitPage, page);
        QTRY_COMPARE(m_view->GetCurrentPage(), page);
        QWidget* viewport = m_view->viewport();
        const QRect shown = QRect(E2E::PagePointInViewport(m_view, page, hit.topLeft()),
                                  E2E::PagePointInViewport(m_view, page, hit.bottomRight()))
                                .normalized();
        QVERIFY2(viewport->rect().contains(shown), "the current hit is not in the view");
        auto* last = m_box->findChild<QPushButton*>(QStringLiteral("tool_bottom"));
        QVERIFY(last && last->isVisible());
        QWidget* pageBar = last->parentWidget();
        const QRect bar(viewport->mapFromGlobal(pageBar->mapToGlobal(QPoint(0, 0))), pageBar->size());
        QVERIFY2(!shown.intersects(bar),
                 qPrintable(QStringLiteral("the hit at y %1..%2 lies under the page bar at y %3..%4")
                                .arg(shown.top())
                                .arg(shown.bottom())
                                .arg(bar.top())
                                .arg(bar.bottom())));
    }

    MainBox* m_box = nullptr;
    CPdfWidget* m_view = nullptr;
};

E2E_CASE("keys", KeysCase);

} // namespace

#include "case_keys.moc"
