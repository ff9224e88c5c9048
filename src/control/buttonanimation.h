#pragma once
#include <QString>

class QPushButton;
class QTimer;

// The busy-text animation shared by the animated push buttons: a countdown of seconds ("%1 s",
// ticking every second) or a busy word followed by one to three dots (every half second).
struct ButtonAnimation
{
    QString idleText;
    QString busyWord;
    QTimer* timer = nullptr;
    int seconds = 0;
    int ticks = 0;

    void Start(QPushButton* button);
    void Stop(QPushButton* button);
    void Tick(QPushButton* button);
};
