#pragma once

#include "csidepage.h"

class CPdfCore;

// The "Annotations" side page. Until the annotation list is part of the program it says so plainly.
class OXPDF_EXPORT CommentPage : public CSidePage
{
    Q_OBJECT

public:
    explicit CommentPage(QWidget* parent = nullptr);
    ~CommentPage() override;

    void SetModel(CPdfCore* core);
    void SetEditable(bool editable);
    bool IsEditable() const { return m_editable; }

protected:
    QString TitleText() const override;
    QString NoticeText() const override;

private:
    CPdfCore* m_core = nullptr;
    bool m_editable = false;
};
