// PdfDocument: form fields.

#include "pdfdocument.h"

// The engine is called twice, first with a null buffer for the count and then to fill a list of
// that size, which is cut down if the second answer is smaller. The lock spans both calls, so no
// other method that takes it can add or remove fields in between.
std::vector<PDFCORE_FIELD_INFO> PdfDocument::GetFieldInfoList(int page)
{
    ScopedLock lock(this);
    if (!m_handle)
        return {};
    return QueryEngineList<PDFCORE_FIELD_INFO>([&](PDFCORE_FIELD_INFO* buffer, int count) {
        return PDFCORE_GetFieldInfoList(m_handle, page, buffer, count);
    });
}

bool PdfDocument::GetFieldAtPos(int page, const PDFCORE_POINT& point, PDFCORE_FIELD_INFO* info)
{
    ScopedLock lock(this);
    return m_handle && info && IsYes(PDFCORE_GetFieldAtPos(m_handle, page, &point, info));
}

// An empty string can mean no open document, a field without a name or a failed query; the result
// does not tell them apart.
std::string PdfDocument::GetFieldName(int page, const PDFCORE_OBJECT_ID& id)
{
    ScopedLock lock(this);
    if (!m_handle)
        return {};
    return QueryEngineText(
        [&](char* buffer, int size) { return PDFCORE_GetFieldName(m_handle, page, id, buffer, size); });
}

std::string PdfDocument::GetFieldValue(int page, const PDFCORE_OBJECT_ID& id)
{
    ScopedLock lock(this);
    if (!m_handle)
        return {};
    return QueryEngineText(
        [&](char* buffer, int size) { return PDFCORE_GetFieldValue(m_handle, page, id, buffer, size); });
}

// The caller supplies the option count. Each index gets an entry, even when the engine gives no
// text, so positions in the result match option indexes: with count 3 and no text for option 1,
// entry 1 is an empty string and option 2 is still at entry 2.
std::vector<std::string> PdfDocument::GetFieldOptions(int page, const PDFCORE_OBJECT_ID& id, int count)
{
    ScopedLock lock(this);
    std::vector<std::string> options;
    for (int i = 0; m_handle && i < count; ++i)
        options.push_back(QueryEngineText([&](char* buffer, int size) {
            return PDFCORE_GetFieldOption(m_handle, page, id, i, buffer, size);
        }));
    return options;
}

// Returns the indexes of the selected options in ascending order, not one flag per option: count 4
// with options 0 and 2 selected gives {0, 2}.
std::vector<int32_t> PdfDocument::GetFieldSelection(int page, const PDFCORE_OBJECT_ID& id, int count)
{
    ScopedLock lock(this);
    std::vector<int32_t> chosen;
    for (int i = 0; m_handle && i < count; ++i)
        if (IsYes(PDFCORE_IsFieldOptionSelected(m_handle, page, id, i)))
            chosen.push_back(i);
    return chosen;
}

bool PdfDocument::SetFieldText(int page, const PDFCORE_OBJECT_ID& id, const std::string& text)
{
    ScopedLock lock(this);
    return m_handle && IsYes(PDFCORE_SetFieldText(m_handle, page, id, text.c_str()));
}

bool PdfDocument::SetFieldFocus(int page, const PDFCORE_OBJECT_ID& id)
{
    ScopedLock lock(this);
    return m_handle && IsYes(PDFCORE_SetFieldFocus(m_handle, page, id));
}

bool PdfDocument::KillFieldFocus()
{
    ScopedLock lock(this);
    return m_handle && IsYes(PDFCORE_KillFieldFocus(m_handle));
}

// The first call of the query passes a null buffer and count 0, so the areas themselves are
// delivered only by the second call.
std::vector<PDFCORE_FIELD_AREA> PdfDocument::TakeFieldRedrawAreas()
{
    ScopedLock lock(this);
    if (!m_handle)
        return {};
    return QueryEngineList<PDFCORE_FIELD_AREA>([&](PDFCORE_FIELD_AREA* buffer, int count) {
        return PDFCORE_TakeFieldRedrawAreas(m_handle, buffer, count);
    });
}

bool PdfDocument::SetFieldChecked(int page, const PDFCORE_OBJECT_ID& id, bool on)
{
    ScopedLock lock(this);
    return m_handle && IsYes(PDFCORE_SetFieldChecked(m_handle, page, id, on ? 1 : 0));
}

// An empty vector is passed on as count 0, and its data pointer may then be null.
bool PdfDocument::SetFieldChoices(int page, const PDFCORE_OBJECT_ID& id, const std::vector<int32_t>& indexes)
{
    ScopedLock lock(this);
    return m_handle &&
           IsYes(PDFCORE_SetFieldChoices(m_handle, page, id, indexes.data(), int(indexes.size())));
}

bool PdfDocument::ResetForm()
{
    ScopedLock lock(this);
    return m_handle && IsYes(PDFCORE_ResetForm(m_handle));
}

bool PdfDocument::PressFieldButton(int page, const PDFCORE_OBJECT_ID& id)
{
    ScopedLock lock(this);
    return m_handle && IsYes(PDFCORE_PressFieldButton(m_handle, page, id));
}

// Returns a copy of what ReadFormInfo last stored. It takes the small form-info mutex instead of
// the document lock, so the caller does not wait for a render that holds the document lock.
PDFCORE_FORM_INFO PdfDocument::GetFormInfo()
{
    std::lock_guard<std::mutex> lock(m_formInfoMutex);
    return m_handle ? m_formInfo : PDFCORE_FORM_INFO{};
}

// Must run again after anything that can change the form fields, or GetFormInfo keeps giving the
// old answer. It takes no document lock itself: Undo and Redo call it while they hold theirs.
void PdfDocument::ReadFormInfo()
{
    PDFCORE_FORM_INFO info{};
    if (m_handle)
        PDFCORE_GetFormInfo(m_handle, &info);
    // Locked only after the engine has answered, so a concurrent GetFormInfo waits for the
    // assignment below and not for the engine. Without a document the zeroed info is stored.
    std::lock_guard<std::mutex> lock(m_formInfoMutex);
    m_formInfo = info;
}
