/*
 * Makes the widgets and layouts from which the pages are put together. Each widget is created
 * under the parent it is given, which then owns it, and gets its look from the object name set
 * here, so renaming one also means changing the style sheet.
 */
#include "preferencesparts.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace PreferencesParts {

QVBoxLayout* PageLayout(QWidget* page, int spacing)
{
    auto* layout = new QVBoxLayout(page);
    layout->setSpacing(spacing);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setAlignment(Qt::AlignTop);
    return layout;
}

QLabel* Heading(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("panel_title"));
    return label;
}

QWidget* Panel(QWidget* parent)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(QStringLiteral("widget_panel"));
    // Lets the panel paint the background that the style sheet gives it.
    panel->setAttribute(Qt::WA_StyledBackground);
    return panel;
}

QHBoxLayout* PanelRow(QWidget* panel)
{
    auto* row = new QHBoxLayout(panel);
    row->setSpacing(12);
    row->setContentsMargins(12, 8, 8, 8);
    return row;
}

QLabel* NormalLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("label_normal"));
    return label;
}

QComboBox* ComboBox(QWidget* parent, const QSize& size)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QStringLiteral("combo_box"));
    box->setFixedSize(size);
    // Takes the place of the delegate a combo box creates for itself; as a child of the box it is
    // deleted with it.
    box->setItemDelegate(new QStyledItemDelegate(box));
    return box;
}

bool IsWheel(const QEvent* event)
{
    return event->type() == QEvent::Wheel;
}

} // namespace PreferencesParts
