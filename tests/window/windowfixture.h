#pragma once
// Opening document windows on fixture files in a test: a parent widget, scripted password answers and
// handles to the window's parts.

#include "window/mainbox.h"

#include <pdfcore.h>

#include <QAbstractItemView>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>

#include <memory>

class CPdfWidget;
class PdfDocument;
class PswBox;

namespace WindowFixture {

// Scripted answers of the password prompt while alive: each entry is typed and confirmed in turn;
// when the entries run out the prompt is cancelled. Records the prompt texts it saw.
class ScriptedPasswords
{
public:
    explicit ScriptedPasswords(const QStringList& answers);
    ~ScriptedPasswords();

    int Prompts() const { return m_prompts; }
    int Tries() const { return m_tries; }
    QString LastText() const { return m_lastText; }
    QString LastTitle() const { return m_lastTitle; }

private:
    QStringList m_answers;
    int m_prompts = 0;
    int m_tries = 0;
    QString m_lastText;
    QString m_lastTitle;
};

// Fails the running test if any password prompt is shown while alive.
class NoPasswordPrompt
{
public:
    NoPasswordPrompt();
    ~NoPasswordPrompt();
    bool Shown() const { return m_shown; }

private:
    bool m_shown = false;
};

// The selected rows of a list, ascending; and a selection of exactly the given rows.
QList<int> SelectedRows(const QAbstractItemView* view);
void SelectRows(QAbstractItemView* view, const QList<int>& rows);

// A shown parent of 1000 x 700 for windows under test.
std::unique_ptr<QWidget> MakeParent();

// Opens path into a window under parent, with every tool strip made as after the first page is
// painted; null when it did not open.
MainBox* Open(QWidget* parent, const QString& path, int& error, const QVariantMap& options = QVariantMap());

// Waits until the view's first page is on screen and the window has settled after it.
bool WaitUntilSettled(CPdfWidget* view);

// Adds an empty typewriter comment (14 pt Helvetica) at a point of the first page; a zero id when
// the engine refused it.
PDFCORE_OBJECT_ID AddTypewriter(PdfDocument& doc, PDFCORE_POINT at);

} // namespace WindowFixture
