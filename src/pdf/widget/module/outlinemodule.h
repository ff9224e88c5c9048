#pragma once

#include "pdfbasemodule.h"
#include "pdfcore.h"

// Takes the reader to the targets of the document's bookmarks. The bookmark pane reads and edits
// the outline tree through PdfDocument itself; this module only follows an item's go-to target,
// and serves the link module with the same jump.
class OXPDF_EXPORT OutlineModule : public PdfBaseModule
{
    Q_OBJECT

public:
    explicit OutlineModule(QObject* parent = nullptr);
    ~OutlineModule() override;

    bool HasOutlines();
    void GotoOutlineItem(PDFCORE_OBJECT_ID itemId);

    // Shows the page of a go-to action's destination, scrolled to its target rectangle. Answers
    // false (and does nothing) when the action has no destination inside the document.
    bool GotoActionDestination(PDFCORE_ACTION* action);

signals:
    void SignalOutlineAdded();
    void SignalOutlineDeleted();
    void SignalOutlineChanged();
};
