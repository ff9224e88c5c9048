/*
 * Creates and synchronises the widgets of a colour row and of a slider with its number field. A
 * colour row keeps its state in two places: a checked button in the group means a preset, and no
 * checked button means the editor holds the colour. ShowRowColor and ShowCustomColor keep to that
 * rule, and RowColor reads it back. The functions hold no state and connect nothing, so the caller
 * wires the signals.
 */
#include "panelrows.h"

#include "ccoloreditor.h"
#include "common/colorhelpers.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include <cmath>

namespace PanelRows {

QPushButton* MakeColorButton(QWidget* parent, const QString& name, bool checkable)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setFixedSize(24, 24);
    button->setCheckable(checkable);
    button->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QLabel* MakeCustomSwatch(QPushButton* custom)
{
    auto* swatch = new QLabel(custom);
    swatch->setObjectName(QStringLiteral("label_custom"));
    swatch->setFixedSize(10, 10);
    swatch->move(12, 12);
    SetColorLabelStyle(swatch, QStringLiteral("#label_custom"), QColor(182, 203, 222).name());
    swatch->hide();
    return swatch;
}

void UncheckGroup(QButtonGroup& group)
{
    QAbstractButton* checked = group.checkedButton();
    if (!checked)
        return;
    // Silences the group's signals only; the button still emits its own toggled signal. An
    // exclusive group refuses to uncheck its checked button, hence the switch to non-exclusive and
    // back.
    const QSignalBlocker blocker(&group);
    group.setExclusive(false);
    checked->setChecked(false);
    group.setExclusive(true);
}

void ShowRowColor(QButtonGroup& group, QLabel* swatch, CColorEditor* editor, const QColor& color)
{
    // The group's ids must equal the preset indices. An id the group does not have gives null and
    // leads to the custom colour below.
    if (QAbstractButton* preset = group.button(IndexOfPresetColor(color))) {
        const QSignalBlocker blocker(&group);
        preset->setChecked(true);
        swatch->hide();
        return;
    }
    // The preset has to be unchecked, or RowColor would go on returning it instead of the editor's
    // colour.
    UncheckGroup(group);
    editor->setCurrentColor(color, false, false);
    swatch->show();
    SetColorLabelStyle(swatch, QStringLiteral("#label_custom"), color.name());
}

QColor RowColor(const QButtonGroup& group, const CColorEditor* editor)
{
    return group.checkedButton() ? GetPresetColor(group.checkedId()) : editor->currentColor();
}

void ShowCustomColor(QButtonGroup& group, QLabel* swatch, const QColor& color)
{
    UncheckGroup(group);
    swatch->show();
    SetColorLabelStyle(swatch, QStringLiteral("#label_custom"), color.name());
}

void OpenEditor(QWidget* panel, QWidget* custom, CColorEditor* editor)
{
    editor->move(panel->mapToGlobal(custom->pos()) + QPoint(0, 32));
    editor->show();
}

// Hands the new widgets back through slider and edit. The caller must place the returned layout
// and connect the two, as nothing here keeps them equal.
QHBoxLayout* MakeSliderPair(QWidget* parent, QSlider*& slider, QLineEdit*& edit, const QString& sliderName,
                            int maximum, const QString& text, const QString& unit)
{
    auto* box = new QHBoxLayout;
    box->setSpacing(14);
    box->setContentsMargins(0, 0, 0, 0);
    slider = new QSlider(Qt::Horizontal, parent);
    slider->setObjectName(sliderName);
    slider->setMinimumSize(138, 24);
    slider->setRange(1, maximum);
    edit = new QLineEdit(parent);
    // Both edits share one name, so the skin gives them one look.
    edit->setObjectName(QStringLiteral("edit_opacity"));
    edit->setFixedSize(64, 24);
    edit->setFocusPolicy(Qt::ClickFocus);
    edit->setAttribute(Qt::WA_MacShowFocusRect, false);
    edit->setText(text);
    edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    edit->setValidator(new QIntValidator(edit));
    auto* label = new QLabel(unit, edit);
    label->move(36, 4);
    box->addWidget(slider);
    box->addWidget(edit);
    return box;
}

void CommitEdit(QSlider* slider, QLineEdit* edit)
{
    // Text that is no number reads as 0 and becomes 1; 250 on a slider up to 100 becomes 100.
    const int number = qBound(1, edit->text().toInt(), slider->maximum());
    // With the slider silent, no valueChanged handler copies its number to the edit, so the text
    // is written here as well.
    const QSignalBlocker blocker(slider);
    edit->setText(QString::number(number));
    slider->setValue(number);
}

int OpacityPercent(float opacity)
{
    // Rounding matters because a float can lie just below its decimal value: 0.29f times 100 is
    // about 28.999999, which a plain cast would turn into 28.
    return int(std::lround(double(opacity) * 100.0));
}

} // namespace PanelRows
