#pragma once
// Answers the rename box as a user while alive: types the name and presses OK; a box that stays
// open (the name was refused) is then cancelled, its message kept.

#include <QString>

class ScriptedRename
{
public:
    explicit ScriptedRename(const QString& name);
    ~ScriptedRename();
    ScriptedRename(const ScriptedRename&) = delete;
    ScriptedRename& operator=(const ScriptedRename&) = delete;

    int shown = 0;     // how many boxes came up
    QString shownName; // what the field held when the box came up
    QString error;     // the refusal shown under the field, empty when the box closed
};
