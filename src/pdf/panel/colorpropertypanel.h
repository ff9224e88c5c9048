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
class QPushButton;

// The colour popup of the text-markup tools (8 highlight, 1 area highlight, 23 strikeout,
// 25 underline, 21 squiggly): five preset colours and a custom colour from the colour editor, one
// colour kept per markup type. Copy, Sticky Note and Delete buttons are offered when a markup comment
// is selected. The stored colour configuration is shared by every document window of the process.
class OXPDF_EXPORT ColorPropertyPanel : public CPopupWidget
{
    Q_OBJECT

public:
    explicit ColorPropertyPanel(QWidget* parent = nullptr);
    ~ColorPropertyPanel() override;

    // Makes type the current markup type and shows and keeps color as its colour; reports nothing.
    void SetColor(int type, const QColor& color);
    QColor GetColor(int type) const;
    QVariantMap GetConfig() const;
    void SetCommentButtonsVisible(bool visible);

    static QVariantMap GetDefaultConfig();
    // Replaces the stored configuration with the checked values of config.
    static void SetDefaultConfig(const QVariantMap& config);
    static QColor GetDefaultColor(int type);
    // The configuration key of a markup annotation type, empty for any other type.
    static QString ConfigKey(int type);

signals:
    void SignalClickedCopy();
    void SignalClickedNote();
    void SignalClickedDelete();
    void SignalColorChanged(const QColor& color);

private slots:
    void SlotColorButtonToggled(QAbstractButton* btn, bool bChecked);
    void SlotClickedCustom();
    void SlotEditColorChanged(const QColor& color);

private:
    void InitView(QWidget* content);
    void StoreColor(int type, const QColor& color);

    QPushButton* m_copy = nullptr;
    QPushButton* m_note = nullptr;
    QPushButton* m_delete = nullptr;
    QLabel* m_separator = nullptr;
    QPushButton* m_presets[5] = {};
    QPushButton* m_custom = nullptr;
    QLabel* m_swatch = nullptr;
    QButtonGroup m_group;
    std::unique_ptr<CColorEditor> m_colorEditor;
    int m_type = 0;
};
