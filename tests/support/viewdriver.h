#pragma once
// An offscreen overlay view with a page-sized scene, driven by mouse and key events given in
// scene coordinates, as a user would drive it.
#include "imageview.h"

#include <QGraphicsItem>
#include <QPointF>
#include <QString>

class ViewDriver
{
public:
    // A shown, active view of size (w, h) whose scene rectangle (0, 0, w, h) fills it.
    ViewDriver(int w = 400, int h = 300);
    // Drives a view someone else owns and shows.
    explicit ViewDriver(Graphics::ImageView* view);
    ~ViewDriver();

    Graphics::ImageView& view() { return *m_view; }
    QGraphicsScene* scene() { return m_view->scene(); }
    // Adds an item, selects and focuses it as the editing modules do.
    void addSelected(QGraphicsItem* item);

    void press(const QPointF& at, Qt::KeyboardModifiers mods = Qt::NoModifier);
    void move(const QPointF& at, Qt::KeyboardModifiers mods = Qt::NoModifier);
    void release(const QPointF& at, Qt::KeyboardModifiers mods = Qt::NoModifier);
    void doubleClick(const QPointF& at);
    // Moves without a button held.
    void hover(const QPointF& at);
    // Press, moves in steps, release.
    void drag(const QPointF& from, const QPointF& to, Qt::KeyboardModifiers mods = Qt::NoModifier);
    void click(const QPointF& at)
    {
        press(at);
        release(at);
    }

    void key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier);
    // A key that types text (any character, not only Latin-1).
    void type(const QString& text);

    QPoint toViewport(const QPointF& scenePoint) const;

private:
    void sendMove(const QPointF& at, Qt::MouseButtons buttons, Qt::KeyboardModifiers mods);

    Graphics::ImageView* m_view;
    bool m_owned = true;
};
