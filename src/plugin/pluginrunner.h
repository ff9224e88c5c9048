#pragma once

class PluginCommandLine;
class PluginSettings;

// Runs the conversion that the command line names; throws PluginError when it fails.
class PluginRunner
{
public:
    static void run(const PluginCommandLine& command, const PluginSettings& settings);
};
