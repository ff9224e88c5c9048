/*
 * Builds the shared pieces of the side pages as plain child widgets. MakePageLayout creates the
 * page's layout and calls AddTitleRow, which in turn uses MakeButton; MakeEmptyState stands apart.
 * The returned structs just carry pointers: the Qt parents own the widgets, and texts are left
 * blank for the page to set.
 */
#include "sidepageframe.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cwidgetutils.h>

namespace SidePageFrame {

QPushButton* MakeButton(QWidget* parent, const char* name, int side)
{
    auto* button = CWidgetUtils::MakeChildButton<QPushButton>(parent, QLatin1String(name));
    button->setFixedSize(side, side);
    // Layouts then measure the button by its real rectangle, not by margins the platform style may
    // add around it.
    button->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    return button;
}

QLabel* MakeSeparator(QWidget* parent)
{
    auto* line = new QLabel(parent);
    line->setObjectName(QStringLiteral("label_line"));
    line->setFixedSize(1, 12);
    return line;
}

TitleRow AddTitleRow(QWidget* page, QVBoxLayout* layout, int leftMargin)
{
    TitleRow row;
    row.title = new QLabel(page);
    row.title->setObjectName(QStringLiteral("page_title"));
    row.title->setMinimumWidth(180);
    row.title->setAlignment(Qt::AlignBottom);
    row.close = MakeButton(page, "page_close");
    auto* titleRow = new QHBoxLayout;
    titleRow->setSpacing(8);
    titleRow->setContentsMargins(leftMargin, 0, 0, 0);
    titleRow->addWidget(row.title);
    titleRow->addWidget(row.close);
    layout->addLayout(titleRow);
    return row;
}

// The layout installs itself on the page, so the page must not have one yet; title must not be
// null, as it is written unconditionally.
QVBoxLayout* MakePageLayout(QWidget* page, TitleRow* title)
{
    auto* layout = new QVBoxLayout(page);
    layout->setSpacing(10);
    layout->setContentsMargins(10, 10, 10, 10);
    *title = AddTitleRow(page, layout);
    return layout;
}

// The widget is only parented here: the caller still has to put it into a layout or stack.
EmptyState MakeEmptyState(QWidget* parent, const char* picture, bool headline, const QMargins& margins)
{
    EmptyState state;
    state.widget = new QWidget(parent);
    auto* layout = new QVBoxLayout(state.widget);
    layout->setAlignment(Qt::AlignVCenter);
    layout->setSpacing(16);
    layout->setContentsMargins(margins);
    auto* image = new QLabel(state.widget);
    image->setObjectName(QLatin1String(picture));
    image->setFixedSize(96, 96);
    layout->addWidget(image, 0, Qt::AlignHCenter);
    if (headline) {
        state.headline = new QLabel(state.widget);
        state.headline->setObjectName(QStringLiteral("label_deep"));
        state.headline->setAlignment(Qt::AlignCenter);
        layout->addWidget(state.headline);
    }
    state.text = new QLabel(state.widget);
    state.text->setObjectName(QStringLiteral("label_text"));
    state.text->setAlignment(Qt::AlignCenter);
    // Long translations break into lines instead of widening the page.
    state.text->setWordWrap(true);
    layout->addWidget(state.text);
    return state;
}

} // namespace SidePageFrame
