#pragma once

#include "csidepage.h"

#include <QSize>

class CPdfCore;

// The "Thumbnails" side page. Until the thumbnail list is part of the program it keeps the page,
// rotation and permissions it is given and says plainly that thumbnails are not shown.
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
    QSize GetItemSize() const;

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
    int m_currentPage = 0;
    int m_rotation = 0;
    int m_editLevel = 0;
};
