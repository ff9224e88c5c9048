#pragma once
#include <QMargins>
#include <QString>

class QLabel;
class QWidget;

// The badge shared by the red-dot widgets: a plain label in the top-right cell of a grid layout
// installed on the host, placed by the layout's margins and painted by the skins.
QLabel* AddRedDot(QWidget* host, const QString& name, int size, const QMargins& margins);
