/*
 * Watches the application through an event filter and turns a modal dialog nobody will answer into
 * a test failure. The filter acts on the Show event of modal dialog windows: unless an answering
 * scope is open or an announcement is left, it queues a check for the dialog's own event loop.
 * That check asks the claim callback, then records the failure and rejects the dialog. The free
 * functions share one guard through a static pointer, and the guard needs an existing
 * QApplication; until it is installed, announcements and scopes do nothing.
 */
#include "modalguard.h"

#include <QApplication>
#include <QByteArray>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QStringList>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <cstdio>

namespace KvTest {

namespace {

// The test function (and data row) an announcement belongs to.
QByteArray RunningTest()
{
    const char* function = QTest::currentTestFunction();
    if (!function)
        return QByteArray();
    const char* tag = QTest::currentDataTag();
    return QByteArray(function) + '/' + (tag ? tag : "");
}

QString Describe(QDialog* dialog)
{
    QStringList texts;
    if (!dialog->windowTitle().isEmpty())
        texts << dialog->windowTitle();
    for (QLabel* label : dialog->findChildren<QLabel*>()) {
        if (label->isVisibleTo(dialog) && !label->text().isEmpty())
            texts << label->text();
    }
    return QStringLiteral("%1 \"%2\"")
        .arg(QLatin1String(dialog->metaObject()->className()), texts.join(QLatin1Char('|')));
}

class ModalGuard : public QObject
{
public:
    explicit ModalGuard(ModalClaim claim) : QObject(qApp), m_claim(std::move(claim)) {}

    void Expect()
    {
        const QByteArray test = RunningTest();
        // An announcement belongs to one test function and data row. The count starts afresh when
        // either changes, so an unused announcement does not add to those of a later test.
        if (test != m_expectedIn) {
            m_expectedIn = test;
            m_expected = 0;
        }
        ++m_expected;
    }

    int answeringScopes = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show || !watched->isWidgetType())
            return false;
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (!dialog || !dialog->isWindow() || !dialog->testAttribute(Qt::WA_ShowModal))
            return false;
        // Tested before the announcements, so a dialog shown within a scope uses none of them up.
        if (answeringScopes > 0)
            return false;
        if (m_expected > 0 && m_expectedIn == RunningTest()) {
            --m_expected;
            return false;
        }
        // exec() shows the dialog and then enters its own loop at once: the first turn of a loop
        // one level deeper is that loop. A dialog only shown modally waits for nobody.
        const int level = QThread::currentThread()->loopLevel();
        QPointer<QDialog> shown(dialog);
        QTimer::singleShot(0, dialog, [this, shown, level] { Check(shown, level); });
        return false;
    }

private:
    void Check(const QPointer<QDialog>& dialog, int shownAtLevel)
    {
        // A dialog shown at level 1 and run by exec is checked at level 2 and goes on; after a
        // plain show() the check runs at level 1 and stops here.
        if (!dialog || !dialog->isVisible() || QThread::currentThread()->loopLevel() <= shownAtLevel)
            return;
        if (m_claim && m_claim(dialog))
            return;
        // The claim may have closed or even deleted the dialog and still answered false.
        if (!dialog || !dialog->isVisible())
            return;
        const QByteArray message = QStringLiteral("a dialog runs modally without a scripted answer: %1")
                                       .arg(Describe(dialog))
                                       .toUtf8();
        if (QTest::currentTestFunction())
            QTest::qFail(message.constData(), __FILE__, __LINE__);
        else
            std::fprintf(stderr, "FAIL!  : %s\n", message.constData());
        dialog->reject();
    }

    ModalClaim m_claim;
    QByteArray m_expectedIn;
    int m_expected = 0;
};

QPointer<ModalGuard>& Guard()
{
    // The guard is a child of qApp, so this pointer turns null by itself when the application
    // destroys it.
    static QPointer<ModalGuard> guard;
    return guard;
}

} // namespace

void GuardModalDialogs(ModalClaim claim)
{
    // A second call keeps the first guard and ignores the new claim.
    if (Guard())
        return;
    Guard() = new ModalGuard(std::move(claim));
    qApp->installEventFilter(Guard());
}

void ExpectModal()
{
    if (Guard())
        Guard()->Expect();
}

QStringList CloseShownDialogs()
{
    QStringList shown;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QDialog*>(widget);
        if (!dialog || !dialog->isVisible())
            continue;
        shown << Describe(dialog);
        dialog->reject();
    }
    return shown;
}

ModalsAnsweredByTest::ModalsAnsweredByTest()
{
    // A count rather than a flag, so scopes can nest: the guard acts again when the last one ends.
    if (Guard())
        ++Guard()->answeringScopes;
}

ModalsAnsweredByTest::~ModalsAnsweredByTest()
{
    if (Guard())
        --Guard()->answeringScopes;
}

} // namespace KvTest
