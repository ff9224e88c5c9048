#pragma once

#include "oxpdf_global.h"

#include <QColor>
#include <QListView>

class CSideListDelegate;

// The base of the annotation and attachment lists: a single-selection list of cards whose image
// folder and colours come from the skin's style sheet as properties of the view, kept in its
// delegate (without a delegate a read is empty and a write is ignored).
class OXPDF_EXPORT CSideListView : public QListView
{
    Q_OBJECT
    Q_PROPERTY(QString iconPath READ iconPath WRITE setIconPath)
    Q_PROPERTY(QColor normalColor READ normalColor WRITE setNormalColor)
    Q_PROPERTY(QColor grayColor READ grayColor WRITE setGrayColor)
    Q_PROPERTY(QColor lineColor READ lineColor WRITE setLineColor)
    Q_PROPERTY(QColor hoverColor READ hoverColor WRITE setHoverColor)
    Q_PROPERTY(QColor pressedColor READ pressedColor WRITE setPressedColor)

public:
    explicit CSideListView(QWidget* parent = nullptr);
    ~CSideListView() override;

    QString iconPath() const;
    void setIconPath(const QString& path);
    QColor normalColor() const;
    void setNormalColor(const QColor& color);
    QColor grayColor() const;
    void setGrayColor(const QColor& color);
    QColor lineColor() const;
    void setLineColor(const QColor& color);
    QColor hoverColor() const;
    void setHoverColor(const QColor& color);
    QColor pressedColor() const;
    void setPressedColor(const QColor& color);

protected:
    // Makes delegate the view's item delegate and the keeper of the properties.
    void SetSideDelegate(CSideListDelegate* delegate);
    CSideListDelegate* SideDelegate() const { return m_delegate; }

private:
    CSideListDelegate* m_delegate = nullptr;
};
