#pragma once

#include "oxpdf_global.h"

#include <QWidget>

class CElidedLabel;
class QPushButton;

// A one-line notice across the top of the document view: a centred message cut to the room it has,
// an optional action button and a close button. The owner names the banner, sets its height and
// decides what the action does.
class OXPDF_EXPORT CBannerWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CBannerWidget(QWidget* parent = nullptr);

    // An empty button text hides the action button.
    void SetText(const QString& text, const QString& buttonText);

signals:
    void SignalClickedButton();

private:
    CElidedLabel* m_messageLabel = nullptr;
    QPushButton* m_actionButton = nullptr;
    QPushButton* m_closeButton = nullptr;
};
