#pragma once

#include "csidepage.h"

class CPdfCore;

// The "Attachments" side page. Until the attachment list is part of the program it says so plainly.
class OXPDF_EXPORT AttachmentPage : public CSidePage
{
    Q_OBJECT

public:
    explicit AttachmentPage(QWidget* parent = nullptr);
    ~AttachmentPage() override;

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
