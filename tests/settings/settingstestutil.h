#pragma once
// Aids of the settings suites: a program restart of the stores, and whole-file reads.

#include <QByteArray>
#include <QString>

namespace SettingsTest {

// The edition every suite runs with.
void InitEdition();

// Destroys the settings store and builds it anew from the files, as a program restart does.
void RestartSettingStore();
// The same for the recent-files store.
void RestartRecentStore();

QByteArray ReadBytes(const QString& path);
bool WriteBytes(const QString& path, const QByteArray& data);

} // namespace SettingsTest
