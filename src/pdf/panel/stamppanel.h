#pragma once

#include "oxpdf_global.h"

#include <cpopupwidget.h>

#include <QSize>
#include <QVariantMap>

// The stamp chooser of the stamp tool. The stored stamp configuration (the chosen stamp's index) is
// shared by every document window of the process. The stamp pictures come with the chooser itself;
// until then a stamp has an index but no picture.
class OXPDF_EXPORT StampPanel : public CPopupWidget
{
    Q_OBJECT

public:
    explicit StampPanel(QWidget* parent = nullptr);
    ~StampPanel() override;

    void ApplyCurrentStamp();
    void GetCurrentStamp(int& index, QString& image, QString& language, QSize& size) const;
    QVariantMap GetConfig() const;

    static QVariantMap GetDefaultConfig();
    static void SetDefaultConfig(const QVariantMap& config);
    static void GetDefaultStamp(int& index, QString& image, QString& language, QSize& size);

signals:
    void SignalStampClicked(const QString& image);

private:
    int m_index = 1;
};
