#pragma once
// Shared aids of the converter window's suites: the stand-in plug-in installed where the window
// looks for the real one, the edition's signing key, and the record of the runs it made.

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace ToolsFixture {

// The edition's signing key, as the kv edition's product file gives it.
QString EditionSignKey();
// Sets the application values the plug-in interface reads (the edition's signing key).
void UseEditionValues();
// Installs the stand-in plug-in (program, manifest of version, settings file with the key) into
// the plug-in folder and points its run log at a fresh file.
void InstallFakePlugin(const QString& version = QStringLiteral("1.0.0.0"));
void RemovePlugin();
// The runs the stand-in recorded since the last InstallFakePlugin or ClearRuns, oldest first.
QList<QJsonObject> Runs();
void ClearRuns();
// Makes runs follow scenario ("" = by the input's file name).
void SetScenario(const QString& scenario);

// Of a tool page's list controls (add, add arrow, clear, sort), the object names of those
// enabled.
QStringList EnabledListControls(QWidget* page);

// Runs action with the failed-files box closed whenever it shows; returns what it listed.
QStringList AnswerFileListBoxWhile(const std::function<void()>& action);

} // namespace ToolsFixture
