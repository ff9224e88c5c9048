#pragma once

#include "csidepage.h"

class CPdfCore;

// The "Bookmarks" side page. Until the bookmark tree is part of the program it says so plainly.
class OXPDF_EXPORT BookmarkPage : public CSidePage
{
    Q_OBJECT

public:
    explicit BookmarkPage(QWidget* parent = nullptr);
    ~BookmarkPage() override;

    void SetModel(CPdfCore* core);
    void AddBookmark(const QString& title);
    void SetPageEditLevel(int level);
    int GetPageEditLevel() const { return m_editLevel; }

protected:
    QString TitleText() const override;
    QString NoticeText() const override;

private:
    CPdfCore* m_core = nullptr;
    int m_editLevel = 0;
};
