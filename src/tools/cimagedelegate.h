#pragma once
// Paints an image card of the Image to PDF list (thumbnail or result, name, state, two small
// buttons) and turns clicks on its buttons into a signal.

#include "kvtools_global.h"

#include <QPixmap>
#include <QStyle>
#include <QStyledItemDelegate>

class KVTOOLS_EXPORT CImageDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit CImageDelegate(QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

    QColor textColor;
    QColor backColor;
    QColor borderColor;
    QString GetIconPath() const { return m_iconPath; }
    void SetIconPath(const QString& path);

    // The square of button position i (0 or 1) on a card drawn in rect.
    static QRect ButtonRect(const QRect& rect, int position);

signals:
    void SignalClickedButton(const QModelIndex& index, int nButtonIndex);

private:
    struct Button
    {
        QStyle::State state = QStyle::State_Enabled;
        QString text;
        QPixmap icon;
    };
    bool UpdateButtonStates(QEvent* event, const QStyleOptionViewItem& option, const QModelIndex& index);
    void PaintButtons(QPainter* painter, const QRect& rect, int state, int row) const;
    void PaintResult(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index,
                     bool completed) const;

    Button m_buttons[4];
    int m_hoverRow = -1;
    QSize m_baseSize{142, 138};
    QString m_iconPath;
    QPixmap m_pdfIcon;
    QPixmap m_imageIcon;
    QPixmap m_failedIcon;
    QPixmap m_successIcon;
};
