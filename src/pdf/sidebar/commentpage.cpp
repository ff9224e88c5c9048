#include "commentpage.h"

CommentPage::CommentPage(QWidget* parent) : CSidePage(parent)
{
    UpdateText();
}

CommentPage::~CommentPage() = default;

void CommentPage::SetModel(CPdfCore* core)
{
    m_core = core;
}

void CommentPage::SetEditable(bool editable)
{
    m_editable = editable;
}

QString CommentPage::TitleText() const
{
    return QObject::tr("Annotations");
}

QString CommentPage::NoticeText() const
{
    return QObject::tr("The annotation list is not available in this version.");
}
