#pragma once

#include "csidepage.h"

class CPdfWidget;

// The "Properties" side page for the selected image or text block. Until the property panels are part
// of the program it says so plainly.
class OXPDF_EXPORT PropertyPage : public CSidePage
{
    Q_OBJECT

public:
    explicit PropertyPage(QWidget* parent = nullptr);
    ~PropertyPage() override;

    void SetupPdf(CPdfWidget* view);
    void UpdateProperty();

protected:
    QString TitleText() const override;
    QString NoticeText() const override;

private:
    CPdfWidget* m_view = nullptr;
};
