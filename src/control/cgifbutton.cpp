/*
 * Switches a push button between its own text and a centred pair of child labels, one for the text
 * and one for the animation. SetButtonText has to be used for the text: StartAnimation copies the
 * stored m_buttonText to the label and StopAnimation writes it back, so a text given only through
 * setText is lost after one run.
 */
#include "cgifbutton.h"

#include "cgiflabel.h"

#include <QGraphicsColorizeEffect>
#include <QHBoxLayout>

CGifButton::CGifButton(QWidget* parent) : QPushButton(parent)
{
    InitView();
}

void CGifButton::InitView()
{
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(10);
    layout->setContentsMargins(0, 0, 0, 0);
    m_gifLabel = new CGifLabel(this);
    m_gifLabel->setAttribute(Qt::WA_StyledBackground, false);
    m_gifLabel->setFixedSize(16, 16);
    auto* tint = new QGraphicsColorizeEffect(m_gifLabel);
    tint->setColor(Qt::white);
    m_gifLabel->setGraphicsEffect(tint);
    m_textLabel = new QLabel(this);
    m_textLabel->setObjectName(QStringLiteral("label_text"));
    layout->addStretch();
    layout->addWidget(m_textLabel);
    layout->addWidget(m_gifLabel);
    layout->addStretch();
    m_textLabel->hide();
    m_gifLabel->hide();
}

void CGifButton::SetButtonText(const QString& text)
{
    m_buttonText = text;
    setText(text);
}

// The animation always plays the twelve frames every skin ships; gifStep is only stored.
void CGifButton::StartAnimation()
{
    // The button's own text is cleared because it would otherwise be painted under the label's
    // copy.
    setText(QString());
    setEnabled(false);
    m_textLabel->setText(m_buttonText);
    m_textLabel->show();
    m_gifLabel->show();
    m_gifLabel->SetGif(m_gifPath, 12);
    m_gifLabel->start();
}

void CGifButton::StopAnimation()
{
    setEnabled(true);
    m_textLabel->hide();
    m_gifLabel->hide();
    m_gifLabel->stop();
    setText(m_buttonText);
}
