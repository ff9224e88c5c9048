#pragma once

#include "csidepage.h"

#include <QSize>

class CPdfCore;
class CThumbListModel;

// The "Thumbnails" side page. It holds the document's one thumbnail model, which the page-organiser
// grid shows too. Until the side list of thumbnails is part of the program the page keeps the page,
// rotation and permissions it is given and says plainly that thumbnails are not shown here.
class OXPDF_EXPORT ThumbnailPage : public CSidePage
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

    int GetCurrentPage() const { return m_currentPage; }
    int GetRotation() const { return m_rotation; }
    int GetPageEditLevel() const { return m_editLevel; }

signals:
    void SignalCurrentChanged(int row);
    void SignalPrintPage();
    void SignalPopupPswBox();

protected:
    QString TitleText() const override;
    QString NoticeText() const override;

private:
    CPdfCore* m_core = nullptr;
    CThumbListModel* m_model = nullptr;
    QSize m_firstPageSize;
    int m_currentPage = 0;
    int m_rotation = 0;
    int m_editLevel = 0;
};
