#pragma once

#include "oxpdf_global.h"

#include <qwkdialog.h>

#include <QList>
#include <QSize>
#include <QSizeF>
#include <QVariant>

#include <memory>

class CPageEditor;
class CPdfCore;
class PageRangeControls;
class QAbstractButton;
class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The 13 portrait paper sizes of the page size dialog in millimetres, in the order of its list:
// A0 to A6, then B1 to B6.
OXPDF_EXPORT const QList<QSize>& StandardPaperSizes();
// Whole millimetres of a length in points, as the page dialogs show and return them.
OXPDF_EXPORT int PointsToMillimetres(float points);
// Points of a length in millimetres, with the same factor the dialogs show millimetres with.
OXPDF_EXPORT double MillimetresToPoints(double millimetres);

// The modal "Page Size" dialog: a standard or custom size in millimetres, the orientation and the
// pages, with a preview of one page on the new size. It changes nothing itself; after acceptance
// the caller reads GetPageSize and GetPageSet and resizes the pages.
class OXPDF_EXPORT PageSizeBox : public QWKDialog
{
    Q_OBJECT

public:
    // The widest and tallest page the dialog hands on, in millimetres.
    static constexpr int kMaxSideMm = 5080;

    explicit PageSizeBox(QWidget* parent = nullptr);
    ~PageSizeBox() override;

    void Init(CPdfCore* core, const QVariantMap& pageSet, const QVariant& thumb);
    // The target size in whole millimetres, the orientation applied.
    QSizeF GetPageSize() const;
    // The chosen pages; also remembers the ratio lock for the next dialog.
    QVariantMap GetPageSet() const;

signals:
    // Asks for the thumbnail of the 1-based page pageNo as a QImage; must be delivered directly.
    void SignalGetPageThumb(int pageNo, QVariant& userData);

protected slots:
    void SlotSizeClicked(QAbstractButton* button);
    void SlotOrientationClicked(QAbstractButton* button);
    void SlotPageClicked(QAbstractButton* button);
    void SlotFixedSizeChanged(int index);
    void SlotClickedTop();
    void SlotClickedBottom();
    void SlotClickedPre();
    void SlotClickedNext();
    void SlotRefreshBox();
    void SlotApplyClicked();
    void SlotSizeChanged(const QString& text);
    void SlotKeepClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildForm();
    void BuildSettings(class QGridLayout* grid);
    void ConnectForm();
    QSize GetTargetSize() const;
    QSize PageSizeMm(int index) const;
    void DrawPreview(const QVariant& thumb, const QSize& sizeMm);
    void ShowPage(int pageNo);
    bool TargetSizeIsValid() const;

    CPdfCore* m_core = nullptr;
    std::unique_ptr<PageRangeControls> m_range;
    QButtonGroup* m_sizeGroup = nullptr;
    QButtonGroup* m_orientationGroup = nullptr;
    QLabel* m_preview = nullptr;
    QLabel* m_caption = nullptr;
    QLabel* m_currentSize = nullptr;
    QComboBox* m_fixedCombo = nullptr;
    QLineEdit* m_widthEdit = nullptr;
    QLineEdit* m_heightEdit = nullptr;
    QPushButton* m_keepButton = nullptr;
    QLabel* m_mmLabel = nullptr;
    QPushButton* m_landscape = nullptr;
    QPushButton* m_apply = nullptr;
    QPushButton* m_cancel = nullptr;
    CPageEditor* m_pageEditor = nullptr;
    QPushButton* m_navigation[4] = {};
    double m_ratio = 1.0;
};
