/*
 * Keeps each page's field list once it is read, passes every edit to the document, then redraws
 * and emits SignalFormChanged. Typing runs as a session: BeginTyping gives a field the focus,
 * SetText replaces its text and redraws only the changed areas, and EndTyping drops the focus and
 * refreshes the pages touched. The other edits call EndTyping first, so an open session is closed
 * before they start. Pages are 1-based here and 0-based in the document; a page of 0 in
 * AfterChange means the whole document.
 */
#include "formmodule.h"

#include "cpdfcore.h"
#include "pdfdocument.h"
#include "undomodule.h"

#include <QVector>

#include <algorithm>

FormModule::FormModule(QObject* parent) : PdfBaseModule(parent) {}

FormModule::~FormModule() = default;

// The core must already have its undo module, because its signals are connected here.
void FormModule::SetOwner(CPdfCore* core)
{
    PdfBaseModule::SetOwner(core);
    connect(core->GetUndoModule(), &UndoModule::SignalUndoOpForm, this, &FormModule::SlotUndoOpForm);
    // Any other undo or redo may have taken pages (and their fields) away or brought them back.
    connect(core->GetUndoModule(), &UndoModule::SignalTriggerUndo, this, &FormModule::Invalidate);
    connect(core->GetUndoModule(), &UndoModule::SignalTriggerRedo, this, &FormModule::Invalidate);
}

// The reference points into m_pages, or at the empty m_none, so take it afresh after Invalidate or
// after another page has been read.
const std::vector<PDFCORE_FIELD_INFO>& FormModule::GetPageFields(int pageNo)
{
    PdfDocument* document = m_pOwner ? m_pOwner->GetDocument() : nullptr;
    if (!document || pageNo < 1)
        return m_none;
    auto it = m_pages.find(pageNo);
    // An empty list is stored too, so a page without fields is read only once.
    if (it == m_pages.end())
        it = m_pages.insert(pageNo, document->GetFieldInfoList(pageNo - 1));
    return it.value();
}

bool FormModule::FieldAt(int pageNo, const QPointF& pagePoint, PDFCORE_FIELD_INFO* info)
{
    PdfDocument* document = m_pOwner ? m_pOwner->GetDocument() : nullptr;
    // The kept list answers for pages without fields, which spares the engine a hit test there.
    if (!document || GetPageFields(pageNo).empty())
        return false;
    // The engine fills a local record, so the caller's info stays untouched when no field is hit.
    PDFCORE_FIELD_INFO found{};
    if (!document->GetFieldAtPos(pageNo - 1, PDFCORE_POINT{float(pagePoint.x()), float(pagePoint.y())},
                                 &found))
        return false;
    *info = found;
    return true;
}

// A range test: it relies on the fillable kinds lying side by side from TEXT to LIST. A new kind
// numbered between them would count as fillable.
bool FormModule::IsFillable(const PDFCORE_FIELD_INFO& info)
{
    return info.kind >= PDFCORE_FIELD_TEXT && info.kind <= PDFCORE_FIELD_LIST;
}

bool FormModule::NextField(int pageNo, const PDFCORE_OBJECT_ID& id, bool forward, int* nextPage,
                           PDFCORE_FIELD_INFO* next)
{
    PdfDocument* document = m_pOwner ? m_pOwner->GetDocument() : nullptr;
    const int pages = document ? document->GetPageCount() : 0;
    if (pages < 1)
        return false;
    // Walk the document's fields from the given one, once round.
    int page = pageNo >= 1 && pageNo <= pages ? pageNo : (forward ? 1 : pages);
    int index = -1;
    const std::vector<PDFCORE_FIELD_INFO>* fields = &GetPageFields(page);
    for (size_t i = 0; i < fields->size(); ++i)
        if ((*fields)[i].id.num == id.num && (*fields)[i].id.gen == id.gen)
            index = int(i);
    // The given field is not on this page. The index is put where the first step below leaves the
    // list, so the search goes straight on to the neighbouring page.
    if (index < 0)
        index = forward ? int(fields->size()) : -1;
    if (id.num <= 0) // no field given: start before the first (or after the last) field
        index = forward ? -1 : int(fields->size());
    // One round more than there are pages, so the starting page is searched twice: first from the
    // given field on, at the end in full. Starting on page 2 of 3 going forward, the order is 2,
    // 3, 1, 2. A document with a single usable field therefore answers that same field.
    for (int steps = 0; steps <= pages; ++steps) {
        // The index moves before it is read, which is why each start value lies one place outside
        // the list or on the field to leave.
        for (index += forward ? 1 : -1; index >= 0 && index < int(fields->size());
             index += forward ? 1 : -1) {
            const PDFCORE_FIELD_INFO& candidate = (*fields)[size_t(index)];
            // Typing must land where the user sees it, in a field that takes it.
            if (IsFillable(candidate) &&
                !(candidate.flags & (PDFCORE_FIELD_HIDDEN | PDFCORE_FIELD_READ_ONLY))) {
                *nextPage = page;
                *next = candidate;
                return true;
            }
        }
        // Both directions wrap round. With 3 pages, forward from 3 gives 3 % 3 + 1 = 1, and
        // backward from 1 gives (1 + 3 - 2) % 3 + 1 = 3.
        page = forward ? page % pages + 1 : (page + pages - 2) % pages + 1;
        fields = &GetPageFields(page);
        index = forward ? -1 : int(fields->size());
    }
    return false;
}

QString FormModule::GetValue(int pageNo, const PDFCORE_OBJECT_ID& id)
{
    PdfDocument* document = m_pOwner ? m_pOwner->GetDocument() : nullptr;
    return document ? QString::fromStdString(document->GetFieldValue(pageNo - 1, id)) : QString();
}

// Both the id and the option count come from info, so pass a record from the page's current field
// list.
QStringList FormModule::GetOptions(int pageNo, const PDFCORE_FIELD_INFO& info)
{
    PdfDocument* document = m_pOwner ? m_pOwner->GetDocument() : nullptr;
    QStringList options;
    if (document)
        for (const std::string& option : document->GetFieldOptions(pageNo - 1, info.id, info.optionCount))
            options << QString::fromStdString(option);
    return options;
}

std::vector<int32_t> FormModule::GetSelection(int pageNo, const PDFCORE_FIELD_INFO& info)
{
    PdfDocument* document = m_pOwner ? m_pOwner->GetDocument() : nullptr;
    return document ? document->GetFieldSelection(pageNo - 1, info.id, info.optionCount)
                    : std::vector<int32_t>{};
}

bool FormModule::BeginTyping(int pageNo, const PDFCORE_OBJECT_ID& id)
{
    PdfDocument* document = m_pOwner ? m_pOwner->GetDocument() : nullptr;
    if (!document || !document->SetFieldFocus(pageNo - 1, id))
        return false;
    // Set only once the engine has accepted the focus, so a refused field does not make IsTyping
    // true.
    m_typingPage = pageNo;
    return true;
}

bool FormModule::SetText(int pageNo, const PDFCORE_OBJECT_ID& id, const QString& text)
{
    PdfDocument* document = m_pOwner ? m_pOwner->GetDocument() : nullptr;
    if (!document || !document->SetFieldText(pageNo - 1, id, text.toStdString()))
        return false;
    // Typed text changes no field's place, kind or state: the lists read stay (reading a page of
    // 100,000 fields again took a second a keystroke). Only the widgets drawn anew are drawn again
    // on screen (drawing such a page whole took a second).
    m_typedPages |= RedrawChangedAreas();
    emit SignalFormChanged(pageNo);
    return true;
}

// Outside a session this leaves the document alone, so other edits can call it unconditionally.
void FormModule::EndTyping()
{
    PdfDocument* document = m_pOwner ? m_pOwner->GetDocument() : nullptr;
    if (document && m_typingPage > 0) {
        // The focus must go before the areas are collected, or the redraws this causes would be
        // missed.
        document->KillFieldFocus();
        // A field shown in many places shows the typed text in the others only now, on any page.
        m_typedPages |= RedrawChangedAreas();
        for (const int page : m_typedPages)
            m_pOwner->RefreshPageAside(page);
    }
    m_typedPages.clear();
    m_typingPage = 0;
}

// Groups the engine's changed areas by 1-based page and redraws them. Without a document the
// groups stay empty, so m_pOwner is not touched.
QSet<int> FormModule::RedrawChangedAreas()
{
    PdfDocument* document = m_pOwner ? m_pOwner->GetDocument() : nullptr;
    QHash<int, QVector<QRectF>> byPage;
    if (document)
        for (const PDFCORE_FIELD_AREA& area : document->TakeFieldRedrawAreas())
            byPage[area.page + 1] << QRectF(QPointF(area.rect.left, area.rect.top),
                                            QPointF(area.rect.right, area.rect.bottom));
    // Past this many areas a page is drawn whole: one drawing costs less than many.
    constexpr int kMostAreas = 32;
    for (auto it = byPage.cbegin(); it != byPage.cend(); ++it) {
        // 32 areas are still drawn one by one, 33 make the page be drawn whole. A single area 2e7
        // or more wide does the same, in place of being passed on as a rectangle.
        const bool whole = it.value().size() > kMostAreas ||
                           std::any_of(it.value().begin(), it.value().end(),
                                       [](const QRectF& area) { return area.width() >= 2e7; });
        if (whole) {
            m_pOwner->RefreshPage(it.key());
            continue;
        }
        for (const QRectF& area : it.value())
            m_pOwner->RefreshPageArea(it.key(), area);
    }
    // Pages drawn whole are listed as well, so EndTyping also refreshes what depends on them.
    return QSet<int>(byPage.keyBegin(), byPage.keyEnd());
}

bool FormModule::SetChecked(int pageNo, const PDFCORE_OBJECT_ID& id, bool on)
{
    PdfDocument* document = m_pOwner ? m_pOwner->GetDocument() : nullptr;
    // Closing the session first keeps the typed text an undo step of its own, apart from the
    // toggle. It is closed even if the engine then refuses the toggle.
    EndTyping();
    if (!document || !document->SetFieldChecked(pageNo - 1, id, on))
        return false;
    AfterChange(pageNo);
    return true;
}

bool FormModule::Choose(int pageNo, const PDFCORE_OBJECT_ID& id, const std::vector<int32_t>& indexes)
{
    PdfDocument* document = m_pOwner ? m_pOwner->GetDocument() : nullptr;
    EndTyping();
    if (!document || !document->SetFieldChoices(pageNo - 1, id, indexes))
        return false;
    AfterChange(pageNo);
    return true;
}

bool FormModule::ResetForm()
{
    PdfDocument* document = m_pOwner ? m_pOwner->GetDocument() : nullptr;
    EndTyping();
    if (!document || !document->ResetForm())
        return false;
    // A reset can change fields on many pages, so everything is redrawn, not one page.
    AfterChange(0);
    return true;
}

bool FormModule::PressButton(int pageNo, const PDFCORE_OBJECT_ID& id)
{
    PdfDocument* document = m_pOwner ? m_pOwner->GetDocument() : nullptr;
    EndTyping();
    if (!document || !document->PressFieldButton(pageNo - 1, id))
        return false;
    // The action behind a button is not bound to the button's own page, hence 0 here too.
    AfterChange(0);
    return true;
}

PDFCORE_FORM_INFO FormModule::GetFormInfo()
{
    PdfDocument* document = m_pOwner ? m_pOwner->GetDocument() : nullptr;
    return document ? document->GetFormInfo() : PDFCORE_FORM_INFO{};
}

void FormModule::Invalidate()
{
    m_pages.clear();
}

// The lists are dropped before the redraw and the signal, so that whoever reacts reads fresh
// fields. Callers have already found a document, so m_pOwner is set.
void FormModule::AfterChange(int pageNo, bool fieldsChanged)
{
    // A radio group or a reset changes other widgets than the one asked about.
    if (fieldsChanged)
        Invalidate();
    if (pageNo > 0)
        m_pOwner->RefreshPage(pageNo);
    else
        m_pOwner->RefreshAll();
    emit SignalFormChanged(pageNo);
}

void FormModule::SlotUndoOpForm(bool undo, PDFCORE_OBJECT_ID page_id)
{
    Q_UNUSED(undo)
    PdfDocument* document = m_pOwner ? m_pOwner->GetDocument() : nullptr;
    if (!document)
        return;
    m_typingPage = 0; // the engine ended the session before it undid
    // Without a page id the whole document is refreshed. An index of -1 would end the same way, as
    // -1 + 1 is 0.
    AfterChange(page_id.num > 0 ? document->GetPageIndex(page_id) + 1 : 0);
}
