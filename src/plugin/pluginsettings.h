#pragma once

#include <QString>

// The converter's settings file: "key=value" lines, "#" starts a comment line. A missing file
// leaves every value at its default; there is no default signing key, so an unset key refuses
// every run.
class PluginSettings
{
public:
    void load(const QString& path);

    // The key that signs each run's output path.
    QString signKey;
    // The office suite's program (a name looked up on PATH, or an absolute path).
    QString officeProgram = QStringLiteral("soffice");
    // Seconds one office conversion may take before it is stopped.
    int officeTimeoutSeconds = 300;
};
