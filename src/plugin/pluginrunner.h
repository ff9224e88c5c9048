#pragma once

#include <QStringList>

class PluginCommandLine;
class PluginSettings;

// Runs the conversion that the command line names; throws PluginError when it fails. Returns the
// notices of a successful run (lines for standard output).
class PluginRunner
{
public:
    static QStringList run(const PluginCommandLine& command, const PluginSettings& settings);
};
