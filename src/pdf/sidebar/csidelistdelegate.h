#pragma once

#include "oxpdf_global.h"

#include <QColor>
#include <QStyledItemDelegate>

// What the delegates of the side lists paint with: the image folder and the colours the skin's
// style sheet sets on their view (see CSideListView).
class OXPDF_EXPORT CSideListDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit CSideListDelegate(QObject* parent = nullptr);
    ~CSideListDelegate() override;

    QString iconPath() const { return m_iconPath; }
    void setIconPath(const QString& path) { m_iconPath = path; }
    QColor normalColor() const { return m_normalColor; }
    void setNormalColor(const QColor& color) { m_normalColor = color; }
    QColor grayColor() const { return m_grayColor; }
    void setGrayColor(const QColor& color) { m_grayColor = color; }
    QColor lineColor() const { return m_lineColor; }
    void setLineColor(const QColor& color) { m_lineColor = color; }
    QColor hoverColor() const { return m_hoverColor; }
    void setHoverColor(const QColor& color) { m_hoverColor = color; }
    QColor pressedColor() const { return m_pressedColor; }
    void setPressedColor(const QColor& color) { m_pressedColor = color; }

protected:
    // Draws the image iconPath + file into rect, smoothly.
    void DrawIcon(QPainter* painter, const QRect& rect, const QString& file) const;

private:
    QString m_iconPath;
    QColor m_normalColor;
    QColor m_grayColor;
    QColor m_lineColor;
    QColor m_hoverColor;
    QColor m_pressedColor;
};
