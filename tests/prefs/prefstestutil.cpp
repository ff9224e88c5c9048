/*
 * Sets up the application and its settings store for tests, and runs the modal Preferences dialog
 * with a callback acting inside it. RunPreferences queues the callback before it opens the dialog,
 * since the call that opens it returns only after the dialog has closed.
 */
#include "prefstestutil.h"
#include "modalguard.h"

#include <csettingmanager.h>
#include <oxapplication.h>
#include <settingoption.h>

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace PrefsTest {

void InitEdition()
{
    OxApplication::getInstance()->InitProduct(QStringLiteral("kv"), QStringLiteral("overseas"));
}

void FreshStore()
{
    // The old store goes before its folder, so whatever it might write while being destroyed is
    // removed too. Pointers taken from getInstance earlier are invalid afterwards.
    delete CSettingManager::getInstance();
    QDir(CSettingManager::SettingDirPath()).removeRecursively();
    CSettingManager::getInstance();
}

QVariantMap RunPreferences(const std::function<void(SettingOption*)>& act, QWidget* window)
{
    QWidget fallback;
    QWidget* owner = window ? window : &fallback;
    bool acted = false;
    // The dialog is modal: the test acts on it from the event loop that exec runs.
    KvTest::ExpectModal();
    // A zero timer does not fire here but in the dialog's own event loop, when activeModalWidget
    // can find it.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<SettingOption*>(QApplication::activeModalWidget());
        if (!dialog) {
            qWarning("no Preferences dialog is up");
            return;
        }
        acted = true;
        act(dialog);
    });
    OxApplication* app = OxApplication::getInstance();
    QVariantMap languages = app->GetLanguageMap();
    const QVariantMap current{{"language", app->CurrentLanguage()}, {"skin", app->CurrentSkin()}};
    const QVariantMap result = SettingOption::Popup(owner, current, languages, 2);
    if (!acted)
        qWarning("the Preferences dialog never came up");
    return result;
}

void Press(SettingOption* dialog, const char* objectName)
{
    auto* button = dialog->findChild<QPushButton*>(QLatin1String(objectName));
    // On failure QVERIFY leaves just this function; the callback that called Press carries on.
    QVERIFY(button);
    button->click();
}

} // namespace PrefsTest
