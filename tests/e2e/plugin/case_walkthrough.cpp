// A user's walk through the program for looking at it, not a check: open a document, find a word
// and step its hits, full-screen read mode and back with Escape, the zoom menu, the Page tab, then
// close with an unsaved highlight. A screenshot of the whole screen is saved after each step into
// the folder KORVAN_E2E_SHOTS. Run by hand:
//   KORVAN_TEST_PLUGIN=build/bin/korvan_e2e.so KORVAN_E2E_CASE=walkthrough KORVAN_E2E_FILE=<pdf> \
//   KORVAN_E2E_SHOTS=<folder> xvfb-run -a -s "-screen 0 1600x1000x24" build/bin/Korvan <pdf>

#include "e2ecase.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include <view/cpdfwidget.h>
#include <window/mainbox.h>

namespace {

// Walks one document window through a fixed sequence of user actions and saves a picture of the
// screen after each. QtTest runs the slots in the order they are declared, after initTestCase has
// filled the window, view and folder members they share; if that slot fails, the others are
// skipped. Each step starts from the window as the previous one left it, and the last one closes
// it, so a new step belongs before that one.
class WalkthroughCase : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        m_shots = E2E::Argument("SHOTS");
        // Saving an image does not create folders, so the whole path has to exist before the first
        // shot.
        QDir().mkpath(m_shots);
        m_file = QFileInfo(E2E::Argument("FILE")).fileName();
        // The condition is evaluated again on each try, so m_box ends up holding the window that
        // made it true.
        QTRY_VERIFY_WITH_TIMEOUT((m_box = E2E::DocumentWindow(m_file)) != nullptr, 30000);
        m_view = E2E::ViewOf(m_box);
        QVERIFY(m_view);
        Shot("01-open");
    }

    void findAndStep()
    {
        int page = 0;
        QRectF hit;
        QVERIFY(E2E::FindHit(m_box, QStringLiteral("template"), 0, &page, &hit));
        Shot("02-find-first");
        // Hit indexes start at 0, so 3 is the fourth hit and the document needs at least four.
        QVERIFY(E2E::FindHit(m_box, QStringLiteral("template"), 3, &page, &hit));
        Shot("03-find-fourth");
    }

    void readModeAndBack()
    {
        m_box->EnableFullScreenReadMode(true);
        QTRY_VERIFY(m_box->window()->isFullScreen());
        QTest::qWait(300);
        Shot("04-read-mode");
        QTest::keyClick(m_box, Qt::Key_Escape);
        QTRY_VERIFY(!m_box->window()->isFullScreen());
        QTest::qWait(300);
        Shot("05-after-escape");
    }

    void zoomMenu()
    {
        auto* scale = m_box->findChild<QPushButton*>(QStringLiteral("tool_scale"));
        QVERIFY(scale);
        // Armed before the click, because a menu that runs its own event loop would hold
        // mouseClick until it closes. If the click returns at once, the 1200 ms wait below still
        // lets this 800 ms timer fire.
        QTimer::singleShot(800, this, [this] {
            Shot("06-zoom-menu");
            if (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
        });
        QTest::mouseClick(scale, Qt::LeftButton);
        QTest::qWait(1200);
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    }

    void pageTab()
    {
        QAbstractButton* pageTab = nullptr;
        QAbstractButton* viewTab = nullptr;
        for (QAbstractButton* button : m_box->findChildren<QAbstractButton*>()) {
            if (button->parentWidget() && button->parentWidget()->inherits("CFlatTabWidget")) {
                if (button->text() == QLatin1String("Page"))
                    pageTab = button;
                else if (button->text() == QLatin1String("View"))
                    viewTab = button;
            }
        }
        QVERIFY(pageTab && viewTab);
        QTest::mouseClick(pageTab, Qt::LeftButton);
        QTest::qWait(500);
        Shot("07-page-tab");
        QTest::mouseClick(viewTab, Qt::LeftButton);
    }

    void closeWithUnsavedHighlight()
    {
        m_view->SetCommentTool(8); // highlight
        const QRect r = m_view->viewport()->rect();
        // A level stroke across the middle third: in a 900x600 viewport it runs from (300,200) to
        // (600,200).
        E2E::DragInViewport(m_view, QPoint(r.width() / 3, r.height() / 3),
                            QPoint(r.width() * 2 / 3, r.height() / 3));
        m_view->SetCommentTool(0);
        QTest::qWait(500);
        Shot("08-highlight");
        bool shot = false;
        // Has to exist before close(), which may not return while a question box is open.
        E2E::BoxAnswerer answerer([&](QWidget* w) {
            if (!w->inherits("QDialog") && !w->inherits("OxMessageBox"))
                return false;
            // Set before the wait, since qWait runs the event loop and a nested call must not take
            // the shot again.
            if (!shot) {
                shot = true;
                QTest::qWait(300);
                Shot("09-close-question");
            }
            w->close();
            return true;
        });
        m_box->window()->close();
        QTRY_VERIFY_WITH_TIMEOUT(shot, 10000);
        QTest::qWait(500);
        Shot("10-after-question");
    }

private:
    void Shot(const char* name)
    {
        // Lets pending repaints run before the screen is read.
        QApplication::processEvents();
        QScreen* screen = QGuiApplication::primaryScreen();
        screen->grabWindow(0).save(m_shots + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
    }

    QString m_shots;
    QString m_file;
    MainBox* m_box = nullptr;
    CPdfWidget* m_view = nullptr;
};

E2E_CASE("walkthrough", WalkthroughCase);

} // namespace

#include "case_walkthrough.moc"
