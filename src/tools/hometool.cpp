/*
 * Builds a scrollable page of cards from a constant table and turns a click on a card into
 * SignalClickedTool with that card's tool id. InitView creates the widgets without text,
 * InitConnect wires the cards, and UpdateText fills in the captions, both at construction and
 * after a language change. The card list, the table and the caption list share one order.
 */
#include "hometool.h"

#include "basepdftool.h"
#include "ctoolbutton.h"

#include <flowlayout.h>
#include <oxapplication.h>

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// The group is an index into the flow layouts and titles, so it must stay within 0 to 2; the icon
// is the object name given to the card's icon label.
struct CardSpec
{
    int group;
    const char* icon;
    int tool;
};
// The order here must match the captions in UpdateText: the sixth row, kTool_Image2PDF, has index
// 5 and takes texts[5], "Image to PDF". A new row needs a caption at the same position, or the
// lookup there runs past the list.
const CardSpec kCards[] = {
    {0, "label_2word", BasePDFTool::kTool_PDF2Word},       {0, "label_2excel", BasePDFTool::kTool_PDF2Excel},
    {0, "label_2ppt", BasePDFTool::kTool_PDF2PPT},         {0, "label_2image", BasePDFTool::kTool_PDF2Image},
    {1, "label_office2", BasePDFTool::kTool_Office2PDF},   {1, "label_image2", BasePDFTool::kTool_Image2PDF},
    {2, "label_compress", BasePDFTool::kTool_CompressPDF}, {2, "label_merge", BasePDFTool::kTool_MergePDF},
    {2, "label_split", BasePDFTool::kTool_SplitPDF},
};
} // namespace

HomeTool::HomeTool(QWidget* parent) : QScrollArea(parent)
{
    InitView();
    InitConnect();
    UpdateText();
}

void HomeTool::InitView()
{
    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("widget_content"));
    setWidget(content);
    setWidgetResizable(true);
    auto* layout = new QVBoxLayout(content);
    layout->setSpacing(8);
    layout->setContentsMargins(33, 8, 33, 8);
    layout->setAlignment(Qt::AlignTop);
    m_title = new QLabel(content);
    m_title->setObjectName(QStringLiteral("label_title"));
    layout->addWidget(m_title);
    m_subtitle = new QLabel(content);
    m_subtitle->setObjectName(QStringLiteral("label_gray"));
    layout->addWidget(m_subtitle);
    QList<FlowLayout*> flows;
    // UpdateText addresses the titles as 0, 1 and 2, so this count has to change together with it
    // and with the groups in the table.
    for (int group = 0; group < 3; ++group) {
        layout->addSpacing(16);
        auto* title = new QLabel(content);
        title->setObjectName(QStringLiteral("label_normal"));
        layout->addWidget(title);
        m_groupTitles << title;
        auto* container = new QWidget(content);
        // Three cards of 146 pixels with two gaps of 8 need 454, so a row of three fits the
        // minimum width.
        container->setMinimumWidth(480);
        flows << new FlowLayout(container, 0, 8, 8);
        layout->addWidget(container);
    }
    for (const CardSpec& card : kCards) {
        auto* button = new CToolButton(QLatin1String(card.icon), this);
        button->SetToolID(card.tool);
        button->setAttribute(Qt::WA_LayoutUsesWidgetRect);
        flows[card.group]->addWidget(button);
        m_cards << button;
    }
}

void HomeTool::InitConnect()
{
    for (CToolButton* card : m_cards)
        connect(card, &QPushButton::clicked, this, &HomeTool::SlotToolClicked);
}

void HomeTool::UpdateText()
{
    // Without an application object the product name is left empty and the rest of the title still
    // appears.
    OxApplication* app = OxApplication::getInstance();
    m_title->setText(QObject::tr("Welcome to %1 Converter")
                         .arg(app ? app->GetAppValue(QStringLiteral("Title")) : QString()));
    m_subtitle->setText(QObject::tr("Batch process your PDFs for helping you work better and faster."));
    m_groupTitles[0]->setText(QObject::tr("Convert from PDF"));
    m_groupTitles[1]->setText(QObject::tr("Convert to PDF"));
    m_groupTitles[2]->setText(QObject::tr("PDF Tools"));
    const QStringList texts{
        QObject::tr("PDF to Word"),  QObject::tr("PDF to Excel"),  QObject::tr("PDF to Powerpoint"),
        QObject::tr("PDF to Image"), QObject::tr("Office to PDF"), QObject::tr("Image to PDF"),
        QObject::tr("Compress PDF"), QObject::tr("Merge PDF"),     QObject::tr("Split PDF")};
    for (int i = 0; i < m_cards.size(); ++i)
        m_cards[i]->SetText(texts[i]);
}

// Searches by tool id and gives null when no card carries it, so callers have to check the result.
CToolButton* HomeTool::Card(int toolId) const
{
    for (CToolButton* card : m_cards) {
        if (card->GetToolID() == toolId)
            return card;
    }
    return nullptr;
}

void HomeTool::SlotToolClicked()
{
    // All cards share this slot, so the sender tells them apart; a call from outside a signal has
    // no sender and emits nothing.
    if (auto* card = qobject_cast<CToolButton*>(sender()))
        emit SignalClickedTool(card->GetToolID());
}

void HomeTool::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        UpdateText();
    else if (event->type() == QEvent::StyleChange)
        UpdateStyle();
    QWidget::changeEvent(event);
}
