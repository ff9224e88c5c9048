#pragma once

#include "oxpdf_global.h"

#include <QColor>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStyle>
#include <QStyledItemDelegate>

// One tool button of a page-grid tile. The states describe the buttons of whichever tile the pointer
// is on: State_Enabled idle, State_MouseOver hovered, State_Sunken pressed, State_Raised released
// over the button.
struct PageToolButton
{
    int state = QStyle::State_Enabled;
    bool enabled = true;
    QString text;
    QPixmap image;
    QPixmap disabledImage;
};

// Draws the tiles of the page-organiser grid (the page picture over its number, a panel of four tool
// buttons on the tile under the pointer while at most one page is selected, and the drop bar of a page
// drag) and makes the buttons work: a left click on an enabled button reports it, a double click
// outside the panel reports the tile. Tile sizes follow the grid's zoom and the page orientation.
class OXPDF_EXPORT CPageDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    enum Button
    {
        RotateRight = 0,
        RotateLeft = 1,
        InsertPage = 2,
        DeletePage = 3,
        ButtonCount = 4
    };

    explicit CPageDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

    void SetScale(float scale) { m_scale = scale; }
    float Scale() const { return m_scale; }
    // Only whether it is wider than high matters: landscape tiles.
    void SetPageSize(const QSize& size) { m_pageSize = size; }
    // 172 x 240 (172 x 124 landscape) scaled, with the margins and the page-number band.
    QSize TileSize() const;
    // The pixels a page's picture fills on a screen of the pixel ratio.
    QSize PictureBox(qreal pixelRatio) const;
    void SetButtonsEnabled(bool enabled);
    // Names the folder (ending in a slash) of the button pictures, which are read when first drawn.
    void SetIconPath(const QString& path);
    const PageToolButton& GetButton(int i) const
    {
        ReadButtonPictures();
        return m_buttons[i];
    }

    // The tool panel of a tile and the rectangle of one of its buttons.
    static QRect PanelRect(const QRect& tile);
    static QRect ButtonRect(const QRect& panel, int i);

    QColor TextColor() const { return m_textColor; }
    void SetTextColor(const QColor& color) { m_textColor = color; }
    QColor BackColor() const { return m_backColor; }
    void SetBackColor(const QColor& color) { m_backColor = color; }
    QColor BorderColor() const { return m_borderColor; }
    void SetBorderColor(const QColor& color) { m_borderColor = color; }
    QColor HoverColor() const { return m_hoverColor; }
    void SetHoverColor(const QColor& color) { m_hoverColor = color; }
    QColor PressedColor() const { return m_pressedColor; }
    void SetPressedColor(const QColor& color) { m_pressedColor = color; }
    QString IconPath() const { return m_iconPath; }

signals:
    void SignalClickedButton(const QModelIndex& index, int nButtonIndex);
    void SignalIndexDblClick(const QModelIndex& index);

private:
    void PaintToolButtons(QPainter* painter, const QRect& tile) const;
    // Moves the button states with the pointer; answers whether any changed.
    bool UpdateButtonStates(QEvent* event, const QStyleOptionViewItem& option, const QModelIndex& index);

    // The buttons' pictures are read when first drawn, not when the skin names their folder: every
    // document tab has a grid, and its buttons show only under the pointer in the page organiser.
    void ReadButtonPictures() const;

    mutable PageToolButton m_buttons[ButtonCount];
    mutable bool m_picturesRead = true;
    QColor m_textColor;
    float m_scale = 1.2f;
    QSize m_pageSize{172, 240};
    QColor m_backColor;
    QColor m_borderColor;
    QColor m_hoverColor;
    QColor m_pressedColor;
    QString m_iconPath;
};
