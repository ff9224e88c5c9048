/*
 * Holds a colour and a gamma pointer and restyles itself when either is set.
 */
#pragma once

#include "oxpdf_global.h"

#include <QColor>
#include <QPushButton>

// A rounded swatch of one colour.
class OXPDF_EXPORT CColorButton : public QPushButton
{
    Q_OBJECT

public:
    explicit CColorButton(QWidget* parent = nullptr);
    ~CColorButton() override;

    void setColor(const QColor& color);
    void setGamma(float* gamma);
    QColor color() const { return m_color; }

private:
    void Restyle();

    QColor m_color;
    // Not deleted here, so whoever sets it keeps ownership.
    float* m_gamma = nullptr;
};
