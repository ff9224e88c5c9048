#pragma once

#include <QString>

class PluginSettings;

// Runs the office suite (LibreOffice) headless for one conversion: an argument list (never a
// shell), a private profile folder inside the run's work folder, the source reached under a plain
// name, and a time limit after which the suite and everything it started are stopped.
class OfficeRunner
{
public:
    enum Component
    {
        Writer,
        Calc,
        Impress
    };

    OfficeRunner(const PluginSettings& settings, const QString& workDir);

    // Converts source into the export filter target ("pdf", "docx:MS Word 2007 XML", ...) and
    // returns the file it made, whose suffix is suffix. inFilter names the import filter when the
    // suite would not choose the right one by itself.
    QString convert(const QString& source, const QString& target, const QString& suffix, Component component,
                    const QString& inFilter = QString());

    // The Debian package that brings a component.
    static QString packageFor(Component component);

    // Stops the running suite, if any; safe in a signal handler.
    static void stopRunning();

private:
    QString findProgram(Component component) const;

    const PluginSettings& m_settings;
    QString m_workDir;
    int m_runs = 0;
};
