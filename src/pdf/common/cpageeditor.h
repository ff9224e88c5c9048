#pragma once

#include "oxpdf_global.h"

#include <QWidget>

class QLabel;
class QLineEdit;

// The page-number box: an editable page number followed by "  /  " and the page total. It only
// reads and clamps what the user typed; its owner moves the view (or fills its dialog) when
// SignalCurrentPageChanged arrives.
class OXPDF_EXPORT CPageEditor : public QWidget
{
    Q_OBJECT

public:
    explicit CPageEditor(QWidget* parent = nullptr);

    void SetPageCount(int count);
    int GetPageCount() const { return m_pageCount; }
    // Shows page as it is, without clamping and without a signal: the owner already knows it.
    void SetCurrentPage(int page);
    // The typed number; 0 while the edit holds no number.
    int GetCurrentPage() const;

public slots:
    void SlotIndexEditingFinished();

signals:
    void SignalCurrentPageChanged();

private:
    QLineEdit* m_pageEdit = nullptr;
    QLabel* m_totalLabel = nullptr;
    int m_pageCount = 0;
};
