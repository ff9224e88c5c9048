#pragma once
// Fails the running test at once when a dialog runs modally (its own event loop, exec) with nobody
// to answer it: unanswered, it would hold the suite until its time limit. The failure names the
// dialog and its texts, and the dialog is then rejected so the test runs on to its end.
//
// A box answered through its preset answer never shows, so it never reaches the guard. A test that
// answers a real dialog itself (from a timer that looks for QApplication::activeModalWidget())
// announces it first with ExpectModal, or answers them all within a ModalsAnsweredByTest scope.

#include <QStringList>

#include <functional>

class QDialog;

namespace KvTest {

// Asked for a dialog that runs modally without an announcement: true when something of the test
// answers it (the end-to-end driver's box answerers).
using ModalClaim = std::function<bool(QDialog* dialog)>;

// Installs the guard on the application; the test main does it for every suite.
void GuardModalDialogs(ModalClaim claim = {});

// The next dialog to run modally in the running test function is the test's own to answer.
void ExpectModal();

// Rejects every dialog still shown (a box a failed step left up, or one shown without its own loop)
// and answers what each showed, so that a suite's cleanup leaves nothing behind for the next test
// function.
QStringList CloseShownDialogs();

// While alive, every dialog that runs modally is the test's own to answer (a watcher that closes
// whatever comes up).
class ModalsAnsweredByTest
{
public:
    ModalsAnsweredByTest();
    ~ModalsAnsweredByTest();
    ModalsAnsweredByTest(const ModalsAnsweredByTest&) = delete;
    ModalsAnsweredByTest& operator=(const ModalsAnsweredByTest&) = delete;
};

} // namespace KvTest
