#pragma once

#include "oxpdf_global.h"

#include <QVariantMap>
#include <QWidget>

// The base of the Properties page's panels: each edits one kind of page element and shows that
// element's property map without reporting it as a change.
class OXPDF_EXPORT BaseProperty : public QWidget
{
    Q_OBJECT

public:
    explicit BaseProperty(QWidget* parent = nullptr);
    ~BaseProperty() override;

    // The element type the panel edits (1 image, 2 text block): the map's "element_type".
    virtual int GetElementType() = 0;
    // Shows the map; emits none of the panel's change signals.
    virtual void SetProperty(const QVariantMap& map) = 0;
};
