#pragma once

#include "oxpdf_global.h"

#include <cpopupwidget.h>

#include <QButtonGroup>
#include <QSize>
#include <QVariantMap>

class QAbstractButton;
class QGridLayout;
class QLabel;
class QPushButton;

// The stamp chooser of the stamp tool. Stamps 1 to 23 are the standard stamps, which the engine
// draws by number in the user's language; 100 to 115 are picture stamps, placed from their picture
// file. The pictures lie below the program's resource folder at twice their display size: numbers 1
// to 23 and 100 to 107 in the folder of the user-interface language, 108 to 115 in "img_stamp".
// The chosen stamp number ("StampIndex") is kept in a store shared by every document window of the
// process.
class OXPDF_EXPORT StampPanel : public CPopupWidget
{
    Q_OBJECT

public:
    explicit StampPanel(QWidget* parent = nullptr);
    ~StampPanel() override;

    // Emits SignalStampClicked again for the checked stamp, so that showing the chooser arms the
    // stamp tool with it.
    void ApplyCurrentStamp();
    // The checked stamp: its number (-1 for a picture stamp), picture path, the interface language
    // and the display size (half the picture's, 0 x 0 when the picture cannot be read).
    void GetCurrentStamp(int& index, QString& image, QString& language, QSize& size) const;
    QVariantMap GetConfig() const;

    static QVariantMap GetDefaultConfig();
    static void SetDefaultConfig(const QVariantMap& config);
    // The stamp of the stored number, for a window that has no chooser yet.
    static void GetDefaultStamp(int& index, QString& image, QString& language, QSize& size);

    // The folder of the stamp pictures of a language ("English", ...) or of "img_stamp", with a
    // trailing slash.
    static QString StampDirPath(const QString& folder);

signals:
    void SignalStampClicked(const QString& image);

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void SlotStampClicked(QAbstractButton* button);

private:
    void InitView(QWidget* content);
    QPushButton* AddStamp(QWidget* parent, int number, int width, int height);
    QLabel* AddCaption(QGridLayout* grid, int row, const QString& text);
    void AddSeparator(QGridLayout* grid, int row);
    void UpdateText();
    void UpdateLanguageStamps();
    void InitPictureStamps();
    void SetStampImage(int number, const QString& folder);
    static void ResolveStamp(int& index, QString& image, QSize& size);

    QLabel* m_captionBusiness = nullptr;
    QLabel* m_captionSign = nullptr;
    QLabel* m_captionDynamic = nullptr;
    QLabel* m_captionOthers = nullptr;
    QButtonGroup m_group;
};
