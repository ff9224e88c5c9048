// The view's hover tips: a comment's author and text, a link's target.

#include "cpdfwidget.h"

#include <cwidgetutils.h>

#include <QToolTip>

void CPdfWidget::SlotShowCommentNote(const QString& strUserName, const QString& strContent)
{
    // A comment without an author shows no tip, whatever its text. The text is the document's: shown
    // as it is, never as markup.
    const QString text = strUserName.isEmpty() ? QString() : strUserName + QLatin1Char('\n') + strContent;
    setToolTip(CWidgetUtils::PlainToolTip(text));
    if (text.isEmpty())
        QToolTip::hideText();
}

void CPdfWidget::SlotShowLinkText(const QString& strLink)
{
    setToolTip(CWidgetUtils::PlainToolTip(strLink));
    if (strLink.isEmpty())
        QToolTip::hideText();
}
