/*
 * Builds the frame of a side page and switches its body between a notice and the page's content. A
 * derived page supplies the two texts, may hand over a widget through SetContent, and then picks
 * what is visible with ShowNotice.
 */
#include "csidepage.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CSidePage::CSidePage(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* header = new QWidget(this);
    header->setObjectName(QStringLiteral("side_header"));
    header->setFixedHeight(40);
    auto* headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(12, 0, 8, 0);
    m_title = new QLabel(header);
    m_title->setObjectName(QStringLiteral("label_title"));
    m_close = new QPushButton(header);
    m_close->setObjectName(QStringLiteral("button_close"));
    m_close->setFixedSize(20, 20);
    headerLayout->addWidget(m_title);
    headerLayout->addStretch();
    headerLayout->addWidget(m_close);
    layout->addWidget(header);

    m_body = new QVBoxLayout;
    m_body->setContentsMargins(0, 0, 0, 0);
    m_notice = new QLabel(this);
    m_notice->setContentsMargins(12, 12, 12, 12);
    m_notice->setObjectName(QStringLiteral("label_notice"));
    m_notice->setWordWrap(true);
    m_notice->setAlignment(Qt::AlignCenter);
    m_body->addWidget(m_notice);
    // The stretch holds the notice at the top while the page has no content.
    m_body->addStretch();
    layout->addLayout(m_body, 1);
    setMinimumWidth(160);

    // The texts are still empty here: TitleText and NoticeText are pure virtual and cannot be
    // called until the derived class is constructed.
    connect(m_close, &QPushButton::clicked, this, &CSidePage::SignaleClickedClose);
}

CSidePage::~CSidePage() = default;

void CSidePage::UpdateText()
{
    m_title->setText(TitleText());
    m_notice->setText(NoticeText());
}

void CSidePage::SetContent(QWidget* content)
{
    m_content = content;
    // Index 1 lies between the notice and the trailing stretch; the content's stretch factor of 1
    // beats the spacer's 0, so the content gets the free height.
    m_body->insertWidget(1, content, 1);
    ShowNotice(false);
}

void CSidePage::ShowNotice(bool show)
{
    m_notice->setVisible(show);
    if (m_content)
        m_content->setVisible(!show);
}

void CSidePage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        UpdateText();
    QWidget::changeEvent(event);
}
