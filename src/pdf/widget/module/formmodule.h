#pragma once

#include "pdfbasemodule.h"

#include <pdfcore.h>

#include <QHash>
#include <QPointF>
#include <QSet>
#include <QString>
#include <QStringList>

#include <vector>

// Filling in the document's form fields. It reads the fields of a page (kept until a change),
// finds the field under a point and the next one in tab order, and makes every change one engine
// call: a typing session (focus to focus loss) is one undo step, as is a toggle, a choice or a
// reset. The view owns the in-place editors and asks this module for everything it shows.
class OXPDF_EXPORT FormModule : public PdfBaseModule
{
    Q_OBJECT

public:
    explicit FormModule(QObject* parent = nullptr);
    ~FormModule() override;

    void SetOwner(CPdfCore* core) override;

    // The fields of a page (1-based) in tab order.
    const std::vector<PDFCORE_FIELD_INFO>& GetPageFields(int pageNo);
    // The field whose widget holds the page point.
    bool FieldAt(int pageNo, const QPointF& pagePoint, PDFCORE_FIELD_INFO* info);
    // The field after (forward) or before the one given in the document's tab order, going round
    // at the ends; fields that cannot be filled in (buttons, signatures, hidden and read-only
    // fields) are passed over. With no
    // field given, the first (or last) of the document.
    bool NextField(int pageNo, const PDFCORE_OBJECT_ID& id, bool forward, int* nextPage,
                   PDFCORE_FIELD_INFO* next);
    static bool IsFillable(const PDFCORE_FIELD_INFO& info);

    QString GetValue(int pageNo, const PDFCORE_OBJECT_ID& id);
    QStringList GetOptions(int pageNo, const PDFCORE_FIELD_INFO& info);
    std::vector<int32_t> GetSelection(int pageNo, const PDFCORE_FIELD_INFO& info);

    // Typing: BeginTyping opens the field's session, SetText sets its whole text (each keystroke),
    // EndTyping closes it (one undo step when the text changed).
    bool BeginTyping(int pageNo, const PDFCORE_OBJECT_ID& id);
    bool SetText(int pageNo, const PDFCORE_OBJECT_ID& id, const QString& text);
    void EndTyping();
    bool IsTyping() const { return m_typingPage > 0; }
    bool SetChecked(int pageNo, const PDFCORE_OBJECT_ID& id, bool on);
    bool Choose(int pageNo, const PDFCORE_OBJECT_ID& id, const std::vector<int32_t>& indexes);
    bool ResetForm();
    // A click on a push button: runs its action when it resets the form (one undo step).
    bool PressButton(int pageNo, const PDFCORE_OBJECT_ID& id);

    // Whether the document has fields to fill in and whether it carries scripts, as its pages stand
    // now (deleting the pages that showed a field takes it out of the form).
    PDFCORE_FORM_INFO GetFormInfo();
    // Drops what was read of the pages (after their structure changed).
    void Invalidate();

signals:
    // A field value on the page changed (0: on any page), by an edit, an undo or a redo.
    void SignalFormChanged(int pageNo);

private:
    void SlotUndoOpForm(bool undo, PDFCORE_OBJECT_ID page_id);
    // fieldsChanged: the pages' field lists are read again.
    void AfterChange(int pageNo, bool fieldsChanged = true);
    // Draws again the areas of the pages whose widgets the engine drew anew; answers the pages.
    QSet<int> RedrawChangedAreas();

    QHash<int, std::vector<PDFCORE_FIELD_INFO>> m_pages;
    std::vector<PDFCORE_FIELD_INFO> m_none;
    int m_typingPage = 0;
    QSet<int> m_typedPages; // pages the typing drew parts of: their thumbnails and text wait for its end
};
