#pragma once

#include "baseproperty.h"

#include <QSizeF>

class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

// The panel of a selected image: its size in whole millimetres, with a lock that keeps the width to
// height ratio while typing, and its opacity in percent. Each finished change is reported once: a
// size when an edit is finished with a new value, an opacity when the slider is released or the
// percent edit is finished.
class OXPDF_EXPORT ImageProperty : public BaseProperty
{
    Q_OBJECT

public:
    explicit ImageProperty(QWidget* parent = nullptr);
    ~ImageProperty() override;

    int GetElementType() override { return 1; }
    void SetProperty(const QVariantMap& map) override;

    // Points per millimetre, as the panel converts them.
    static constexpr float kPointsPerMm = 2.83465f;

signals:
    void SignalSizeChanged(const QSizeF& sizeImage);
    void SignalOpacityChanged(float opacity);
    void SignalKeepScale(bool);

private slots:
    void SlotOpacitySliderChanged(int value);
    void SlotOpacitySliderReleased();
    void SlotOpacityEditingFinished();
    void SlotSizeEditingFinished();
    void SlotSizeChanged(const QString& text);
    void SlotKeepClicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    void InitView();
    void InitConnect();
    void UpdateText();
    void UpdateStyle();

    struct Ui
    {
        QLabel* sizeCaption = nullptr;
        QLineEdit* width = nullptr;
        QPushButton* keep = nullptr;
        QLineEdit* height = nullptr;
        QLabel* unit = nullptr;
        QLabel* opacityCaption = nullptr;
        QSlider* opacity = nullptr;
        QLineEdit* opacityEdit = nullptr;
        QLabel* percent = nullptr;
    } m_ui;
    double m_ratio = 1.0;
    QString m_shownWidth;
    QString m_shownHeight;
};
