#pragma once

#include "pdfbasemodule.h"

#include <pdfcore.h>

#include <QPointF>
#include <QVariantMap>

// The page-content editing module (text blocks, images, links). It keeps the selected and the hovered
// element and the edit mode: 0 not editing, -1 every kind, or one kind (8 text blocks, 5 links,
// 4 images).
class OXPDF_EXPORT ElementModule : public PdfBaseModule
{
    Q_OBJECT

public:
    explicit ElementModule(QObject* parent = nullptr);
    ~ElementModule() override;

    // Needs the owner's undo module: the module follows the content steps that undo and redo replay.
    void SetOwner(CPdfCore* core) override;

    bool IsEditing() const;
    bool IsEditMode(int type) const;
    // Index of the first text block of the page whose rectangle holds the page point (edges included).
    bool GetTextBlockAtPos(int nPageNo, const QPointF& point, int* index) const;
    // An invalid element clears the selection.
    void SelectElement(int nPageNo, const PDFCORE_PAGE_ELEMENT& element);
    // Gives the selected text block the engine's text focus at the page point.
    void SetTextBlockFocus(const QPointF& point);
    void SetHoveredElement(int nPageNo, PDFCORE_PAGE_ELEMENT element);

    static bool IsValidElement(const PDFCORE_PAGE_ELEMENT& element);

signals:
    void SignalPopupImageToolbar(bool visible);
    void SignalHideTypewriterProperty();
    void SignalElementSelected();
    void SignalUndoElementChanged(int nPageNo);

private slots:
    void SlotUndoOpElement(bool undo, PDFCORE_UNDO_OP_TYPE type, PDFCORE_OBJECT_ID page_id);

private:
    static bool IsSameElement(int pageA, const PDFCORE_PAGE_ELEMENT& a, int pageB,
                              const PDFCORE_PAGE_ELEMENT& b);
    void Repaint();

    int m_nSelectedPage = 0;
    PDFCORE_PAGE_ELEMENT m_selected{};
    int m_nHoveredPage = 0;
    PDFCORE_PAGE_ELEMENT m_hovered{};
    int m_nAddTool = 0;
    int m_nEditMode = 0;
    QVariantMap m_linkCache;
};
