#pragma once
// Paints the rows (list mode) and cards (grid mode) of the recent-file list from each row's
// RecentItemMap, draws the more and pin buttons with hover and pressed feedback, and turns mouse
// releases into click signals.

#include <QColor>
#include <QEvent>
#include <QImage>
#include <QPixmap>
#include <QStyledItemDelegate>

// The role under which the list model serves a row's whole RecentItemMap.
constexpr int RecentItemRole = Qt::UserRole + 4;

class CFileListDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit CFileListDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

    void SetBackColor(const QColor& color) { m_backColor = color; }
    void SetBorderColor(const QColor& color) { m_borderColor = color; }
    void SetDeepColor(const QColor& color) { m_deepColor = color; }
    void SetLightColor(const QColor& color) { m_lightColor = color; }
    void SetHoverColor(const QColor& color) { m_hoverColor = color; }
    void SetPressedColor(const QColor& color) { m_pressedColor = color; }
    QColor BackColor() const { return m_backColor; }
    QColor BorderColor() const { return m_borderColor; }
    QColor DeepColor() const { return m_deepColor; }
    QColor LightColor() const { return m_lightColor; }
    QColor HoverColor() const { return m_hoverColor; }
    QColor PressedColor() const { return m_pressedColor; }
    // The folder (ending in a separator) of the button and password images; loads them.
    void SetIconPath(const QString& path);
    QString IconPath() const { return m_iconPath; }

    // Item geometry in the view's coordinates, from the item rectangle.
    static QRect ThumbRect(const QRect& item, bool grid);
    static QRect NameRect(const QRect& item, bool grid, bool narrowed);
    static QRect TimeRect(const QRect& item);
    static QRect SizeRect(const QRect& item);
    static QRect MoreRect(const QRect& item, bool grid);
    static QRect PinRect(const QRect& item);
    // The place of an image of that size, shrunk to fit the box and centred in it.
    static QRect FitRect(const QSize& image, const QRect& box);
    // List rows wider than this also show the open time and the size.
    static constexpr int kWideRow = 460;

signals:
    void SignalClickedMore(const QModelIndex& index);
    void SignalClickedPin(const QModelIndex& index);
    void SignalLeftButtonClicked(const QModelIndex& index);

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    void PaintList(QPainter* painter, const QStyleOptionViewItem& option, const QVariantMap& item) const;
    void PaintGrid(QPainter* painter, const QStyleOptionViewItem& option, const QVariantMap& item) const;
    void PaintButton(QPainter* painter, const QRect& rect, int state, int row, const QPixmap& icon,
                     int inset) const;
    bool HitTestButtons(QEvent* event, const QStyleOptionViewItem& option, const QModelIndex& index);
    bool HitTestOne(QEvent::Type type, bool inside, int& state);
    QColor NameColor(const QStyleOptionViewItem& option, const QVariantMap& item) const;

    int m_moreState = 1;
    int m_pinState = 1;
    int m_hoverRow = -1;
    QColor m_backColor;
    QColor m_borderColor;
    QColor m_deepColor;
    QColor m_lightColor;
    QColor m_hoverColor;
    QColor m_pressedColor;
    QString m_iconPath;
    QPixmap m_unpinIcon;
    QPixmap m_pinIcon;
    QPixmap m_moreIcon;
    QPixmap m_pinMarker;
    QImage m_gridPassword;
    QImage m_listPassword;
};
