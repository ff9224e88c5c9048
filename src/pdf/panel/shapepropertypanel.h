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

// The popup of the shape tool: the shape it draws (10 line, 11 arrow, 20 rectangle, 3 oval,
// 13 polygon, 16 connected lines), border and fill colour (or no fill), border thickness (1 to 12
// points) and opacity (1 to 100 percent). Lines, arrows and connected lines have no fill, so the fill
// row is hidden for them. It holds the shape tool's settings and edits a selected shape comment, whose
// kind cannot change (the shape row is hidden then); only the user's changes are reported. The stored
// shape configuration is shared by every document window of the process.
class OXPDF_EXPORT ShapePropertyPanel : public CPopupWidget
{
    Q_OBJECT

public:
    explicit ShapePropertyPanel(QWidget* parent = nullptr);
    ~ShapePropertyPanel() override;

    void SetShapeSelectVisible(bool visible);
    // Loads values into the widgets without reporting them.
    void SetProperty(int type, float width, float opacity, const QColor& border, const QColor& fill,
                     bool isFill);
    void GetProperty(float& width, float& opacity, QColor& border, QColor& fill, bool& isFill) const;
    int GetShapeType() const;
    QVariantMap GetConfig() const;

    static void GetDefaultProperty(float& width, float& opacity, QColor& border, QColor& fill, bool& isFill);
    static int GetDefaultShapeType();
    static QVariantMap GetDefaultConfig();
    static void SetDefaultConfig(const QVariantMap& config);
    static bool IsShapeType(int type);

signals:
    void SignalPropertyChanged(float border_width, float opacity, const QColor& border_color,
                               const QColor& fill_color, bool bFill);
    void SignalShapeChanged(int nShape);

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void SlotShapeToggled(QAbstractButton* button, bool bChecked);
    void SlotBorderColorToggled(QAbstractButton* button, bool bChecked);
    void SlotBorderCustom();
    void SlotBorderColorChanged(const QColor& color);
    void SlotFillColorToggled(QAbstractButton* button, bool bChecked);
    void SlotFillCustom();
    void SlotFillColorChanged(const QColor& color);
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
    void UpdateShapeCaption();
    void SetShapeType(int type);
    void OpenEditor(CColorEditor* editor);

    QLabel* m_shapeCaption = nullptr;
    QWidget* m_shapePanel = nullptr;
    QPushButton* m_shapes[6] = {};
    QButtonGroup m_shapeGroup;
    QLabel* m_thicknessCaption = nullptr;
    QSlider* m_thicknessSlider = nullptr;
    QLineEdit* m_thicknessEdit = nullptr;
    QLabel* m_opacityCaption = nullptr;
    QSlider* m_opacitySlider = nullptr;
    QLineEdit* m_opacityEdit = nullptr;
    QLabel* m_borderCaption = nullptr;
    QPushButton* m_borderPresets[6] = {};
    QPushButton* m_borderCustom = nullptr;
    QLabel* m_borderSwatch = nullptr;
    QButtonGroup m_borderGroup;
    std::unique_ptr<CColorEditor> m_borderEditor;
    QLabel* m_fillCaption = nullptr;
    QPushButton* m_noFill = nullptr;
    QPushButton* m_fillPresets[5] = {};
    QPushButton* m_fillCustom = nullptr;
    QLabel* m_fillSwatch = nullptr;
    QButtonGroup m_fillGroup;
    std::unique_ptr<CColorEditor> m_fillEditor;
};
