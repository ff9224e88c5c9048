#include "textpropertypanel.h"

#include "textstylemap.h"

#include <QColorDialog>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFontComboBox>
#include <QHBoxLayout>
#include <QPushButton>

TextPropertyPanel::TextPropertyPanel(QWidget* parent) : QWidget(parent), m_style(GetDefaultTextStyle())
{
    setAttribute(Qt::WA_StyledBackground);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(2);

    m_font = new QFontComboBox(this);
    m_font->setObjectName(QStringLiteral("combo_font"));
    layout->addWidget(m_font);
    connect(m_font, &QFontComboBox::currentFontChanged, this, [this](const QFont& font) {
        if (m_loading)
            return;
        emit SignalFontNameChanged(font.family());
        Announce();
    });

    m_size = new QDoubleSpinBox(this);
    m_size->setObjectName(QStringLiteral("spin_size"));
    m_size->setRange(1, 400);
    m_size->setDecimals(1);
    layout->addWidget(m_size);
    connect(m_size, qOverload<double>(&QDoubleSpinBox::valueChanged), this, [this](double size) {
        if (m_loading)
            return;
        emit SignalFontSizeChanged(float(size));
        Announce();
    });

    m_colorButton = new QPushButton(this);
    m_colorButton->setObjectName(QStringLiteral("button_color"));
    m_colorButton->setFixedSize(24, 24);
    layout->addWidget(m_colorButton);
    connect(m_colorButton, &QPushButton::clicked, this, [this] {
        const QColor color = QColorDialog::getColor(m_color, this);
        if (!color.isValid() || color == m_color)
            return;
        m_color = color;
        ShowColor();
        emit SignalFontColorChanged(color);
        Announce();
    });

    m_bold = AddToggle("button_bold", &TextPropertyPanel::SignalBoldChanged);
    m_italic = AddToggle("button_italic", &TextPropertyPanel::SignalItalicChanged);
    m_underline = AddToggle("button_underline", &TextPropertyPanel::SignalUnderlineChanged);
    m_strike = AddToggle("button_strike", &TextPropertyPanel::SignalStrikeChanged);

    m_align = new QComboBox(this);
    m_align->setObjectName(QStringLiteral("combo_align"));
    m_align->addItems({QString(), QString(), QString()});
    layout->addWidget(m_align);
    connect(m_align, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int index) {
        if (m_loading)
            return;
        emit SignalAlignmentChanged(index);
        Announce();
    });

    auto addButton = [this, layout](const char* name, void (TextPropertyPanel::*signal)()) {
        auto* button = new QPushButton(this);
        button->setObjectName(QString::fromLatin1(name));
        button->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this, signal] { emit(this->*signal)(); });
        return button;
    };
    m_cut = addButton("button_cut", &TextPropertyPanel::SignalClickedCut);
    m_copy = addButton("button_copy", &TextPropertyPanel::SignalClickedCopy);
    m_property = addButton("button_property", &TextPropertyPanel::SignalClickedProperty);

    UpdateText();
    SetTextStyle(m_style);
}

TextPropertyPanel::~TextPropertyPanel() = default;

QPushButton* TextPropertyPanel::AddToggle(const char* name, void (TextPropertyPanel::*signal)(bool))
{
    auto* button = new QPushButton(this);
    button->setObjectName(QString::fromLatin1(name));
    button->setCheckable(true);
    button->setFocusPolicy(Qt::NoFocus);
    layout()->addWidget(button);
    connect(button, &QPushButton::toggled, this, [this, signal](bool on) {
        if (m_loading)
            return;
        emit(this->*signal)(on);
        Announce();
    });
    return button;
}

QVariantMap TextPropertyPanel::GetDefaultTextStyle()
{
    return QVariantMap{{QStringLiteral("font_name"), QStringLiteral("Arial")},
                       {QStringLiteral("font_local_name"), QStringLiteral("Arial")},
                       {QStringLiteral("font_size"), 12.0f},
                       {QStringLiteral("red"), 0.0f},
                       {QStringLiteral("green"), 0.0f},
                       {QStringLiteral("blue"), 0.0f},
                       {QStringLiteral("bold"), false},
                       {QStringLiteral("italic"), false},
                       {QStringLiteral("underline"), false},
                       {QStringLiteral("strikethrough"), false},
                       {QStringLiteral("superscript"), false},
                       {QStringLiteral("subscript"), false},
                       {QStringLiteral("char_scale"), 1.0f},
                       {QStringLiteral("char_spacing"), 0.0f},
                       {QStringLiteral("alignment"), 0},
                       {QStringLiteral("line_gap"), 0.0f},
                       {QStringLiteral("para_gap"), 0.0f}};
}

QVariantMap TextPropertyPanel::GetTextStyle() const
{
    // Keys the panel has no widget for keep the value last loaded.
    QVariantMap style = m_style;
    style[QStringLiteral("font_name")] = m_font->currentFont().family();
    style[QStringLiteral("font_local_name")] = m_font->currentFont().family();
    style[QStringLiteral("font_size")] = float(m_size->value());
    // Colour channels travel as 0.0 to 1.0, the engine's own scale.
    const PDFCORE_COLOR rgb = ColorToFloatRgb(m_color);
    style[QStringLiteral("red")] = rgb.red;
    style[QStringLiteral("green")] = rgb.green;
    style[QStringLiteral("blue")] = rgb.blue;
    style[QStringLiteral("bold")] = m_bold->isChecked();
    style[QStringLiteral("italic")] = m_italic->isChecked();
    style[QStringLiteral("underline")] = m_underline->isChecked();
    style[QStringLiteral("strikethrough")] = m_strike->isChecked();
    style[QStringLiteral("alignment")] = m_align->currentIndex();
    return style;
}

void TextPropertyPanel::SetTextStyle(const QVariantMap& style)
{
    m_loading = true;
    m_style = GetDefaultTextStyle();
    for (auto it = style.cbegin(); it != style.cend(); ++it)
        m_style[it.key()] = it.value();
    m_font->setCurrentFont(QFont(m_style.value(QStringLiteral("font_name")).toString()));
    m_size->setValue(m_style.value(QStringLiteral("font_size")).toDouble());
    m_color = QColor::fromRgbF(qBound(0.0, m_style.value(QStringLiteral("red")).toDouble(), 1.0),
                               qBound(0.0, m_style.value(QStringLiteral("green")).toDouble(), 1.0),
                               qBound(0.0, m_style.value(QStringLiteral("blue")).toDouble(), 1.0));
    ShowColor();
    m_bold->setChecked(m_style.value(QStringLiteral("bold")).toBool());
    m_italic->setChecked(m_style.value(QStringLiteral("italic")).toBool());
    m_underline->setChecked(m_style.value(QStringLiteral("underline")).toBool());
    m_strike->setChecked(m_style.value(QStringLiteral("strikethrough")).toBool());
    m_align->setCurrentIndex(qBound(0, m_style.value(QStringLiteral("alignment")).toInt(), 2));
    m_loading = false;
}

void TextPropertyPanel::SetAlignPropertyVisible(bool visible)
{
    m_align->setVisible(visible);
}

void TextPropertyPanel::ShowColor()
{
    m_colorButton->setStyleSheet(QStringLiteral("QPushButton{background:%1;}").arg(m_color.name()));
}

void TextPropertyPanel::Announce()
{
    emit SignalPropertyChanged(GetTextStyle());
}

void TextPropertyPanel::UpdateText()
{
    m_bold->setText(QObject::tr("B"));
    m_bold->setToolTip(QObject::tr("Bold"));
    m_italic->setText(QObject::tr("I"));
    m_italic->setToolTip(QObject::tr("Italic"));
    m_underline->setText(QObject::tr("U"));
    m_underline->setToolTip(QObject::tr("Underline"));
    m_strike->setText(QObject::tr("S"));
    m_strike->setToolTip(QObject::tr("Strikethrough"));
    m_colorButton->setToolTip(QObject::tr("Font Color"));
    m_align->setItemText(0, QObject::tr("Left"));
    m_align->setItemText(1, QObject::tr("Center"));
    m_align->setItemText(2, QObject::tr("Right"));
    m_cut->setText(QObject::tr("Cut"));
    m_copy->setText(QObject::tr("Copy"));
    m_property->setText(QObject::tr("Properties"));
}

void TextPropertyPanel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        UpdateText();
    QWidget::changeEvent(event);
}
