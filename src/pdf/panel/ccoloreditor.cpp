/*
 * Builds the popup's controls and keeps them all showing one colour. The wheel, the slider, the
 * edits, the presets and the screen picker each hand their colour to setCurrentColor, which
 * rewrites the controls with their signals blocked, stores the colour in m_current and starts the
 * timer that announces it. A screen pick hides the editor, runs a separate picker that deletes
 * itself, and comes back through EndPick with or without a colour.
 */
#include "ccoloreditor.h"

#include "ccolorbutton.h"
#include "ccolorpicker.h"
#include "ccolorwheel.h"
#include "colorlineedit.h"
#include "gradientslider.h"

#include <oxmessagebox.h>

#include <QApplication>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>

#include <memory>

namespace {

constexpr int kNotifyDelayMs = 500;
// Time between the editor's return from a pick and closeEnabled turning true again.
constexpr int kReopenGuardMs = 500;
// Lets the window system take the editor and its owner off the screen before it is read.
constexpr int kGrabDelayMs = 200;

// The constructor's preset loop reads entries 0 to 5, so the table must keep at least six.
const QColor kPresets[] = {QColor(0, 0, 0),    QColor(5, 51, 255),  QColor(255, 255, 255),
                           QColor(255, 14, 0), QColor(30, 195, 55), QColor(254, 251, 0)};

template <class Edit> Edit* MakeEdit(int width, QWidget* parent)
{
    auto* edit = new Edit(parent);
    edit->setObjectName(QStringLiteral("line_edit"));
    edit->setFixedSize(width, 24);
    edit->setAttribute(Qt::WA_MacShowFocusRect, false);
    return edit;
}

CColorButton* MakeColorButton(QWidget* parent)
{
    auto* button = new CColorButton(parent);
    button->setObjectName(QStringLiteral("button_color"));
    button->setFixedSize(24, 24);
    button->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    return button;
}

// The owning popup steps aside during a pick; a dialog stays, since hiding it would end it, and
// so does a panel inside another window.
bool HidesWithPick(QWidget* owner)
{
    return owner && owner->isWindow() && !qobject_cast<QDialog*>(owner);
}

} // namespace

CColorEditor::CColorEditor(QWidget* parent) : CPopupWidget(parent)
{
    auto* grid = new QGridLayout(contentWidget());
    grid->setContentsMargins(16, 16, 16, 16);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(12);
    // Holds the content at the layout's size hint, so it can be neither stretched nor squeezed.
    grid->setSizeConstraint(QLayout::SetFixedSize);

    m_wheel = new CColorWheel(contentWidget());
    m_wheel->setMinimumHeight(200);
    grid->addWidget(m_wheel, 0, 0, 1, 6);

    m_valueSlider = new GradientSlider(contentWidget());
    m_valueSlider->setObjectName(QStringLiteral("slider_value"));
    m_valueSlider->setRange(0.0, 1.0);
    m_valueSlider->setMinimumHeight(24);
    m_valueSlider->setToolTip(QObject::tr("Brightness"));
    grid->addWidget(m_valueSlider, 1, 0, 1, 6);

    auto* rgbRow = new QHBoxLayout;
    rgbRow->setContentsMargins(0, 0, 0, 0);
    rgbRow->setSpacing(8);
    auto* rgbLabel = new QLabel(QStringLiteral("RGB"), contentWidget());
    rgbLabel->setObjectName(QStringLiteral("label_normal"));
    rgbRow->addWidget(rgbLabel);
    // The validator keeps numbers above 255 out but lets an edit be empty while a new number is
    // typed; rgbEditChanged allows for that.
    for (QLineEdit** edit : {&m_redEdit, &m_greenEdit, &m_blueEdit}) {
        *edit = MakeEdit<QLineEdit>(50, contentWidget());
        (*edit)->setValidator(new QIntValidator(0, 255, *edit));
        rgbRow->addWidget(*edit);
    }
    grid->addLayout(rgbRow, 2, 0, 1, 6);

    auto* hexRow = new QHBoxLayout;
    hexRow->setContentsMargins(0, 0, 0, 0);
    hexRow->setSpacing(8);
    m_swatch = MakeColorButton(contentWidget());
    m_swatch->setFocusPolicy(Qt::NoFocus);
    hexRow->addWidget(m_swatch);
    hexRow->addStretch();
    // Wide enough for "#" and six upper-case digits in the skins' font.
    m_hexEdit = MakeEdit<ColorLineEdit>(84, contentWidget());
    hexRow->addWidget(m_hexEdit);
    m_pickerButton = new QPushButton(contentWidget());
    m_pickerButton->setObjectName(QStringLiteral("button_picker"));
    m_pickerButton->setFixedSize(24, 24);
    m_pickerButton->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    m_pickerButton->setFocusPolicy(Qt::NoFocus);
    m_pickerButton->setToolTip(QObject::tr("Pick a colour from the screen"));
    hexRow->addWidget(m_pickerButton);
    grid->addLayout(hexRow, 3, 0, 1, 6);

    // The presets run from edge to edge with even gaps, as the rows above them do: in six grid
    // columns of their own they stopped short of the right edge.
    auto* presetRow = new QHBoxLayout;
    presetRow->setContentsMargins(0, 0, 0, 0);
    presetRow->setSpacing(0);
    for (int column = 0; column < 6; ++column) {
        CColorButton* preset = MakeColorButton(contentWidget());
        preset->setColor(kPresets[column]);
        preset->setCursor(Qt::PointingHandCursor);
        if (column > 0)
            presetRow->addStretch();
        presetRow->addWidget(preset);
        connect(preset, &QPushButton::clicked, this, &CColorEditor::onColorButtonClicked);
    }
    grid->addLayout(presetRow, 4, 0, 1, 6);

    // Runs before the connections below and with notify off, so the starting colour fills the
    // controls without starting the timer.
    setCurrentColor(QColor(QStringLiteral("#000090")), false, false);

    connect(m_pickerButton, &QPushButton::clicked, this, &CColorEditor::onPickerClicked);
    connect(m_wheel, &CColorWheel::colorSelected, this, &CColorEditor::wheelColorSelected);
    connect(m_hexEdit, &QLineEdit::textChanged, this, &CColorEditor::colorEditChanged);
    for (QLineEdit* edit : {m_redEdit, m_greenEdit, m_blueEdit})
        connect(edit, &QLineEdit::textChanged, this, &CColorEditor::rgbEditChanged);
    connect(m_valueSlider, qOverload<double>(&JumpableSlider::valueChanged), this,
            &CColorEditor::SlotValueChanged);
}

CColorEditor::~CColorEditor() = default;

// Rewrites the controls with their signals blocked. Otherwise setting the red edit would call
// rgbEditChanged at once, which would build a colour from the new red and the old green and blue.
void CColorEditor::setCurrentColor(const QColor& color, bool keepText, bool notify)
{
    {
        const QSignalBlocker wheel(m_wheel);
        const QSignalBlocker slider(m_valueSlider);
        const QSignalBlocker red(m_redEdit);
        const QSignalBlocker green(m_greenEdit);
        const QSignalBlocker blue(m_blueEdit);
        const QSignalBlocker hex(m_hexEdit);
        m_swatch->setColor(color);
        m_wheel->setColor(color);
        // Qt reports hue -1 for greys. They get hue 0 here, and with their saturation of 0 the
        // slider's gradient runs from white to black.
        const qreal hue = qMax<qreal>(0.0, color.hsvHueF());
        const qreal saturation = color.hsvSaturationF();
        m_valueSlider->setGradient(QColor::fromHsvF(hue, saturation, 1.0, 1.0),
                                   QColor::fromHsvF(hue, saturation, 0.0, 1.0));
        // The slider runs from bright to dark: position 0 is full brightness, and a colour of
        // value 0.25 sits at 0.75. SlotValueChanged turns this round again.
        m_valueSlider->setValue(1.0 - color.valueF());
        // While the user types, the text must stay: "#f00" is already a valid colour and would
        // turn into "#FF0000" under the cursor.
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
    // Starting a running timer begins the wait anew, so changes at 0, 200 and 400 ms give one
    // announcement at about 900 ms, with the last colour.
    m_notifyTimer->start(kNotifyDelayMs);
}

// Changes only the brightness and takes hue and saturation from m_current; position 0.25 gives
// value 0.75. The result is stored as an HSV colour, so hue and saturation survive a move down to
// black and are there when the slider comes back up.
void CColorEditor::SlotValueChanged(double position)
{
    setCurrentColor(QColor::fromHsvF(qMax<qreal>(0.0, m_current.hsvHueF()), m_current.hsvSaturationF(),
                                     qBound(0.0, 1.0 - position, 1.0), 1.0),
                    false, true);
}

void CColorEditor::wheelColorSelected(const QColor& color)
{
    setCurrentColor(color, false, true);
}

// Half-typed text such as "#12345" is no valid colour and is passed over, leaving the last valid
// one in place.
void CColorEditor::colorEditChanged(const QString& text)
{
    const QColor color(text);
    if (color.isValid())
        setCurrentColor(color, true, true);
}

// An emptied edit changes nothing, so that a new number can be typed. If another edit changes
// meanwhile, the empty one counts as 0, which is what toInt gives for it.
void CColorEditor::rgbEditChanged(const QString& text)
{
    if (text.isEmpty())
        return;
    setCurrentColor(
        QColor(m_redEdit->text().toInt(), m_greenEdit->text().toInt(), m_blueEdit->text().toInt()), false,
        true);
}

// One slot serves all presets and finds the clicked one through sender(), so it works only when
// called by a signal.
void CColorEditor::onColorButtonClicked()
{
    if (auto* button = qobject_cast<CColorButton*>(sender()))
        setCurrentColor(button->color(), false, true);
}

void CColorEditor::onTimeOut()
{
    emit currentColorChanged(m_current);
}

// Starts a pick in a fixed order: the windows are hidden first, the picker's signals are connected
// next, and the screen is read only after kGrabDelayMs, so that neither the editor nor its owner
// is in the picture. closeEnabled stays false until EndPick's timer sets it again.
void CColorEditor::onPickerClicked()
{
    hide();
    if (HidesWithPick(parentWidget()))
        parentWidget()->hide();
    closeEnabled = false;
    // Under a modal dialog only its own windows take input, so the picker belongs to it then.
    QPointer<CColorPicker> picker = new CColorPicker(QApplication::activeModalWidget());
    // Shared between the handlers below, which run after this method has returned; plain locals
    // would be gone by then.
    auto picked = std::make_shared<bool>(false);
    auto unavailable = std::make_shared<bool>(false);
    connect(picker, &CColorPicker::colorSelected, this, [this, picked](const QColor& color) {
        *picked = true;
        EndPick(color);
    });
    connect(picker, &CColorPicker::pickUnavailable, this, [unavailable] { *unavailable = true; });
    // A pick that ends without a colour still brings the windows back; one that could not be made
    // says so first.
    connect(picker, &QObject::destroyed, this, [this, picked, unavailable] {
        // The colour handler has already called EndPick. The picker is destroyed later, once it
        // has closed, and must not end the same pick twice.
        if (*picked)
            return;
        if (!*unavailable) {
            EndPick(QColor());
            return;
        }
        // Not from inside the picker's destruction: the box runs an event loop of its own.
        QMetaObject::invokeMethod(
            this,
            [this] {
                OxMessageBox::information(true, parentWidget() ? parentWidget()->window() : nullptr, nullptr,
                                          QString(),
                                          QObject::tr("The colour cannot be picked from the screen on this "
                                                      "desktop."),
                                          QString(), QMessageBox::Ok, 332);
                EndPick(QColor());
            },
            Qt::QueuedConnection);
    });
    // The picker is also the timer's context, so closing it early cancels the call. The result of
    // startPick is not needed, since the portal's answer arrives through the signals connected
    // above.
    QTimer::singleShot(kGrabDelayMs, picker, [picker] {
        if (picker)
            picker->startPick();
    });
}

// An invalid colour means that nothing was picked: the current colour stays and no announcement is
// started.
void CColorEditor::EndPick(const QColor& picked)
{
    if (picked.isValid())
        setCurrentColor(picked, false, true);
    // Uses the same test as onPickerClicked, so only an owner hidden there is shown again, and it
    // is shown before the editor.
    if (HidesWithPick(parentWidget()))
        parentWidget()->show();
    show();
    QTimer::singleShot(kReopenGuardMs, this, [this] { closeEnabled = true; });
}
