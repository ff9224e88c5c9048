// PdfDocument: attachments.

#include "pdfdocument.h"

// Lists, reads, saves, adds and removes the files attached to a document by passing each request
// to the engine. The lock is taken before m_handle is tested, so the test and the engine call see
// the same handle as long as whoever changes it takes the lock too. With no document open, queries
// come back empty and actions return false.
std::vector<PDFCORE_ATTACHMENT_INFO> PdfDocument::GetAttachmentInfoList()
{
    ScopedLock lock(this);
    if (!m_handle)
        return {};
    return QueryEngineList<PDFCORE_ATTACHMENT_INFO>([&](PDFCORE_ATTACHMENT_INFO* buffer, int count) {
        return PDFCORE_GetAttachmentInfoList(m_handle, buffer, count);
    });
}

bool PdfDocument::GetAttachmentInfo(const PDFCORE_OBJECT_ID& id, PDFCORE_ATTACHMENT_INFO* info)
{
    ScopedLock lock(this);
    return m_handle && IsYes(PDFCORE_GetAttachmentInfo(m_handle, id, info));
}

std::string PdfDocument::GetAttachmentName(const PDFCORE_OBJECT_ID& id)
{
    ScopedLock lock(this);
    if (!m_handle)
        return {};
    return QueryEngineText(
        [&](char* buffer, int size) { return PDFCORE_GetAttachmentName(m_handle, id, buffer, size); });
}

bool PdfDocument::SaveAttachmentToFile(const PDFCORE_OBJECT_ID& id, const char* path)
{
    ScopedLock lock(this);
    return m_handle && IsYes(PDFCORE_SaveAttachmentToFile(m_handle, id, path));
}

// The strings go on as raw pointers, neither checked nor copied here, so they must stay valid
// until the call returns.
bool PdfDocument::AddAttachment(const char* path, const char* second, const char* description,
                                PDFCORE_OBJECT_ID* id)
{
    ScopedLock lock(this);
    return m_handle && IsYes(PDFCORE_AddAttachment(m_handle, path, second, description, id));
}

bool PdfDocument::DeleteAttachment(const PDFCORE_OBJECT_ID& id)
{
    ScopedLock lock(this);
    return m_handle && IsYes(PDFCORE_DeleteAttachment(m_handle, id));
}
