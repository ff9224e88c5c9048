#pragma once
#include "oxcontrol_global.h"

#include <QMenu>

// A menu whose frameless, translucent window leaves all drawing to the style sheet.
class OXCONTROL_EXPORT CStyleMenu : public QMenu
{
    Q_OBJECT

public:
    explicit CStyleMenu(QWidget* parent = nullptr);
    ~CStyleMenu() override;
};
