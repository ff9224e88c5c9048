#include "ccoloreditor.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QSlider>
#include <QTimer>

namespace {

constexpr int kSliderSteps = 1000;
constexpr int kNotifyDelayMs = 500;

const QColor kPresets[] = {QColor(0, 0, 0),    QColor(5, 51, 255),  QColor(255, 255, 255),
                           QColor(255, 14, 0), QColor(30, 195, 55), QColor(254, 251, 0)};

QLineEdit* MakeEdit(int width, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QStringLiteral("line_edit"));
    edit->setFixedSize(width, 24);
    edit->setAttribute(Qt::WA_MacShowFocusRect, false);
    return edit;
}

QPushButton* MakeColorButton(QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QStringLiteral("button_color"));
    button->setFixedSize(24, 24);
    button->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    return button;
}

} // namespace

CColorEditor::CColorEditor(QWidget* parent) : CPopupWidget(parent)
{
    auto* grid = new QGridLayout(contentWidget());
    grid->setContentsMargins(16, 16, 16, 16);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(12);
    grid->setSizeConstraint(QLayout::SetFixedSize);

    m_valueSlider = new QSlider(Qt::Horizontal, contentWidget());
    m_valueSlider->setObjectName(QStringLiteral("slider_value"));
    m_valueSlider->setRange(0, kSliderSteps);
    m_valueSlider->setMinimumHeight(24);
    m_valueSlider->setToolTip(QObject::tr("Brightness"));
    grid->addWidget(m_valueSlider, 0, 0, 1, 6);

    auto* rgbRow = new QHBoxLayout;
    rgbRow->setContentsMargins(0, 0, 0, 0);
    rgbRow->setSpacing(8);
    auto* rgbLabel = new QLabel(QStringLiteral("RGB"), contentWidget());
    rgbLabel->setObjectName(QStringLiteral("label_normal"));
    rgbRow->addWidget(rgbLabel);
    for (QLineEdit** edit : {&m_redEdit, &m_greenEdit, &m_blueEdit}) {
        *edit = MakeEdit(50, contentWidget());
        (*edit)->setValidator(new QIntValidator(0, 255, *edit));
        rgbRow->addWidget(*edit);
    }
    grid->addLayout(rgbRow, 1, 0, 1, 6);

    auto* hexRow = new QHBoxLayout;
    hexRow->setContentsMargins(0, 0, 0, 0);
    hexRow->setSpacing(8);
    m_swatch = MakeColorButton(contentWidget());
    m_swatch->setFocusPolicy(Qt::NoFocus);
    hexRow->addWidget(m_swatch);
    hexRow->addStretch();
    // Wide enough for "#" and six upper-case digits in the skins' font.
    m_hexEdit = MakeEdit(84, contentWidget());
    m_hexEdit->setMaxLength(7);
    m_hexEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("#?[0-9A-Fa-f]{0,6}")), m_hexEdit));
    hexRow->addWidget(m_hexEdit);
    grid->addLayout(hexRow, 2, 0, 1, 6);

    for (int column = 0; column < 6; ++column) {
        QPushButton* preset = MakeColorButton(contentWidget());
        preset->setProperty("preset_color", kPresets[column]);
        ShowSwatch(preset, kPresets[column]);
        grid->addWidget(preset, 3, column);
        connect(preset, &QPushButton::clicked, this, &CColorEditor::onColorButtonClicked);
    }

    setCurrentColor(QColor(QStringLiteral("#000090")), false, false);

    connect(m_hexEdit, &QLineEdit::textChanged, this, &CColorEditor::colorEditChanged);
    for (QLineEdit* edit : {m_redEdit, m_greenEdit, m_blueEdit})
        connect(edit, &QLineEdit::textChanged, this, &CColorEditor::rgbEditChanged);
    connect(m_valueSlider, &QSlider::valueChanged, this, &CColorEditor::SlotValueChanged);
}

CColorEditor::~CColorEditor() = default;

void CColorEditor::ShowSwatch(QPushButton* button, const QColor& color)
{
    button->setStyleSheet(QStringLiteral("QPushButton{border-radius: 2px;border: 1px solid #808080;"
                                         "background: %1;}")
                              .arg(color.name()));
}

void CColorEditor::setCurrentColor(const QColor& color, bool keepText, bool notify)
{
    {
        const QSignalBlocker slider(m_valueSlider);
        const QSignalBlocker red(m_redEdit);
        const QSignalBlocker green(m_greenEdit);
        const QSignalBlocker blue(m_blueEdit);
        const QSignalBlocker hex(m_hexEdit);
        ShowSwatch(m_swatch, color);
        m_valueSlider->setValue(qRound((1.0 - color.valueF()) * kSliderSteps));
        if (!keepText)
            m_hexEdit->setText(color.name().toUpper());
        m_redEdit->setText(QString::number(color.red()));
        m_greenEdit->setText(QString::number(color.green()));
        m_blueEdit->setText(QString::number(color.blue()));
    }
    m_current = color;
    if (!notify)
        return;
    if (!m_notifyTimer) {
        m_notifyTimer = new QTimer(this);
        m_notifyTimer->setSingleShot(true);
        connect(m_notifyTimer, &QTimer::timeout, this, &CColorEditor::onTimeOut);
    }
    m_notifyTimer->start(kNotifyDelayMs);
}

void CColorEditor::SlotValueChanged(int position)
{
    const qreal value = 1.0 - qreal(position) / kSliderSteps;
    setCurrentColor(
        QColor::fromHsvF(qMax<qreal>(0.0, m_current.hsvHueF()), m_current.hsvSaturationF(), value, 1.0),
        false, true);
}

void CColorEditor::colorEditChanged(const QString& text)
{
    if (!text.startsWith(QLatin1Char('#'))) {
        // A paste over the whole text drops the leading '#'; put it back and read the result.
        m_hexEdit->setText(QLatin1Char('#') + text);
        return;
    }
    const QColor color(text);
    if (color.isValid())
        setCurrentColor(color, true, true);
}

void CColorEditor::rgbEditChanged(const QString& text)
{
    if (text.isEmpty())
        return;
    setCurrentColor(
        QColor(m_redEdit->text().toInt(), m_greenEdit->text().toInt(), m_blueEdit->text().toInt()), false,
        true);
}

void CColorEditor::onColorButtonClicked()
{
    if (auto* button = qobject_cast<QPushButton*>(sender()))
        setCurrentColor(button->property("preset_color").value<QColor>(), false, true);
}

void CColorEditor::onTimeOut()
{
    emit currentColorChanged(m_current);
}
