/*
 * Forwards the skin's properties to the delegate that paints the cards, so the view itself holds
 * no colour or folder. One macro writes each getter and setter pair, and they all go through the
 * pointer that SetSideDelegate stores. A derived view therefore has to set its delegate before the
 * style sheet is applied, or those values are lost.
 */
#include "csidelistview.h"

#include "csidelistdelegate.h"

CSideListView::CSideListView(QWidget* parent) : QListView(parent)
{
    setViewMode(QListView::ListMode);
    setResizeMode(QListView::Adjust);
    setSpacing(4);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUpdatesEnabled(true);
    setMouseTracking(true);
}

CSideListView::~CSideListView() = default;

void CSideListView::SetSideDelegate(CSideListDelegate* delegate)
{
    m_delegate = delegate;
    // setItemDelegate takes no ownership, so the delegate has to be kept alive by its parent or by
    // the derived view.
    setItemDelegate(delegate);
}

// A setter repaints the viewport itself because the delegate only stores the value and tells
// nobody.
#define KV_SIDE_PROPERTY(Type, getter, setter)                                                               \
    Type CSideListView::getter() const                                                                       \
    {                                                                                                        \
        return m_delegate ? m_delegate->getter() : Type();                                                   \
    }                                                                                                        \
    void CSideListView::setter(const Type& value)                                                            \
    {                                                                                                        \
        if (m_delegate) {                                                                                    \
            m_delegate->setter(value);                                                                       \
            viewport()->update();                                                                            \
        }                                                                                                    \
    }

KV_SIDE_PROPERTY(QString, iconPath, setIconPath)
KV_SIDE_PROPERTY(QColor, normalColor, setNormalColor)
KV_SIDE_PROPERTY(QColor, grayColor, setGrayColor)
KV_SIDE_PROPERTY(QColor, lineColor, setLineColor)
KV_SIDE_PROPERTY(QColor, hoverColor, setHoverColor)
KV_SIDE_PROPERTY(QColor, pressedColor, setPressedColor)

#undef KV_SIDE_PROPERTY
