#pragma once
// Records a signal that a worker thread emits, on the test's own thread. QSignalSpy connects
// directly: it appends on the emitting thread while the test reads the list (a data race), and its
// wait() misses a signal that came before the wait began and then runs out its whole time. Here the
// emission reaches the spy through the test thread's event loop, so every read is the test's own,
// and Wait() asks the count first.

#include <QList>
#include <QObject>
#include <QVariant>
#include <QtTest>

class ThreadSpy : public QObject, public QList<QVariantList>
{
public:
    template <typename Sender, typename... Args>
    ThreadSpy(const Sender* sender, void (Sender::*signal)(Args...))
    {
        QObject::connect(
            sender, signal, this,
            [this](Args... args) { append(QVariantList{QVariant::fromValue(std::decay_t<Args>(args))...}); },
            Qt::QueuedConnection);
    }

    // Lets the test thread's events run until count calls arrived in all (true), or until the time
    // is over (false).
    bool Wait(int count = 1, int timeoutMs = 60000)
    {
        return QTest::qWaitFor([this, count] { return size() >= count; }, timeoutMs);
    }
};
