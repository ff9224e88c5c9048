#pragma once
// Scripted answers of the application's message boxes in a test.

#include <oxmessagebox.h>

#include <QLabel>
#include <QStringList>

// While alive, answers every message box with answer (3 the action word or OK, 1 Cancel) and keeps
// the texts each box showed, joined by "|".
class ScriptedBoxes
{
public:
    explicit ScriptedBoxes(int answer = 3)
    {
        OxMessageBox::SetPresetAnswer([this, answer](OxMessageBox* box) {
            QStringList texts;
            for (QLabel* label : box->findChildren<QLabel*>())
                if (!label->text().isEmpty())
                    texts << label->text();
            shown << texts.join(QLatin1Char('|'));
            return answer;
        });
    }
    ~ScriptedBoxes() { OxMessageBox::SetPresetAnswer(nullptr); }
    ScriptedBoxes(const ScriptedBoxes&) = delete;
    ScriptedBoxes& operator=(const ScriptedBoxes&) = delete;

    QStringList shown;
};
