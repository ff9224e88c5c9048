#pragma once
#include "oxcontrol_global.h"

#include <QPushButton>
#include <QSize>

class QLabel;

// A push button with an image at its left end; the images, their size and the left margin are Qt
// properties, so the skins set them per button.
class OXCONTROL_EXPORT CImageButton : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(QSize iconSize READ getIconSize WRITE setIconSize)
    Q_PROPERTY(QString iconNormal READ getIconNormal WRITE setIconNormal)
    Q_PROPERTY(QString iconDisable READ getIconDisable WRITE setIconDisable)
    Q_PROPERTY(int leftMargin READ getLeftMargin WRITE setLeftMargin)

public:
    explicit CImageButton(QWidget* parent = nullptr);
    explicit CImageButton(const QString& text, QWidget* parent = nullptr);

    QSize getIconSize() const { return m_iconSize; }
    void setIconSize(QSize size);
    QString getIconNormal() const { return m_iconNormal; }
    void setIconNormal(QString path);
    QString getIconDisable() const { return m_iconDisable; }
    void setIconDisable(QString path);
    int getLeftMargin() const { return m_leftMargin; }
    void setLeftMargin(int margin);

protected:
    void changeEvent(QEvent* event) override;
    void InitView();
    void UpdateStyle();

private:
    QLabel* m_iconLabel = nullptr;
    QSize m_iconSize = QSize(24, 24);
    QString m_iconNormal;
    QString m_iconDisable;
    int m_leftMargin = 4;
};
