// The keyboard as a user meets it: every key is sent to the main window as the X server delivers
// it, so it reaches whatever has the focus there. The view has the keys once the document shows and
// again after a message box closes; End and Home go to the ends of the document; the find bar opens
// with Ctrl+F, searches from the page in view, steps with Return, Shift+Return, F3 and Shift+F3, and
// closes with Escape; every current hit is on screen and clear of the floating page bar.

#include "e2ecase.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QWindow>
#include <QtTest>

#include <cpdfcore.h>
#include <oxmessagebox.h>
#include <searchmodule.h>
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
        auto* field = panel ? panel->findChild<QLineEdit*>() : nullptr;
        QVERIFY(field);
        QTRY_VERIFY(ViewHasTheKeys());
        Activate();
        QVERIFY(ViewHasTheKeys());
        Key(Qt::Key_F, Qt::ControlModifier);
        QTRY_VERIFY(panel->isVisible());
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

private:
    // The private X server runs no window manager: the case activates the main window itself, as a
    // window manager does when a window opens or a dialog over it closes. The window's shortcuts
    // work only in the active window.
    void Activate()
    {
        QWidget* top = m_box->window();
        top->activateWindow();
        QTRY_VERIFY_WITH_TIMEOUT(top->isActiveWindow(), 10000);
    }

    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(m_box->window()->windowHandle(), key, modifiers);
    }

    bool ViewHasTheKeys() const
    {
        QWidget* focus = m_box->window()->focusWidget();
        return focus && (focus == m_view || m_view->isAncestorOf(focus));
    }

    QString FocusName() const
    {
        QWidget* focus = m_box->window()->focusWidget();
        return focus ? QStringLiteral("the keys go to %1 \"%2\"")
                           .arg(QLatin1String(focus->metaObject()->className()), focus->objectName())
                     : QStringLiteral("nothing has the focus");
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
