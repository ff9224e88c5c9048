# The test-driver hook: a program built with it loads the library that KORVAN_TEST_PLUGIN names
# once its first window is up (the end-to-end suites drive the real program that way). A program
# for users must never load code named by its environment, so the hook is off unless the build of
# the test suites asks for it (scripts/setup.sh does; ./run.sh and packages leave it off).
option(KORVAN_TEST_HOOK "Build the program with the test-driver hook (for the test suites only)" OFF)
