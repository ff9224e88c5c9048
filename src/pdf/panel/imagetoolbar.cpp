/*
 * Builds a column of small push buttons from one constant table and forwards each click straight
 * to a signal of the toolbar. The table drives both the construction and the tool tips: InitView
 * creates the buttons in table order, and UpdateText pairs button i with row i. The constructor
 * therefore runs InitView before UpdateText, and a language change repeats only UpdateText on the
 * existing buttons.
 */
#include "imagetoolbar.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVariant>

namespace {

struct ButtonSpec
{
    const char* name;
    // Untranslated source text. Its marked context, "QObject", has to match the QObject::tr call
    // in UpdateText, or the lookup finds no translation.
    const char* toolTip;
    void (ImageToolbar::*signal)();
};

// Top to bottom; the separator goes before the last one.
const ButtonSpec kButtons[] = {
    {"button_crop", QT_TRANSLATE_NOOP("QObject", "Crop"), &ImageToolbar::SignalClickedCrop},
    {"button_rotate_right", QT_TRANSLATE_NOOP("QObject", "Rotate Right"), &ImageToolbar::SignalClickedRotateRight},
    {"button_rotate_left", QT_TRANSLATE_NOOP("QObject", "Rotate Left"), &ImageToolbar::SignalClickedRotateLeft},
    {"button_flip_x", QT_TRANSLATE_NOOP("QObject", "Flip Horizontal"), &ImageToolbar::SignalClickedFlipX},
    {"button_flip_y", QT_TRANSLATE_NOOP("QObject", "Flip Vertical"), &ImageToolbar::SignalClickedFlipY},
    {"button_opacity", QT_TRANSLATE_NOOP("QObject", "Opacity"), &ImageToolbar::SignalClickedProperty},
    {"button_resize", QT_TRANSLATE_NOOP("QObject", "Resize"), &ImageToolbar::SignalClickedProperty},
    {"button_replace", QT_TRANSLATE_NOOP("QObject", "Replace Image"), &ImageToolbar::SignalClickedReplace},
    {"button_save_as", QT_TRANSLATE_NOOP("QObject", "Save Image as"), &ImageToolbar::SignalClickedSaveAs},
    {"tool_property", QT_TRANSLATE_NOOP("QObject", "Properties"), &ImageToolbar::SignalClickedProperty},
};
const int kButtonCount = int(sizeof(kButtons) / sizeof(kButtons[0]));

} // namespace

ImageToolbar::ImageToolbar(QWidget* parent) : CShadowWidget(parent)
{
    // The skin styles the buttons of every tool panel alike.
    setProperty("toolPanel", true);
    InitView();
    UpdateText();
}

ImageToolbar::~ImageToolbar() = default;

void ImageToolbar::InitView()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);
    // The toolbar takes its size from the layout's size hint and cannot be resized, so a new table
    // row makes it taller by itself.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    for (int i = 0; i < kButtonCount; ++i) {
        // With ten rows the line is added at i = 9, between "Save Image as" and "Properties". It
        // is not put in m_buttons, which would shift the pairing with the table.
        if (i == kButtonCount - 1) {
            auto* line = new QLabel(this);
            line->setObjectName(QStringLiteral("label_line"));
            line->setFixedSize(24, 1);
            layout->addWidget(line);
        }
        auto* button = new QPushButton(this);
        button->setObjectName(QString::fromLatin1(kButtons[i].name));
        button->setAttribute(Qt::WA_LayoutUsesWidgetRect);
        button->setFixedSize(24, 24);
        button->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(button, 0);
        // Signal to signal, with no slot between; the checked argument of clicked is dropped.
        connect(button, &QPushButton::clicked, this, kButtons[i].signal);
        m_buttons.append(button);
    }
}

void ImageToolbar::UpdateText()
{
    for (int i = 0; i < m_buttons.size(); ++i)
        m_buttons[i]->setToolTip(QObject::tr(kButtons[i].toolTip));
}

void ImageToolbar::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        UpdateText();
    else if (event->type() == QEvent::StyleChange)
        UpdateStyle();
    CShadowWidget::changeEvent(event);
}
