/*
 * Builds a badge label owned by the host; callers keep the returned pointer to show or hide it.
 */
#include "creddot.h"

#include <QGridLayout>
#include <QLabel>

QLabel* AddRedDot(QWidget* host, const QString& name, int size, const QMargins& margins)
{
    // Becomes the host's own layout, so the host must not have one already.
    auto* layout = new QGridLayout(host);
    layout->setSpacing(0);
    layout->setContentsMargins(margins);
    auto* dot = new QLabel(host);
    dot->setObjectName(name);
    dot->setFixedSize(size, size);
    layout->addWidget(dot, 0, 1, Qt::AlignTop | Qt::AlignRight);
    return dot;
}
