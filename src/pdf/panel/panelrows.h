#pragma once
// The two building blocks the tool popups share: the colour row (preset buttons in an exclusive
// group, a custom button with a small swatch, and a colour editor for the custom colour) and the
// slider-and-edit pair (a slider and a line edit with a unit label that show one whole number).

#include "oxpdf_global.h"

#include <QColor>
#include <QString>

class CColorEditor;
class QAbstractButton;
class QButtonGroup;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QWidget;

namespace PanelRows {

// A 24 x 24 colour button named name; checkable for presets.
OXPDF_EXPORT QPushButton* MakeColorButton(QWidget* parent, const QString& name, bool checkable);
// The hidden 10 x 10 swatch on a custom button.
OXPDF_EXPORT QLabel* MakeCustomSwatch(QPushButton* custom);
// Unchecks the group's checked button (an exclusive group is opened for a moment to allow it).
OXPDF_EXPORT void UncheckGroup(QButtonGroup& group);
// Shows color on a row: the preset button whose id is the colour's preset index is checked
// silently and the swatch hidden; any other colour goes silently to the editor and into the swatch.
OXPDF_EXPORT void ShowRowColor(QButtonGroup& group, QLabel* swatch, CColorEditor* editor, const QColor& color);
// The colour a row shows: the checked preset, or else the editor's colour.
OXPDF_EXPORT QColor RowColor(const QButtonGroup& group, const CColorEditor* editor);
// A colour the user took in the editor: no preset is checked any more, the swatch shows it.
OXPDF_EXPORT void ShowCustomColor(QButtonGroup& group, QLabel* swatch, const QColor& color);
// Opens the editor 32 pixels below the custom button (panel coordinates mapped to the screen).
OXPDF_EXPORT void OpenEditor(QWidget* panel, QWidget* custom, CColorEditor* editor);

// A slider of range 1 to maximum beside a 64 x 24 edit whose unit label sits inside it.
OXPDF_EXPORT QHBoxLayout* MakeSliderPair(QWidget* parent, QSlider*& slider, QLineEdit*& edit,
                                         const QString& sliderName, int maximum, const QString& text,
                                         const QString& unit);
// A committed edit: its number kept within 1 to the slider's maximum (0 for no number), written
// back to the edit and to the slider without the slider reporting it.
OXPDF_EXPORT void CommitEdit(QSlider* slider, QLineEdit* edit);
// An opacity fraction as the percent the opacity slider shows, rounded to the nearest.
OXPDF_EXPORT int OpacityPercent(float opacity);

} // namespace PanelRows
