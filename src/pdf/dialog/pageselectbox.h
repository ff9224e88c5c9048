#pragma once

#include "oxpdf_global.h"

#include <QWidget>

class CPageEditor;
class CPdfCore;
class CThumbListView;
class QPushButton;

// Picks a page of the open document by its thumbnail. It covers its parent dialog; a panel with the
// thumbnail list, a page navigation row and Cancel / Select slides up from the bottom edge, and the
// chosen page comes back through SignalPageSelected. It deletes itself when it has slid away.
class OXPDF_EXPORT PageSelectBox : public QWidget
{
    Q_OBJECT

public:
    explicit PageSelectBox(QWidget* parent = nullptr);
    ~PageSelectBox() override;

    // Fills the picker once for a document; later calls change nothing.
    void SetupPdf(CPdfCore* core, int currentPage, int pageCount);
    void Popup();

    // The panel's rectangle when open (shown) or closed, for a picker of the given size.
    static QRect PanelRect(const QSize& size, bool open);

signals:
    void SignalPageSelected(int nPageNo);

private slots:
    void SlotClickedClose();
    void SlotClickedSelect();
    void SlotVisiblePartChanged(int value);
    void SlotClickedTop();
    void SlotClickedBottom();
    void SlotClickedPre();
    void SlotClickedNext();
    void SlotRefreshBox();

private:
    void Animate(bool show);
    void StepTo(int page);

    CThumbListView* m_list = nullptr;
    QPushButton* m_topButton = nullptr;
    QPushButton* m_preButton = nullptr;
    CPageEditor* m_pageEditor = nullptr;
    QPushButton* m_nextButton = nullptr;
    QPushButton* m_bottomButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
    QPushButton* m_selectButton = nullptr;
    QWidget* m_panel = nullptr;
    bool m_closing = false;
    bool m_selected = false;
    bool m_refreshing = false;
};
