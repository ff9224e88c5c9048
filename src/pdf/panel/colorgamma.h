#pragma once

#include "oxpdf_global.h"

class QColor;
class QImage;

// Gamma correction of the colour kit's pictures: each of red, green and blue (0..1) is raised to
// 1 / gamma; alpha stays. A null gamma corrects nothing.
OXPDF_EXPORT void applyGamma(const float* gamma, QColor& color);
OXPDF_EXPORT void applyGamma(const float* gamma, QImage& image);
