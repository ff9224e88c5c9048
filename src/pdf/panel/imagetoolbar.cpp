#include "imagetoolbar.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>

namespace {

struct ButtonSpec
{
    const char* name;
    const char* toolTip;
    void (ImageToolbar::*signal)();
};

const ButtonSpec kButtons[] = {
    {"button_crop", QT_TRANSLATE_NOOP("QObject", "Crop"), &ImageToolbar::SignalClickedCrop},
    {"button_rotate_left", QT_TRANSLATE_NOOP("QObject", "Rotate Left"),
     &ImageToolbar::SignalClickedRotateLeft},
    {"button_rotate_right", QT_TRANSLATE_NOOP("QObject", "Rotate Right"),
     &ImageToolbar::SignalClickedRotateRight},
    {"button_flip_x", QT_TRANSLATE_NOOP("QObject", "Flip Horizontal"), &ImageToolbar::SignalClickedFlipX},
    {"button_flip_y", QT_TRANSLATE_NOOP("QObject", "Flip Vertical"), &ImageToolbar::SignalClickedFlipY},
    {"button_replace", QT_TRANSLATE_NOOP("QObject", "Replace Image"), &ImageToolbar::SignalClickedReplace},
    {"button_save_as", QT_TRANSLATE_NOOP("QObject", "Save Image as"), &ImageToolbar::SignalClickedSaveAs},
    {"button_property", QT_TRANSLATE_NOOP("QObject", "Properties"), &ImageToolbar::SignalClickedProperty},
};

} // namespace

ImageToolbar::ImageToolbar(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_StyledBackground);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(2);
    for (const ButtonSpec& spec : kButtons) {
        auto* button = new QPushButton(this);
        button->setObjectName(QString::fromLatin1(spec.name));
        button->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this, signal = spec.signal] { emit(this->*signal)(); });
        m_buttons.append(button);
    }
    UpdateText();
}

ImageToolbar::~ImageToolbar() = default;

void ImageToolbar::UpdateText()
{
    for (int i = 0; i < m_buttons.size(); ++i) {
        m_buttons[i]->setText(QObject::tr(kButtons[i].toolTip));
        m_buttons[i]->setToolTip(QObject::tr(kButtons[i].toolTip));
    }
}

void ImageToolbar::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        UpdateText();
    QWidget::changeEvent(event);
}
