#pragma once
// The Feedback dialog, run modally by its caller. The online services give it its form and mailer.

#include "oxcore_global.h"

#include <qwkdialog.h>

class OXCORE_EXPORT UIFeedback : public QWKDialog
{
    Q_OBJECT
public:
    explicit UIFeedback(QWidget* parent = nullptr);
};
