#pragma once
// Paints a row of the open-tabs list (check mark, elided title, close icon with its hover and
// press circle) and turns presses on the close icon into a close request.

#include <QColor>
#include <QPixmap>
#include <QStyle>
#include <QStyledItemDelegate>

class CTabListDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit CTabListDelegate(QObject* parent = nullptr);
    ~CTabListDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor& color) { m_textColor = color; }
    QColor hoverColor() const { return m_hoverColor; }
    void setHoverColor(const QColor& color) { m_hoverColor = color; }
    QColor pressedColor() const { return m_pressedColor; }
    void setPressedColor(const QColor& color) { m_pressedColor = color; }
    QString closeNormalIcon() const { return m_closeNormalIcon; }
    void setCloseNormalIcon(const QString& path);
    QString closeHoverIcon() const { return m_closeHoverIcon; }
    void setCloseHoverIcon(const QString& path);
    QString checkedIcon() const { return m_checkedIcon; }
    void setCheckedIcon(const QString& path);

    // The close icon's place in a row.
    static QRect CloseIconRect(const QRect& row);

signals:
    void SignalClickedClose(const QModelIndex& index);

protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

private:
    QStyle::State m_closeState = QStyle::State_Enabled;
    int m_stateRow = -1;
    QColor m_textColor;
    QColor m_hoverColor;
    QColor m_pressedColor;
    QString m_closeNormalIcon;
    QString m_closeHoverIcon;
    QString m_checkedIcon;
    QPixmap m_closeNormalPixmap;
    QPixmap m_closeHoverPixmap;
    QPixmap m_checkedPixmap;
};
