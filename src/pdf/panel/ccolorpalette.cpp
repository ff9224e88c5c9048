/*
 * Keeps the colours in m_colors and one swatch for each in the grid, matched by index. Edits
 * change the list first or last but finish with Recolor, which copies the colours from the changed
 * index onward into the swatches. Swatches are added and removed only at the end, so the grid has
 * no gaps.
 */
#include "ccolorpalette.h"

#include "ccolorbutton.h"

#include <QGridLayout>

CColorPalette::CColorPalette(int columns, QWidget* parent) : QScrollArea(parent), m_columns(qMax(1, columns))
{
    setWidgetResizable(true);
    auto* inner = new QWidget(this);
    m_grid = new QGridLayout(inner);
    m_grid->setAlignment(Qt::AlignTop);
    m_grid->setSpacing(0);
    m_grid->setContentsMargins(0, 0, 0, 0);
    setWidget(inner);
}

CColorPalette::~CColorPalette() = default;

int CColorPalette::IndexOf(int row, int column) const
{
    // The column needs its own upper limit: with 4 columns, row 0, column 4 would otherwise give
    // index 4, which is row 1, column 0.
    if (row < 0 || column < 0 || column >= m_columns)
        return -1;
    const int index = column + row * m_columns;
    return index < m_colors.size() ? index : -1;
}

CColorButton* CColorPalette::SwatchAt(int index) const
{
    QLayoutItem* item = m_grid->itemAtPosition(index / m_columns, index % m_columns);
    return item ? qobject_cast<CColorButton*>(item->widget()) : nullptr;
}

void CColorPalette::Recolor(int from)
{
    for (int i = from; i < m_colors.size(); ++i)
        if (CColorButton* swatch = SwatchAt(i))
            swatch->setColor(m_colors.at(i));
}

void CColorPalette::addColor(const QColor& color)
{
    const int index = m_colors.size();
    m_colors.append(color);
    auto* swatch = new CColorButton(widget());
    swatch->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    swatch->setToolTip(QStringLiteral("Ctrl + click to remove color"));
    swatch->setGamma(m_gamma);
    // Reads the colour at the time of the click, since Recolor may have given the swatch another
    // one.
    connect(swatch, &CColorButton::clicked, this, [this, swatch] { emit colorClicked(swatch->color()); });
    m_grid->addWidget(swatch, index / m_columns, index % m_columns);
    Recolor(index);
}

void CColorPalette::setColor(const QColor& color, int row, int column)
{
    const int index = IndexOf(row, column);
    if (index < 0)
        return;
    m_colors[index] = color;
    Recolor(index);
}

void CColorPalette::removeColor(int row, int column)
{
    const int index = IndexOf(row, column);
    if (index < 0)
        return;
    // The swatches stay where they are and take the following colours; the last one goes.
    CColorButton* last = SwatchAt(m_colors.size() - 1);
    // With five colours and index 1 removed, swatch 4 is deleted and swatches 1 to 3 take the
    // colours that were at 2 to 4.
    m_grid->removeWidget(last);
    delete last;
    m_colors.remove(index);
    Recolor(index);
}

QColor CColorPalette::colorAt(int row, int column) const
{
    const int index = IndexOf(row, column);
    return index < 0 ? QColor() : m_colors.at(index);
}

void CColorPalette::setGamma(float* gamma)
{
    m_gamma = gamma;
    for (int i = 0; i < m_colors.size(); ++i)
        if (CColorButton* swatch = SwatchAt(i))
            swatch->setGamma(gamma);
}
