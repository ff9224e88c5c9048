#include "uifeedback.h"

#include "servicedialogs_p.h"

UIFeedback::UIFeedback(QWidget* parent) : QWKDialog(parent)
{
    BuildServiceDialog(this, QObject::tr("Feedback"),
                       QObject::tr("Feedback cannot be sent from this build."));
}
