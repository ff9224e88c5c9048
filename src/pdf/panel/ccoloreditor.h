#pragma once

#include "oxpdf_global.h"

#include <cpopupwidget.h>

#include <QColor>

class QLineEdit;
class QPushButton;
class QSlider;
class QTimer;

// The custom-colour popup: a swatch of the current colour, a brightness slider, decimal RGB edits, a
// hexadecimal edit and six preset colours. Owners load a colour silently and learn of the user's
// choice through currentColorChanged, which comes once after a 500 ms quiet period so that dragging
// the slider does not flood them with property updates.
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
    void colorEditChanged(const QString& text);
    void rgbEditChanged(const QString& text);
    void onColorButtonClicked();
    void onTimeOut();

private:
    void SlotValueChanged(int position);
    void ShowSwatch(QPushButton* button, const QColor& color);

    QSlider* m_valueSlider = nullptr;
    QLineEdit* m_redEdit = nullptr;
    QLineEdit* m_greenEdit = nullptr;
    QLineEdit* m_blueEdit = nullptr;
    QPushButton* m_swatch = nullptr;
    QLineEdit* m_hexEdit = nullptr;
    QColor m_current;
    QTimer* m_notifyTimer = nullptr;
};
