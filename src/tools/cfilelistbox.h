#pragma once
// The box that lists the files a tool page could not take from a batch, sorted by name.

#include "kvtools_global.h"

#include <qwkdialog.h>

class QLabel;
class QListWidget;

class KVTOOLS_EXPORT CFileListBox : public QWKDialog
{
    Q_OBJECT
public:
    explicit CFileListBox(QWidget* parent);
    void AddItems(const QStringList& names);
    // Replaces the line above the list ("Failed to open the following files").
    void SetText(const QString& text);
    QString Text() const;
    QStringList Items() const;

private:
    QLabel* m_label = nullptr;
    QListWidget* m_list = nullptr;
};
