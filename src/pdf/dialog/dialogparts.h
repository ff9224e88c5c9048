#pragma once
// Small pieces the document dialogs build their forms from, so every dialog names and sizes them
// alike for the skin.

#include "oxpdf_global.h"

#include <dialogbutton.h>

#include <Qt>

class QLabel;
class QPushButton;
class QString;
class QWidget;

// A label named for the skin ("label_gray", "label_normal", "label_line", ...).
OXPDF_EXPORT QLabel* MakeDialogLabel(const char* objectName, const QString& text, QWidget* parent);

// A "label_gray" section heading of the given height, its text at the bottom left.
OXPDF_EXPORT QLabel* MakeDialogHeading(const QString& text, int height, QWidget* parent);

class QGridLayout;
class QHBoxLayout;
class QSize;
class QWKDialog;

// The form of a page dialog in the dialog's content: the title bar (588 px wide) with the title, a
// 1 px rule, and a grid with a preview column 0, a 1 px divider and a 16 px gap over the rows
// 0..rows-1, and the settings in column 3. The form keeps its size.
OXPDF_EXPORT QGridLayout* MakePageDialogGrid(QWKDialog* dialog, const QString& title, int rows);

// The "page_show" preview label of a page dialog, its picture centred.
OXPDF_EXPORT QLabel* MakePagePreview(const QSize& size, QWidget* parent);

// The "Cancel" and "Apply" row at the foot of a page dialog.
OXPDF_EXPORT QHBoxLayout* MakeApplyRow(QPushButton** cancel, QPushButton** apply, QWidget* parent);

// A 24 x 24 button whose icon the skin gives through its object name.
OXPDF_EXPORT QPushButton* MakeIconButton(const char* objectName, const QString& toolTip, QWidget* parent);
