#pragma once

#include "oxpdf_global.h"

#include <QObject>
#include <QString>

class CPdfCore;

// Common base of the per-document modules. A module reaches the document and its sibling modules only
// through the core that owns it; the core holds every module in a unique pointer and outlives it, so the
// back pointer is a plain, non-owning one.
class OXPDF_EXPORT PdfBaseModule : public QObject
{
    Q_OBJECT

public:
    explicit PdfBaseModule(QObject* parent = nullptr);
    ~PdfBaseModule() override;

    // The core calls this once, right after creating the module. Modules that connect to siblings
    // override it, store the owner through this version first and then make their connections.
    virtual void SetOwner(CPdfCore* core);

    CPdfCore* GetOwner() const { return m_pOwner; }

    // Folder of the modules' cursor images inside the compiled-in resources, with a trailing slash,
    // so callers append a file name such as "hover_text.cur".
    static QString GetCursorDirPath();

protected:
    CPdfCore* m_pOwner = nullptr;
};
