#pragma once
// For tests only: the end-to-end suites drive the real program from inside. When the environment
// names a driver library in KORVAN_TEST_PLUGIN, the program loads it once its first window is up
// and hands it the event loop; the driver ends the program with its result as the exit code.
// Nothing happens when the variable is unset.

namespace TestPlugin {

void StartIfRequested();

} // namespace TestPlugin
