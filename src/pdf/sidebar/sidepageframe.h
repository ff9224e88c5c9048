#pragma once

#include <QMargins>

class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;

// The parts every side page builds the same way: its buttons, its title row and its empty state.
// The skins select them by object name, so the names given here are part of the pages' looks.
namespace SidePageFrame {

// A borderless side-page button of side x side pixels.
QPushButton* MakeButton(QWidget* parent, const char* name, int side = 24);
// The 1 x 12 separator "label_line" of a tool row.
QLabel* MakeSeparator(QWidget* parent);

struct TitleRow
{
    QLabel* title = nullptr;
    QPushButton* close = nullptr;
};
// The title "page_title" and the close button "page_close", added to the page's layout.
TitleRow AddTitleRow(QWidget* page, QVBoxLayout* layout, int leftMargin = 10);
// The page's own layout (spacing 10, margins 10 all round) beginning with the title row.
QVBoxLayout* MakePageLayout(QWidget* page, TitleRow* title);

struct EmptyState
{
    QWidget* widget = nullptr;
    QLabel* headline = nullptr; // null when the page has none
    QLabel* text = nullptr;
};
// The empty state: a 96 x 96 picture named picture, the headline "label_deep" (when asked for) and
// the explanation "label_text", centred top to bottom.
EmptyState MakeEmptyState(QWidget* parent, const char* picture, bool headline,
                          const QMargins& margins = QMargins());

} // namespace SidePageFrame
