/*
 * Logs each request for a missing tool action and shows at most one message box for it, from a
 * zero timer. One static flag is shared by all anchors and tools: while it is set, further calls
 * leave only their log line.
 */
#include "cunavailablenotice.h"

#include <loggerobject.h>
#include <oxmessagebox.h>

#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>

void CUnavailableNotice::Show(QWidget* anchor, const QString& toolName)
{
    OX_LOG_INFO(QStringLiteral("Tool \"%1\": its action is not available yet").arg(toolName));
    static bool pending = false;
    if (!anchor || pending)
        return;
    pending = true;
    QPointer<QWidget> guard(anchor);
    // No context object: the flag must drop also when the anchor is gone before the box.
    QTimer::singleShot(0, [guard, toolName] {
        if (guard) {
            QWidget* window = guard->window();
            OxMessageBox::information(
                true, window, window, QString(),
                QObject::tr("The tool \"%1\" is not available in this version.").arg(toolName), QString(),
                QMessageBox::Ok, 332);
        }
        // Dropped only after the message box call has returned, so requests made during that call
        // open no second box.
        pending = false;
    });
}
