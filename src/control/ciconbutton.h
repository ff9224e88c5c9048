#pragma once
#include "oxcontrol_global.h"

#include <QPushButton>
#include <QVariant>

class QLabel;

// A push button made of an icon label and a text label whose looks the skins pick by the dynamic
// property "icon".
class OXCONTROL_EXPORT CIconButton : public QPushButton
{
    Q_OBJECT

public:
    CIconButton(QWidget* parent, const QString& icon, Qt::Alignment alignment);
    void SetButtonText(const QString& text);

protected:
    void InitView(const QString& icon);
    void RefreshStyle(QWidget* widget, const char* name, QVariant value);

private:
    QLabel* m_iconLabel = nullptr;
    QLabel* m_textLabel = nullptr;
    Qt::Alignment m_alignment;
};
