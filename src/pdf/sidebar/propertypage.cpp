#include "propertypage.h"

PropertyPage::PropertyPage(QWidget* parent) : CSidePage(parent)
{
    UpdateText();
}

PropertyPage::~PropertyPage() = default;

void PropertyPage::SetupPdf(CPdfWidget* view)
{
    m_view = view;
}

void PropertyPage::UpdateProperty() {}

QString PropertyPage::TitleText() const
{
    return QObject::tr("Properties");
}

QString PropertyPage::NoticeText() const
{
    return QObject::tr("Select an image or a text block in content editing to see its properties here. "
                       "Editing them is not available in this version.");
}
