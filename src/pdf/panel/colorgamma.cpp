/*
 * Applies gamma to one colour or, through the same function, to each pixel of an image in place.
 */
#include "colorgamma.h"

#include <QColor>
#include <QImage>

#include <cmath>

void applyGamma(const float* gamma, QColor& color)
{
    // Zero is left out as well, since the exponent is 1 / gamma. A gamma of 2 gives exponent 0.5
    // and turns 0.25 into 0.5.
    if (!gamma || *gamma == 0.0f)
        return;
    const float exponent = 1.0f / *gamma;
    color.setRgbF(std::pow(color.redF(), double(exponent)), std::pow(color.greenF(), double(exponent)),
                  std::pow(color.blueF(), double(exponent)), color.alphaF());
}

void applyGamma(const float* gamma, QImage& image)
{
    if (!gamma || *gamma == 0.0f)
        return;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            QColor color = image.pixelColor(x, y);
            applyGamma(gamma, color);
            image.setPixelColor(x, y, color);
        }
    }
}
