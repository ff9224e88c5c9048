/*
 * Drives a button's text from a timer whose timeouts the owner must pass to Tick. Zero seconds
 * selects the dotted word, which runs until Stop is called; a countdown calls Stop itself.
 */
#include "buttonanimation.h"

#include <QPushButton>
#include <QTimer>

void ButtonAnimation::Start(QPushButton* button)
{
    if (timer->isActive())
        return;
    ticks = 0;
    button->setEnabled(false);
    if (seconds == 0) {
        button->setText(busyWord);
        timer->start(500);
    } else {
        button->setText(QStringLiteral("%1 s").arg(seconds));
        timer->start(1000);
    }
}

// The idle look comes back half a second later, so the last busy text stays readable.
void ButtonAnimation::Stop(QPushButton* button)
{
    if (timer->isActive())
        timer->stop();
    // With the button as context, the call is dropped if the button is destroyed first.
    QTimer::singleShot(500, button, [button, this] {
        button->setText(idleText);
        button->setEnabled(true);
    });
}

void ButtonAnimation::Tick(QPushButton* button)
{
    QString text;
    if (seconds != 0) {
        text = QStringLiteral("%1 s").arg(seconds - ticks);
        // For 3 seconds the ticks write 3, 2 and 1, and the third one stops the timer.
        if (++ticks == seconds)
            Stop(button);
    } else {
        text = busyWord + QString(ticks + 1, QLatin1Char('.'));
        ticks = (ticks + 1) % 3;
    }
    button->setText(text);
}
