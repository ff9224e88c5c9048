// The view's hover tips: a comment's author and text, a link's target.

#include "cpdfwidget.h"

#include <cwidgetutils.h>

#include <QCursor>
#include <QToolTip>

void CPdfWidget::SlotShowCommentNote(const QString& strUserName, const QString& strContent)
{
    if (strContent.isEmpty()) {
        QToolTip::hideText();
        return;
    }
    const QString text = strUserName.isEmpty() ? strContent : strUserName + QLatin1Char('\n') + strContent;
    QToolTip::showText(QCursor::pos(), CWidgetUtils::PlainToolTip(text), viewport());
}

void CPdfWidget::SlotShowLinkText(const QString& strLink)
{
    if (strLink.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(QCursor::pos(), CWidgetUtils::PlainToolTip(strLink), viewport());
}
