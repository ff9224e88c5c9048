#pragma once

#include "oxpdf_global.h"

#include <QListView>
#include <QSize>

// The page-organiser grid shown in place of the reading area on the Page tab. Page operations come
// with the organiser itself; until then every operation tells the user plainly that it is not
// available and changes nothing.
class OXPDF_EXPORT CPageListView : public QListView
{
    Q_OBJECT

public:
    explicit CPageListView(QWidget* parent = nullptr);
    ~CPageListView() override;

    void CopyPages();
    void PastePages();
    void SelectPageRange(const QString& text);
    void SelectOddPages();
    void SelectEvenPages();
    // The selection as page-range text; "all" when every page is selected.
    QString GetSelectionText() const;
    void SetPageSize(const QSize& size);
    void SetCurrentRow(int row);
    void SetPageEditLevel(int level);
    int GetPageEditLevel() const { return m_editLevel; }

public slots:
    void SlotClickedZoomout();
    void SlotClickedZoomin();
    void SlotClickedRotateLeft();
    void SlotClickedRotateRight();
    void SlotClickedDelete();
    void SlotClickedInsert();
    void SlotClickedSize();
    void SlotClickedReverse();
    void SlotClickedSplit();

signals:
    void SignalPrint();
    void SignalCurrentChanged(int row);
    void SignalSelectionChanged();
    void SignalPopupPswBox();

private:
    void TellNotAvailable(const char* operation);

    QSize m_pageSize;
    int m_editLevel = 0;
};
