#pragma once

#include "oxpdf_global.h"

#include <cpopupwidget.h>

#include <QColor>
#include <QMap>
#include <QVariantMap>

// The colour popup of the text-markup tools (highlight, area highlight, strikeout, underline,
// squiggly). The stored colour configuration is shared by every document window of the process.
class OXPDF_EXPORT ColorPropertyPanel : public CPopupWidget
{
    Q_OBJECT

public:
    explicit ColorPropertyPanel(QWidget* parent = nullptr);
    ~ColorPropertyPanel() override;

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
    void SignalClickedDelete();
    void SignalColorChanged(const QColor& color);

private:
    QMap<int, QColor> m_colors;
    int m_type = 8;
};
