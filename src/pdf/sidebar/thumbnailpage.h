#pragma once

#include "oxpdf_global.h"

#include <QSize>
#include <QWidget>

class CPdfCore;
class CThumbListModel;
class CThumbListView;
class QLabel;
class QPushButton;
class QSlider;

// The "Thumbnails" side page: the document's pages as a list of thumbnails that follows the view's
// page and rotation. It holds the document's one thumbnail model, which the page-organiser grid shows
// too. The model and the list are built the first time the page is shown, so opening a document
// builds and renders no thumbnail until someone looks at them; a window that opens on this page builds
// and lays them out before its first paint, and their pictures wait for the view's first page, so
// that they do not delay it.
class OXPDF_EXPORT ThumbnailPage : public QWidget
{
    Q_OBJECT

public:
    explicit ThumbnailPage(QWidget* parent = nullptr);
    ~ThumbnailPage() override;

    void SetModel(CPdfCore* core);
    void SetRotation(int degrees);
    // 1-based; follows the view without announcing anything.
    void SetCurrentPage(int page);
    void SetPageEditLevel(int level);
    // The size of one thumbnail tile: portrait, or landscape when the first page is wider than high
    // (known once the model is built).
    QSize GetItemSize() const;
    // The thumbnail model of the document, shared by every view of its pages. Built on the first
    // request, not when the document opens, so a document that never shows its thumbnails does not
    // pay for them; null without a document.
    CThumbListModel* GetModel();
    // The list of thumbnails; it has no model until the page is first shown.
    CThumbListView* GetListView() const { return m_list; }

    QSlider* GetZoomSlider() const { return m_slider; }
    int GetCurrentPage() const { return m_currentPage; }
    int GetRotation() const { return m_rotation; }
    int GetPageEditLevel() const { return m_editLevel; }

public slots:
    // The zoom row: the slider's value v shows the thumbnails at scale v / 10 (0.6 to 1.0).
    void SlotClickedReduce();
    void SlotClickedEnlarge();
    void SlotScaleChanged(int value);

signals:
    void SignaleClickedClose();
    void SignalCurrentChanged(int row);
    void SignalPrintPage();
    void SignalPopupPswBox();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Gives the list its model on the page's first show.
    void BindList();
    // Makes the current page the list's current row, announcing nothing.
    void SyncCurrentRow();
    // Binds and lays out the list now, and asks for the thumbnails in sight, if the page is shown
    // without one.
    void BindShownList();
    void UpdateZoomButtons();
    void UpdateText();

    CPdfCore* m_core = nullptr;
    CThumbListModel* m_model = nullptr;
    CThumbListView* m_list = nullptr;
    QLabel* m_title = nullptr;
    QPushButton* m_close = nullptr;
    QPushButton* m_reduce = nullptr;
    QSlider* m_slider = nullptr;
    QPushButton* m_enlarge = nullptr;
    QSize m_firstPageSize;
    int m_currentPage = 0;
    int m_rotation = 0;
    int m_editLevel = 0;
};
