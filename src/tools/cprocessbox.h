#pragma once
// The translucent overlay a tool page lays over its panel while it works: a spinner and a line
// of text in a bar at its bottom edge.

#include "kvtools_global.h"

#include <QWidget>

class QLabel;
class WaitingSpinnerWidget;

class KVTOOLS_EXPORT CProcessBox : public QWidget
{
    Q_OBJECT
public:
    explicit CProcessBox(QWidget* parent);
    void SetText(const QString& text);
    QString Text() const;
    void Start();
    void Stop();
    // Takes the parent's size while shown.
    void FitToParent();

private:
    WaitingSpinnerWidget* m_spinner = nullptr;
    QLabel* m_text = nullptr;
};
