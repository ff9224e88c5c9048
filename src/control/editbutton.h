#pragma once
#include <QMargins>
#include <QString>

class QLineEdit;
class QPushButton;

// The button an edit carries inside its own frame: a square push button at the right end of a
// layout installed on the edit, styled by the skins through its object name.
QPushButton* AddEditButton(QLineEdit* edit, const QString& name, int size, const QMargins& margins);
