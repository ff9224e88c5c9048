/*
 * Shows an image's size and opacity and turns the user's edits into signals. SetProperty fills the
 * widgets from a property map while their change signals are blocked, converts points to
 * millimetres and remembers the texts it showed. During typing, SlotSizeChanged carries one size
 * edit over to the other by the stored ratio; when an edit is finished, SlotSizeEditingFinished
 * compares both texts with the remembered ones and reports points. The slider and the percent edit
 * follow each other, and the opacity leaves the panel as a fraction of 1.
 */
#include "imageproperty.h"

#include <customintvalidator.h>

#include <QEvent>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

namespace {

QLineEdit* MakeSizeEdit(QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QStringLiteral("line_edit"));
    edit->setMinimumSize(70, 24);
    edit->setAttribute(Qt::WA_MacShowFocusRect, false);
    edit->setValidator(new CustomIntValidator(1, 5080, edit));
    return edit;
}

QLabel* MakeNormalLabel(QWidget* parent, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("label_normal"));
    return label;
}

} // namespace

// InitView has to come first, since the two calls after it use the widgets it creates; the
// slider's start value is also set before a slot is connected to it.
ImageProperty::ImageProperty(QWidget* parent) : BaseProperty(parent)
{
    InitView();
    InitConnect();
    UpdateText();
}

ImageProperty::~ImageProperty()
{
    // An edit with the focus reports a finished edit when the closing window takes the focus away,
    // after this panel's own part is gone: it must not reach the panel's slots then.
    for (QLineEdit* edit : {m_ui.opacityEdit, m_ui.width, m_ui.height})
        edit->disconnect(this);
}

void ImageProperty::InitView()
{
    m_ui.sizeCaption = MakeNormalLabel(this, QStringLiteral("Resize"));
    m_ui.width = MakeSizeEdit(this);
    m_ui.keep = new QPushButton(this);
    m_ui.keep->setObjectName(QStringLiteral("button_keep"));
    m_ui.keep->setFixedSize(24, 24);
    m_ui.keep->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    m_ui.keep->setCheckable(true);
    // Without a focus policy the lock leaves the focus in the size edit when clicked, so the click
    // does not finish that edit.
    m_ui.keep->setFocusPolicy(Qt::NoFocus);
    m_ui.height = MakeSizeEdit(this);
    m_ui.unit = MakeNormalLabel(this, QStringLiteral("mm"));
    m_ui.unit->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    m_ui.unit->setFixedHeight(20);
    m_ui.opacityCaption = MakeNormalLabel(this, QStringLiteral("Opacity"));
    m_ui.opacity = new QSlider(Qt::Horizontal, this);
    m_ui.opacity->setObjectName(QStringLiteral("slider_opacity"));
    m_ui.opacity->setMinimumHeight(24);
    m_ui.opacity->setMinimumWidth(130);
    m_ui.opacity->setRange(1, 100);
    m_ui.opacity->setValue(100);
    m_ui.opacityEdit = new QLineEdit(QStringLiteral("100"), this);
    m_ui.opacityEdit->setObjectName(QStringLiteral("edit_opacity"));
    m_ui.opacityEdit->setFixedSize(58, 24);
    m_ui.opacityEdit->setFocusPolicy(Qt::ClickFocus);
    m_ui.opacityEdit->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_ui.opacityEdit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The validator has no range, so it takes numbers outside 1 to 100 too;
    // SlotOpacityEditingFinished clamps them.
    m_ui.opacityEdit->setValidator(new QIntValidator(m_ui.opacityEdit));
    // A child of the edit, not of the panel: the position below is inside the 58 x 24 edit, and
    // the sign moves with it.
    m_ui.percent = MakeNormalLabel(m_ui.opacityEdit, QStringLiteral("%"));
    m_ui.percent->move(36, 4);

    auto* layout = new QVBoxLayout(this);
    layout->setAlignment(Qt::AlignTop);
    layout->setSpacing(8);
    layout->addWidget(m_ui.sizeCaption);
    auto* sizeRow = new QHBoxLayout;
    sizeRow->setContentsMargins(0, 0, 0, 0);
    sizeRow->setSpacing(4);
    sizeRow->setAlignment(Qt::AlignVCenter);
    sizeRow->addWidget(m_ui.width);
    sizeRow->addWidget(m_ui.keep);
    sizeRow->addWidget(m_ui.height);
    sizeRow->addWidget(m_ui.unit);
    layout->addLayout(sizeRow);
    layout->addWidget(m_ui.opacityCaption);
    auto* opacityRow = new QHBoxLayout;
    opacityRow->setContentsMargins(0, 0, 0, 0);
    opacityRow->setSpacing(14);
    opacityRow->addWidget(m_ui.opacity);
    opacityRow->addWidget(m_ui.opacityEdit);
    layout->addLayout(opacityRow);
}

void ImageProperty::InitConnect()
{
    connect(m_ui.opacity, &QSlider::valueChanged, this, &ImageProperty::SlotOpacitySliderChanged);
    connect(m_ui.opacity, &QSlider::sliderReleased, this, &ImageProperty::SlotOpacitySliderReleased);
    connect(m_ui.opacityEdit, &QLineEdit::editingFinished, this, &ImageProperty::SlotOpacityEditingFinished);
    connect(m_ui.width, &QLineEdit::editingFinished, this, &ImageProperty::SlotSizeEditingFinished);
    connect(m_ui.height, &QLineEdit::editingFinished, this, &ImageProperty::SlotSizeEditingFinished);
    connect(m_ui.keep, &QPushButton::clicked, this, &ImageProperty::SlotKeepClicked);
    // Signal to signal: the new lock state is passed on as it is, also when the button is toggled
    // from code. It goes out before SlotKeepClicked runs, because a button emits toggled before
    // clicked.
    connect(m_ui.keep, &QPushButton::toggled, this, &ImageProperty::SignalKeepScale);
    // textChanged fires for setText as well as for typing, so code that writes one of these edits
    // has to block its signals first.
    connect(m_ui.width, &QLineEdit::textChanged, this, &ImageProperty::SlotSizeChanged);
    connect(m_ui.height, &QLineEdit::textChanged, this, &ImageProperty::SlotSizeChanged);
}

void ImageProperty::UpdateText()
{
    m_ui.sizeCaption->setText(QObject::tr("Resize"));
    m_ui.opacityCaption->setText(QObject::tr("Opacity"));
    m_ui.keep->setToolTip(m_ui.keep->isChecked() ? QObject::tr("Unlock aspect ration")
                                                 : QObject::tr("Lock aspect ratio"));
}

void ImageProperty::UpdateStyle() {}

void ImageProperty::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        UpdateText();
    else if (event->type() == QEvent::StyleChange)
        UpdateStyle();
    QWidget::changeEvent(event);
}

void ImageProperty::SetProperty(const QVariantMap& map)
{
    const QSizeF size = map.value(QStringLiteral("image_size")).toSizeF();
    const double perMm = double(kPointsPerMm);
    {
        const QSignalBlocker blockWidth(m_ui.width);
        const QSignalBlocker blockHeight(m_ui.height);
        // Rounded to whole millimetres: 595 points / 2.83465 = 209.9 is shown as 210.
        m_ui.width->setText(QString::number(size.width() / perMm, 'f', 0));
        m_ui.height->setText(QString::number(size.height() / perMm, 'f', 0));
    }
    const float opacity = map.value(QStringLiteral("image_opacity")).toFloat();
    const float percent = opacity * 100.0f;
    {
        // Just the slider needs blocking, as its valueChanged would write the percent edit;
        // setText on that edit does not emit editingFinished.
        const QSignalBlocker blockSlider(m_ui.opacity);
        m_ui.opacity->setValue(int(percent));
        m_ui.opacityEdit->setText(QString::number(double(percent), 'g', 6));
    }
    // The ratio comes from the exact points, not the rounded texts: 300 x 200 points gives 1.5,
    // while the shown 106 x 71 would give 1.493. An empty size keeps the old ratio, so
    // SlotSizeChanged never divides by zero.
    if (size.width() > 0 && size.height() > 0)
        m_ratio = size.width() / size.height();
    // The baseline for SlotSizeEditingFinished, read back from the edits so that it matches their
    // text exactly.
    m_shownWidth = m_ui.width->text();
    m_shownHeight = m_ui.height->text();
}

// With the lock on, computes the other dimension from the edit that sent the signal. The result is
// cut to a whole number, not rounded: at ratio 1.5 a width of 100 gives a height of 66. Both edits
// are blocked, or the written text would come back here and recompute the one being typed in.
void ImageProperty::SlotSizeChanged(const QString& text)
{
    Q_UNUSED(text)
    if (!m_ui.keep->isChecked())
        return;
    const QSignalBlocker blockWidth(m_ui.width);
    const QSignalBlocker blockHeight(m_ui.height);
    if (sender() == m_ui.width)
        m_ui.height->setText(QString::number(qint64(m_ui.width->text().toDouble() / m_ratio)));
    else
        m_ui.width->setText(QString::number(qint64(m_ui.height->text().toDouble() * m_ratio)));
}

// Compares texts instead of sizes, so leaving an untouched edit does not resize the image to its
// rounded millimetres: 595 points shown as 210 would return as 595.28. Both dimensions are sent
// because the lock may have changed the other one too.
void ImageProperty::SlotSizeEditingFinished()
{
    if (m_ui.width->text() == m_shownWidth && m_ui.height->text() == m_shownHeight)
        return;
    const double perMm = double(kPointsPerMm);
    emit SignalSizeChanged(
        QSizeF(m_ui.width->text().toDouble() * perMm, m_ui.height->text().toDouble() * perMm));
}

// Locking takes the ratio from the numbers now in the edits, which may have been typed freely
// since SetProperty. A zero or empty edit leaves the previous ratio in force.
void ImageProperty::SlotKeepClicked()
{
    if (!m_ui.keep->isChecked())
        return;
    const double w = m_ui.width->text().toDouble();
    const double h = m_ui.height->text().toDouble();
    if (w > 0 && h > 0)
        m_ratio = w / h;
}

// While the slider moves, just the percent text follows; the opacity itself is reported on
// release, so a drag does not send a change for each step.
void ImageProperty::SlotOpacitySliderChanged(int value)
{
    m_ui.opacityEdit->setText(QString::number(value));
}

void ImageProperty::SlotOpacitySliderReleased()
{
    emit SignalOpacityChanged(float(m_ui.opacity->value() / 100.0));
}

void ImageProperty::SlotOpacityEditingFinished()
{
    int value = m_ui.opacityEdit->text().toInt(nullptr, 10);
    // Typed 250 becomes 100 and 0 becomes 1, the limits of the slider. The clamped number is
    // written back to the edit before it is reported, 50 as 0.5.
    value = qBound(1, value, 100);
    {
        const QSignalBlocker blockSlider(m_ui.opacity);
        m_ui.opacityEdit->setText(QString::number(value));
        m_ui.opacity->setValue(value);
    }
    emit SignalOpacityChanged(float(value / 100.0));
}
