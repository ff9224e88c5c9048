#pragma once
// The strip of document tabs in a main window's title bar. It paints the tabs itself, shows a
// close button and a title bubble over the hovered tab, reorders tabs by dragging, reports a tab
// dragged out of the strip, accepts tabs dropped from another window of this process, and shows
// the open-tabs popup. It never owns the pages and decides nothing about documents: it reports
// what the user does and is told what to show.

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>

class BubbleTipWidget;
class QMimeData;
class CTabListWidget;
class QPushButton;
class QTimer;

struct TabItem
{
    bool dirty = false;
    QString text;
    QRect rect;
    QWidget* widget = nullptr;
};

class CTabBar : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor hoverColor READ hoverColor WRITE setHoverColor)
    Q_PROPERTY(QColor pressedColor READ pressedColor WRITE setPressedColor)
    Q_PROPERTY(QColor normalTextColor READ normalTextColor WRITE setNormalTextColor)
    Q_PROPERTY(QColor hoverTextColor READ hoverTextColor WRITE setHoverTextColor)
    Q_PROPERTY(QColor separatorColor READ separatorColor WRITE setSeparatorColor)
    Q_PROPERTY(QString closeIcon READ closeIcon WRITE setCloseIcon)

public:
    // The drag format that marks a tab of this program, and the other formats of a tab drag.
    static const char* const kTabDragFormat;
    static const char* const kDirtyFormat;
    static const char* const kPointerFormat;

    explicit CTabBar(QWidget* parent = nullptr);
    ~CTabBar() override;

    void AddTab(const QString& text, bool dirty, QWidget* widget, bool select);
    void RemoveTab(int index);
    void SetCurrentIndex(int index);
    void SetTabText(int index, const QString& text);
    void SetTabDirty(int index, bool dirty);
    void ClearCurrent();

    int GetCount() const { return m_tabs.size(); }
    int GetCurrentIndex() const { return m_currentIndex; }
    TabItem GetTabItem(int index) const;
    QString GetTabText(int index) const;
    QString GetTabTitle(int index) const;
    bool IsTabDirty(int index) const;
    bool IsCurrentDirty() const { return IsTabDirty(m_currentIndex); }
    int GetDirtyCount() const;
    int IndexOfWidget(QWidget* widget) const;
    QRect GetTabRect(int index) const;
    int GetScreenIndex() const;
    int GetHoverIndex() const { return m_hoverIndex; }
    // The open-tabs popup, made when first asked for (most windows never show it) with a row for
    // every tab; from then on it follows the tabs.
    CTabListWidget* TabList();

    QColor hoverColor() const { return m_hoverColor; }
    void setHoverColor(const QColor& color) { m_hoverColor = color; }
    QColor pressedColor() const { return m_pressedColor; }
    void setPressedColor(const QColor& color) { m_pressedColor = color; }
    QColor normalTextColor() const { return m_normalTextColor; }
    void setNormalTextColor(const QColor& color) { m_normalTextColor = color; }
    QColor hoverTextColor() const { return m_hoverTextColor; }
    void setHoverTextColor(const QColor& color) { m_hoverTextColor = color; }
    QColor separatorColor() const { return m_separatorColor; }
    void setSeparatorColor(const QColor& color) { m_separatorColor = color; }
    QString closeIcon() const { return m_closeIcon; }
    void setCloseIcon(const QString& path);

    // Which pages a drop may carry: a dropped page address is taken only when this answers true
    // for it, so a forged or stale address is never used. Set by the window manager.
    using PageCheck = bool (*)(QWidget* page);
    static void SetPageCheck(PageCheck check);
    // Reads a tab dropped from a drag of this process and reports it with SignalItemDragIn;
    // false (nothing reported) without the tab marker or for a page that is not known.
    bool TakeDroppedTab(const QMimeData* data);

signals:
    void SignalItemDragOut(int nDragIndex, QPoint posMouse);
    void SignalItemDragIn(const QString& tabText, bool dirty, QWidget* tabWidget);
    void SignalClickedAdd();
    void SignalCloseTab(int nIndex);
    void SignalSelectChanged(int nIndex);
    void SignalContextMenu(const QPoint& pos);
    void SignalItemCountChanged();
    void SignalItemWidthChanged(const QPoint& pos);

public slots:
    void SlotClickedClose();
    void SlotClickedNum();
    void SlotCurrentChanged(int nIndex);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    bool IsValid(int index) const { return index >= 0 && index < m_tabs.size(); }
    void UpdateLayout();
    int TabAt(const QPoint& pos) const;
    int DropIndexAt(const QPoint& pos) const;
    QRect SlotRect(int slot) const;
    void SetHoverIndex(int index);
    void StartTipTimer(int index);
    void ShowTip();
    void ShowCloseButton(int index);
    void PaintTab(QPainter& painter, int index, bool selected, bool hovered);

    QList<TabItem> m_tabs;
    int m_currentIndex = -1;
    int m_hoverIndex = -1;
    int m_dragTarget = -1;
    bool m_pressed = false;
    QPoint m_pressPos;
    bool m_dragging = false;
    int m_tabWidth = 200;
    QColor m_hoverColor;
    QColor m_pressedColor;
    QColor m_normalTextColor;
    QColor m_hoverTextColor;
    QColor m_separatorColor;
    QString m_closeIcon;
    QPixmap m_closePixmap;
    QPushButton* m_closeButton = nullptr;
    BubbleTipWidget* m_bubble = nullptr;
    QTimer* m_bubbleTimer = nullptr;
    CTabListWidget* m_tabList = nullptr;
};
