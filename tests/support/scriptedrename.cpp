/*
 * The preset answer captures this object, so the destructor must withdraw it; a refused name
 * returns 0, an accepted one the box's own result.
 */
#include "scriptedrename.h"

#include <dialog/crenamebox.h>

#include <QLineEdit>

ScriptedRename::ScriptedRename(const QString& name)
{
    CRenameBox::SetPresetAnswer([this, name](CRenameBox* box) {
        ++shown;
        shownName = box->findChild<QLineEdit*>(QStringLiteral("line_edit"))->text();
        error = box->ConfirmForTest(name);
        return error.isEmpty() ? box->result() : 0;
    });
}

ScriptedRename::~ScriptedRename()
{
    CRenameBox::SetPresetAnswer(nullptr);
}
