#pragma once
// One row of a tool page's file list, ordered by the list's sort criterion.

#include "kvtools_global.h"

#include <QListWidgetItem>

class KVTOOLS_EXPORT ToolListItem : public QListWidgetItem
{
public:
    explicit ToolListItem(QListWidget* view);
    bool operator<(const QListWidgetItem& other) const override;
};
