#pragma once

#include "oxpdf_global.h"

#include <qwkdialog.h>

#include <QList>
#include <QPointF>
#include <QVariant>

#include <memory>

class CMoveableFrame;
class CPdfCore;
class LineWrappedCheckBox;
class PageRangeControls;
class QAbstractButton;
class QLabel;
class QPushButton;

// Where a new split line goes on a page side of extent pixels already cut at positions: the middle
// of the widest free stretch between 0, the lines and the extent (the later one of equal stretches).
OXPDF_EXPORT int NewSplitLinePosition(int extent, QList<int> positions);

// The modal "Split Page" dialog: horizontal and vertical split lines placed over a preview of one
// page, whether the split pages stay beside their pieces, and the pages to split. It changes
// nothing itself; after acceptance the caller reads the lines (points from the page's top and left
// edges, in the order they were added), the keep choice and the page set, and splits the pages.
class OXPDF_EXPORT PageSplitBox : public QWKDialog
{
    Q_OBJECT

public:
    // The most lines of one direction.
    static constexpr int kMaxLines = 10;

    explicit PageSplitBox(QWidget* parent = nullptr);
    ~PageSplitBox() override;

    void Init(CPdfCore* core, const QVariantMap& pageSet, const QVariant& thumb);
    QList<QPointF> GetHorizontalLines() const;
    QList<QPointF> GetVerticalLines() const;
    bool IsKeepOriginal() const;
    QVariantMap GetPageSet() const;

protected slots:
    void SlotPageClicked(QAbstractButton* button);
    void SlotFrameClicked();
    void SlotDeleteClicked();
    void SlotClearClicked();
    void SlotAddHFrame();
    void SlotAddVFrame();
    void SlotHEvenClicked();
    void SlotVEvenClicked();
    void SlotApplyClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildForm();
    void ConnectForm();
    void SetCurrentFrame(QWidget* line);
    void AddLine(int direction);
    void DistributeLines(int direction);
    QList<QPointF> LinePoints(int direction) const;
    QList<CMoveableFrame*>& Lines(int direction);
    const QList<CMoveableFrame*>& Lines(int direction) const;

    CPdfCore* m_core = nullptr;
    std::unique_ptr<PageRangeControls> m_range;
    QLabel* m_preview = nullptr;
    QWidget* m_pageArea = nullptr;
    CMoveableFrame* m_current = nullptr;
    QList<CMoveableFrame*> m_horizontal;
    QList<CMoveableFrame*> m_vertical;
    QPushButton* m_addHorizontal = nullptr;
    QPushButton* m_addVertical = nullptr;
    QPushButton* m_evenHorizontal = nullptr;
    QPushButton* m_evenVertical = nullptr;
    QPushButton* m_delete = nullptr;
    QPushButton* m_clear = nullptr;
    LineWrappedCheckBox* m_keep = nullptr;
    QPushButton* m_apply = nullptr;
    QPushButton* m_cancel = nullptr;
};
