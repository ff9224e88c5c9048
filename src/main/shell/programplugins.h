#pragma once
// Where Qt looks for the program's own plug-ins.

#include <QString>

namespace ProgramPlugins {

// The program's own plug-ins (the icon engine for the skin's PNG and SVG files, the PNG reader) lie
// in folders beside it, where Qt looks last: for a kind of file that one of Qt's plug-ins takes as
// well (SVG icons), Qt's would be the one chosen. Puts folder first among the library paths. Called
// before the application object, so that every plug-in loader reads the folders in that order.
void LookHereFirst(const QString& folder);

// The folder of the running program, found without the application object.
QString ProgramFolder();

} // namespace ProgramPlugins
