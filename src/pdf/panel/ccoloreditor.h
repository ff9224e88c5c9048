#pragma once

#include "oxpdf_global.h"

#include <cpopupwidget.h>

#include <QColor>

class CColorButton;
class CColorWheel;
class ColorLineEdit;
class GradientSlider;
class QLineEdit;
class QPushButton;
class QTimer;

// The custom-colour popup: a colour wheel, a brightness slider, decimal RGB edits, a swatch of the
// current colour, a hexadecimal edit, a screen picker and six preset colours. Owners load a colour
// silently and learn of the user's choice through currentColorChanged, which comes once after a
// 500 ms quiet period so that dragging on the wheel or the slider does not flood them with
// property updates.
class OXPDF_EXPORT CColorEditor : public CPopupWidget
{
    Q_OBJECT

public:
    explicit CColorEditor(QWidget* parent = nullptr);
    ~CColorEditor() override;

    // keepText leaves the hex edit as typed; notify (re)starts the 500 ms announcement timer.
    void setCurrentColor(const QColor& color, bool keepText = false, bool notify = false);
    QColor currentColor() const { return m_current; }

signals:
    void currentColorChanged(const QColor& color);

protected slots:
    void wheelColorSelected(const QColor& color);
    void colorEditChanged(const QString& text);
    void rgbEditChanged(const QString& text);
    void onPickerClicked();
    void onColorButtonClicked();
    void onTimeOut();

private:
    void SlotValueChanged(double position);
    // Shows the owner and the editor again after a screen pick, with the colour when one was
    // picked.
    void EndPick(const QColor& picked);

    CColorWheel* m_wheel = nullptr;
    GradientSlider* m_valueSlider = nullptr;
    QLineEdit* m_redEdit = nullptr;
    QLineEdit* m_greenEdit = nullptr;
    QLineEdit* m_blueEdit = nullptr;
    CColorButton* m_swatch = nullptr;
    ColorLineEdit* m_hexEdit = nullptr;
    QPushButton* m_pickerButton = nullptr;
    QColor m_current;
    QTimer* m_notifyTimer = nullptr;
};
