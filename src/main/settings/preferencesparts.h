#pragma once
// Building blocks shared by the Preferences pages, so that every page gets the same headings,
// panels and combo boxes, styled by the same object names.

#include <QSize>
#include <QString>

class QComboBox;
class QEvent;
class QHBoxLayout;
class QLabel;
class QObject;
class QVBoxLayout;
class QWidget;

namespace PreferencesParts {

// The page's top-aligned column with margins 16 and the given spacing.
QVBoxLayout* PageLayout(QWidget* page, int spacing);
// A "panel_title" heading.
QLabel* Heading(const QString& text, QWidget* parent);
// A "widget_panel" frame.
QWidget* Panel(QWidget* parent);
// The row of a panel that holds a label and a box.
QHBoxLayout* PanelRow(QWidget* panel);
QLabel* NormalLabel(const QString& text, QWidget* parent);
// A "combo_box" of fixed size whose list items the style sheet can reach.
QComboBox* ComboBox(QWidget* parent, const QSize& size);
// True for a wheel event: closed boxes of the pages ignore the wheel, so scrolling over the page
// never changes a setting.
bool IsWheel(const QEvent* event);

} // namespace PreferencesParts
