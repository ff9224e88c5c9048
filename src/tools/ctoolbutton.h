#pragma once
// A tool card of the converter's home page: a picture named by its icon label and a text.

#include "kvtools_global.h"

#include <QPushButton>

class QLabel;

class KVTOOLS_EXPORT CToolButton : public QPushButton
{
    Q_OBJECT
public:
    CToolButton(const QString& iconName, QWidget* parent);
    void SetText(const QString& text);
    QString Text() const;
    void SetToolID(int id) { m_toolId = id; }
    int GetToolID() const { return m_toolId; }

private:
    QLabel* m_icon = nullptr;
    QLabel* m_text = nullptr;
    int m_toolId = 0;
};
