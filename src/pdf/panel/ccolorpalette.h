#pragma once

#include "oxpdf_global.h"

#include <QColor>
#include <QScrollArea>
#include <QVector>

class CColorButton;
class QGridLayout;

// A scrollable grid of colour swatches, columns wide, filled row by row; reports the clicked
// swatch's colour. Colour i sits at row i / columns, column i % columns. Positions that address no
// colour are ignored by setColor and removeColor and give an invalid colour from colorAt.
class OXPDF_EXPORT CColorPalette : public QScrollArea
{
    Q_OBJECT

public:
    explicit CColorPalette(int columns, QWidget* parent = nullptr);
    ~CColorPalette() override;

    void addColor(const QColor& color);
    void setColor(const QColor& color, int row, int column);
    void removeColor(int row, int column);
    QColor colorAt(int row, int column) const;
    QVector<QColor> colors() const { return m_colors; }
    void setGamma(float* gamma);

signals:
    void colorClicked(QColor color);

private:
    // The index of (row, column), or -1 when it addresses no colour.
    int IndexOf(int row, int column) const;
    CColorButton* SwatchAt(int index) const;
    void Recolor(int from);

    int m_columns = 1;
    QGridLayout* m_grid = nullptr;
    float* m_gamma = nullptr;
    QVector<QColor> m_colors;
};
