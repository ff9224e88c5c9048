#pragma once

#include "oxpdf_global.h"

#include <cpopupwidget.h>

#include <QButtonGroup>
#include <QColor>
#include <QVariantMap>

#include <memory>

class CColorEditor;
class QAbstractButton;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

// The pen popup of the pencil tool: colour (six presets or a custom colour), thickness (1 to 12
// points) and opacity (1 to 100 percent). It holds the pencil tool's settings and edits a selected
// pencil comment; only the user's changes are reported. The stored pencil configuration is shared by
// every document window of the process.
class OXPDF_EXPORT PencilPropertyPanel : public CPopupWidget
{
    Q_OBJECT

public:
    explicit PencilPropertyPanel(QWidget* parent = nullptr);
    ~PencilPropertyPanel() override;

    // Loads values into the widgets without reporting them.
    void SetProperty(float width, float opacity, const QColor& color);
    void GetProperty(float& width, float& opacity, QColor& color) const;
    QVariantMap GetConfig() const;

    static QVariantMap GetDefaultConfig();
    static void SetDefaultConfig(const QVariantMap& config);
    static void GetDefaultProperty(float& width, float& opacity, QColor& color);

signals:
    void SignalPropertyChanged(float border_width, float opacity, const QColor& color);

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void SlotColorButtonToggled(QAbstractButton* button, bool bChecked);
    void SlotClickedCustom();
    void SlotEditColorChanged(const QColor& color);
    void SlotThicknessSliderChanged(int value);
    void SlotThicknessSliderReleased();
    void SlotThicknessEditingFinished();
    void SlotOpacitySliderChanged(int value);
    void SlotOpacitySliderReleased();
    void SlotOpacityEditingFinished();

private:
    void InitView(QWidget* content);
    void InitConnect();
    void EmitPropertyChanged();
    void UpdateText();
    void UpdateStyle() {}

    QLabel* m_thicknessCaption = nullptr;
    QSlider* m_thicknessSlider = nullptr;
    QLineEdit* m_thicknessEdit = nullptr;
    QLabel* m_opacityCaption = nullptr;
    QSlider* m_opacitySlider = nullptr;
    QLineEdit* m_opacityEdit = nullptr;
    QLabel* m_colorCaption = nullptr;
    QPushButton* m_presets[6] = {};
    QPushButton* m_custom = nullptr;
    QLabel* m_swatch = nullptr;
    QButtonGroup m_colorGroup;
    std::unique_ptr<CColorEditor> m_colorEditor;
};
