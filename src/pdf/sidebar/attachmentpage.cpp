#include "attachmentpage.h"

AttachmentPage::AttachmentPage(QWidget* parent) : CSidePage(parent)
{
    UpdateText();
}

AttachmentPage::~AttachmentPage() = default;

void AttachmentPage::SetModel(CPdfCore* core)
{
    m_core = core;
}

void AttachmentPage::SetEditable(bool editable)
{
    m_editable = editable;
}

QString AttachmentPage::TitleText() const
{
    return QObject::tr("Attachments");
}

QString AttachmentPage::NoticeText() const
{
    return QObject::tr("The attachment list is not available in this version.");
}
