/*
 * Lets the user draw shapes and texts over a background picture and renders the scene to a pixmap.
 * A click in the scene, or AddShapeItem, first drops an unfinished last item and then adds a new
 * one, whose pen or font is fetched by signal. Items sit both in the scene and in m_items, which
 * keeps them in order of adding and must lose each pointer when its item is deleted. Without a
 * background picture nothing can be added, so SetBackground or ShowTint has to come first.
 */
#include "ccanvasworkplace.h"

#include "cdrawscene.h"
#include "graphicsarrowitem.h"
#include "graphicsellipseitem.h"
#include "graphicslineitem.h"
#include "graphicspencilitem.h"
#include "graphicsrectitem.h"
#include "graphicstextitem.h"
#include "imageview.h"

#include <QGridLayout>
#include <QPainter>
#include <QTextCursor>

namespace {

// Number 4, the text tool, gives null here like any unknown number: a text needs the clicked point
// and is made by AddTextItem.
Graphics::BasicGraphicsItem* NewShapeItem(int tool)
{
    switch (tool) {
    case 0:
        return new Graphics::GraphicsPencilItem;
    case 1:
        return new Graphics::GraphicsRectItem;
    case 2:
        return new Graphics::GraphicsEllipseItem;
    case 3:
        return new Graphics::GraphicsArrowItem;
    case 5:
        return new Graphics::GraphicsLineItem;
    default:
        return nullptr;
    }
}

Graphics::GraphicsTextItem* AsTextItem(QGraphicsItem* item)
{
    return item && item->type() == Graphics::GraphicsTextItem::Type
               ? static_cast<Graphics::GraphicsTextItem*>(item)
               : nullptr;
}

} // namespace

CCanvasWorkPlace::CCanvasWorkPlace(QWidget* parent) : TransparentWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    auto* layout = new QGridLayout(this);
    layout->setSpacing(8);
    layout->setContentsMargins(0, 0, 0, 0);

    m_scene = new CDrawScene(this);
    connect(m_scene, &CDrawScene::SignalLeftButtonClicked, this,
            &CCanvasWorkPlace::SlotSceneLeftButtonClicked);
    m_scene->setBackgroundBrush(QBrush(Qt::transparent, Qt::SolidPattern));

    m_view = new Graphics::ImageView(m_scene, this);
    m_view->setContextMenuPolicy(Qt::NoContextMenu);
    m_view->setZoomEnable(false);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setBackgroundBrush(Qt::NoBrush);
    m_view->setStyleSheet(QStringLiteral("background: rgba(100, 0, 0, 10);"));
    layout->addWidget(m_view, 0, 0);
}

// Runs before the child scene is destroyed. A deleted item leaves its scene, so the scene does not
// delete it a second time.
CCanvasWorkPlace::~CCanvasWorkPlace()
{
    qDeleteAll(m_items);
    m_items.clear();
}

void CCanvasWorkPlace::SetTool(int tool)
{
    m_tool = tool;
}

// Removes the last item if its shape is not valid or its text is empty, as after a click without a
// drag. Checking the last one is enough because both ways of adding call this first.
void CCanvasWorkPlace::TidyLastItem()
{
    if (m_items.isEmpty())
        return;
    QGraphicsItem* last = m_items.constLast();
    auto* shape = dynamic_cast<Graphics::BasicGraphicsItem*>(last);
    Graphics::GraphicsTextItem* text = AsTextItem(last);
    if ((shape && !shape->isValid()) || (text && text->toPlainText().isEmpty())) {
        m_items.removeLast();
        delete last;
    }
}

void CCanvasWorkPlace::SlotSceneLeftButtonClicked(const QPointF& point)
{
    // -1 means that no tool is chosen.
    if (m_tool == -1)
        return;
    if (m_view->pixmap().isNull()) {
        ClearItems();
        return;
    }
    TidyLastItem();
    if (m_tool == 4)
        AddTextItem(point);
    else
        AddItemForTool(m_tool);
}

void CCanvasWorkPlace::AddShapeItem(int kind)
{
    if (kind == -1)
        return;
    if (m_view->pixmap().isNull()) {
        ClearItems();
        return;
    }
    TidyLastItem();
    AddItemForTool(kind);
}

void CCanvasWorkPlace::AddItemForTool(int tool)
{
    Graphics::BasicGraphicsItem* item = NewShapeItem(tool);
    if (!item)
        return;
    // The receiver must fill in the pen before emit returns; without one the default QPen is used.
    QPen pen;
    emit SignalGetPenStyle(pen);
    item->setPen(pen);
    m_items.append(item);
    m_scene->addItem(item);
    // No position: the user's drag gives the item its geometry.
    item->setItemEditable(true);
}

void CCanvasWorkPlace::AddTextItem(const QPointF& point)
{
    QFont font;
    QColor color;
    emit SignalGetTextStyle(font, color);
    auto* item = new Graphics::GraphicsTextItem;
    item->setTextInteractionFlags(Qt::TextEditorInteraction);
    item->setZValue(1000);
    item->setFont(font);
    item->setDefaultTextColor(color);
    connect(item, &Graphics::GraphicsTextItem::lostFocus, this,
            [this](Graphics::GraphicsTextItem* lost) { OnTextItemLostFocus(lost); });
    m_items.append(item);
    m_scene->addItem(item);
    item->setPos(point);
}

// Ends the editing of a text: the selection is dropped so that no highlight stays in the picture,
// and a text left empty is removed.
void CCanvasWorkPlace::OnTextItemLostFocus(Graphics::GraphicsTextItem* item)
{
    if (!item)
        return;
    QTextCursor cursor = item->textCursor();
    cursor.clearSelection();
    item->setTextCursor(cursor);
    if (!item->toPlainText().isEmpty())
        return;
    if (item->scene() == m_scene)
        m_scene->removeItem(item);
    m_items.removeOne(item);
    // The item is still emitting its signal, so it may only be destroyed later. It is already out
    // of m_items, so neither TidyLastItem nor ClearItems can delete it again.
    item->deleteLater();
}

void CCanvasWorkPlace::ClearItems()
{
    if (m_items.isEmpty())
        return;
    // The member is emptied before the items die, so code that runs during their deletion finds no
    // dangling pointers in it.
    const QList<QGraphicsItem*> items = m_items;
    m_items.clear();
    qDeleteAll(items);
}

void CCanvasWorkPlace::RemoveLastItem()
{
    if (m_items.isEmpty())
        return;
    delete m_items.takeLast();
}

void CCanvasWorkPlace::SetBackground(const QPixmap& pixmap, double devicePixelRatio)
{
    // A ratio of zero or below (a bad screen value) shows the picture at its pixel size.
    const double ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    m_view->setPixmap(pixmap);
    // scale() multiplies into the current transform, so the reset comes first. At ratio 2, a
    // picture 2000 pixels wide is then shown 1000 wide.
    m_view->resetToOriginalSize();
    m_view->scale(1.0 / ratio, 1.0 / ratio);
}

// Provides a nearly transparent background where there is no picture, so that items can be added.
// It takes the widget's present size, which must not be empty, and does not follow later resizing.
void CCanvasWorkPlace::ShowTint()
{
    QPixmap tint(size());
    tint.fill(QColor(100, 0, 0, 10));
    SetBackground(tint, 1.0);
}

// Fits the whole scene into size with its proportions kept: a 400 x 300 scene in 800 x 800 covers
// 800 x 600, and the rest stays transparent. Without a background or with an empty size the result
// is a null pixmap.
QPixmap CCanvasWorkPlace::RenderToPixmap(const QSize& size)
{
    if (m_view->pixmap().isNull() || size.isEmpty())
        return QPixmap();
    QPixmap result(size);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.setRenderHint(QPainter::Antialiasing);
    m_scene->render(&painter, QRectF(), QRectF(), Qt::KeepAspectRatio);
    return result;
}
