#pragma once
// Shared set-up of the program shell's suites: the edition loaded, prompts that would wait for a
// user answered, and small PDF files written on demand.

#include <QLabel>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class MainView;
class OxMessageBox;

namespace ShellFixture {

// Loads the edition once, marks the default-viewer question as settled and records every message
// box instead of showing it.
void Prepare();
// From now on every message box answers with answer (3 top button, 2 middle, 1 lowest, 0 closed);
// Prepare sets 3.
void AnswerMessages(int answer);
// Tips of the message boxes shown since the last call, in order; the list is emptied.
QStringList TakeMessageTips();
// Texts (the main line) of the message boxes shown since the last call; the list is emptied.
QStringList TakeMessageTexts();
// Puts a stand-in xdg-mime first on PATH that records its calls and keeps the default PDF handler
// in a file of folder (a file "delay" there makes it sleep that many seconds first, a file "refuse"
// makes it refuse to change the default, a file "ignore" makes it accept the change and keep the old
// default, as a desktop whose lookup skips the entry does), and points the XDG config and data homes into
// folder, so no test touches the user's associations.
bool InstallDesktopStandIn(const QString& folder);
// The handler the stand-in holds for PDF files, and the xdg-mime calls it saw, in order.
QString DefaultPdfHandler(const QString& folder);
QStringList XdgMimeCalls(const QString& folder);
// Writes a one-page (or pageCount-page) PDF at path.
bool WritePdf(const QString& path, int pageCount = 1);

} // namespace ShellFixture
