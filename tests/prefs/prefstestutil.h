#pragma once
// Aids of the Preferences suites: the edition, a fresh settings store, and a modal run of the
// dialog driven by the test once it is up.

#include <QVariantMap>

#include <functional>

class SettingOption;
class QWidget;

namespace PrefsTest {

void InitEdition();
// Forgets the user's settings and builds the store from the edition defaults.
void FreshStore();
// Runs the Preferences over window (a plain widget when null) as the main window does; act runs once
// the dialog is modal and must close it (press Apply or Cancel).
QVariantMap RunPreferences(const std::function<void(SettingOption*)>& act, QWidget* window = nullptr);
// Presses the dialog's button of that object name ("button_ok" Apply, "button_cancel" Cancel).
void Press(SettingOption* dialog, const char* objectName);

} // namespace PrefsTest
