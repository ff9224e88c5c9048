/*
 * Scene points are mapped to viewport positions, and mouse events go to the viewport while keys go
 * to the view itself. Presses and releases use QTest, whereas every move is built by hand in one
 * place. A view created here is deleted with the driver, and a borrowed one is left to its owner.
 */
#include "viewdriver.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QMouseEvent>
#include <QtTest>

ViewDriver::ViewDriver(int w, int h) : m_view(new Graphics::ImageView)
{
    m_view->resize(w, h);
    m_view->setSceneRect(0, 0, w, h);
    m_view->show();
    QApplication::setActiveWindow(m_view);
    // A view that stays inactive only gives a warning, and the driver goes on with it.
    if (!QTest::qWaitForWindowActive(m_view))
        qWarning("the test view did not become active");
}

ViewDriver::ViewDriver(Graphics::ImageView* view) : m_view(view), m_owned(false) {}

ViewDriver::~ViewDriver()
{
    if (m_owned)
        delete m_view;
}

void ViewDriver::addSelected(QGraphicsItem* item)
{
    // The item joins the scene first because the scene holds the focus; without its selectable and
    // focusable flags the next two calls have no effect.
    scene()->addItem(item);
    item->setSelected(true);
    item->setFocus(Qt::OtherFocusReason);
}

QPoint ViewDriver::toViewport(const QPointF& scenePoint) const
{
    return m_view->mapFromScene(scenePoint);
}

void ViewDriver::press(const QPointF& at, Qt::KeyboardModifiers mods)
{
    QTest::mousePress(m_view->viewport(), Qt::LeftButton, mods, toViewport(at));
}

void ViewDriver::release(const QPointF& at, Qt::KeyboardModifiers mods)
{
    QTest::mouseRelease(m_view->viewport(), Qt::LeftButton, mods, toViewport(at));
}

void ViewDriver::doubleClick(const QPointF& at)
{
    // What a platform delivers: press, release, double click, release.
    QTest::mousePress(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, toViewport(at));
    QTest::mouseRelease(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, toViewport(at));
    QTest::mouseDClick(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, toViewport(at));
    QTest::mouseRelease(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, toViewport(at));
}

void ViewDriver::sendMove(const QPointF& at, Qt::MouseButtons buttons, Qt::KeyboardModifiers mods)
{
    // QTest's mouseMove carries no buttons; a drag needs them.
    const QPoint local = toViewport(at);
    // The first button argument is the one that caused the event, which a move does not have; the
    // held ones follow.
    QMouseEvent event(QEvent::MouseMove, local, m_view->viewport()->mapToGlobal(local), Qt::NoButton, buttons,
                      mods);
    QApplication::sendEvent(m_view->viewport(), &event);
}

void ViewDriver::move(const QPointF& at, Qt::KeyboardModifiers mods)
{
    sendMove(at, Qt::LeftButton, mods);
}

void ViewDriver::hover(const QPointF& at)
{
    sendMove(at, Qt::NoButton, Qt::NoModifier);
}

void ViewDriver::drag(const QPointF& from, const QPointF& to, Qt::KeyboardModifiers mods)
{
    press(from, mods);
    const int steps = 6;
    // Starts at 1 because the press already stands at from: a drag from x = 0 to 60 moves to 10,
    // 20 and on to 60, so the last move lands on the release point.
    for (int i = 1; i <= steps; ++i)
        move(from + (to - from) * (double(i) / steps), mods);
    release(to, mods);
}

void ViewDriver::key(Qt::Key key, Qt::KeyboardModifiers mods)
{
    QTest::keyClick(m_view, key, mods);
}

void ViewDriver::type(const QString& text)
{
    QTest::sendKeyEvent(QTest::Click, m_view, Qt::Key_unknown, text, Qt::NoModifier);
}
