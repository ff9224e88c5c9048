#pragma once

#include "oxpdf_global.h"

#include <QWidget>

class CElidedLabel;
class QPushButton;

// A one-line notice across the top of the document view: a centred message cut to the room it has,
// an optional action button and a close button. The owner names the banner, sets its height and
// decides what the action does.
//
// A document window holds several banners, most of them never shown; the message and the buttons
// are made when the banner first shows, so that a window does not style them before its first page.
class OXPDF_EXPORT CBannerWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CBannerWidget(QWidget* parent = nullptr);

    // An empty button text hides the action button.
    void SetText(const QString& text, const QString& buttonText);

    void setVisible(bool visible) override;

signals:
    void SignalClickedButton();

private:
    void BuildContent();
    void ShowText();

    QString m_text;
    QString m_buttonText;
    CElidedLabel* m_messageLabel = nullptr;
    QPushButton* m_actionButton = nullptr;
    QPushButton* m_closeButton = nullptr;
};
