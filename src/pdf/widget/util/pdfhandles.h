#pragma once
// Owning handles for engine objects that live apart from their document (bitmaps, actions, page
// texts, undo information) and the free helpers that read and write them without a document.

#include "oxpdf_global.h"
#include "pdfcore.h"

#include <memory>
#include <string>
#include <vector>

// Stateless deleters: an empty pointer is never handed to the engine.
struct PdfDocumentHandleDeleter
{
    void operator()(PDFCORE_DOCUMENT* doc) const { PDFCORE_CloseDoc(doc); }
};
struct PdfBitmapDeleter
{
    void operator()(PDFCORE_BITMAP* bitmap) const { PDFCORE_DestroyBitmap(bitmap); }
};
struct PdfActionDeleter
{
    void operator()(PDFCORE_ACTION* action) const { PDFCORE_DestroyAction(action); }
};
struct PdfPageTextDeleter
{
    void operator()(PDFCORE_PAGE_TEXT* text) const { PDFCORE_DestroyPageText(text); }
};
struct PdfUndoInfoDeleter
{
    void operator()(PDFCORE_UNDO_INFO* info) const { PDFCORE_DestroyUndoInfo(info); }
};

using PdfDocumentHandlePtr = std::unique_ptr<PDFCORE_DOCUMENT, PdfDocumentHandleDeleter>;
using PdfBitmapPtr = std::unique_ptr<PDFCORE_BITMAP, PdfBitmapDeleter>;
using PdfActionPtr = std::unique_ptr<PDFCORE_ACTION, PdfActionDeleter>;
using PdfPageTextPtr = std::unique_ptr<PDFCORE_PAGE_TEXT, PdfPageTextDeleter>;
using PdfUndoInfoPtr = std::unique_ptr<PDFCORE_UNDO_INFO, PdfUndoInfoDeleter>;

// Actions. Yes/no answers are true when the engine answers anything but 0.
OXPDF_EXPORT PDFCORE_ACTION* CreateAction(int type);
OXPDF_EXPORT int GetActionType(PDFCORE_ACTION* action);
OXPDF_EXPORT bool GetActionDestination(PDFCORE_ACTION* action, PDFCORE_PAGE_DEST* dest);
OXPDF_EXPORT bool SetActionDestination(PDFCORE_ACTION* action, const PDFCORE_PAGE_DEST& dest);
OXPDF_EXPORT std::string GetActionUrl(PDFCORE_ACTION* action);
OXPDF_EXPORT bool SetActionUrl(PDFCORE_ACTION* action, const char* url);
OXPDF_EXPORT std::string GetActionFile(PDFCORE_ACTION* action);
OXPDF_EXPORT bool SetActionFile(PDFCORE_ACTION* action, const char* path);

// Undo information. Yes/no answers are true when the engine answers anything but 0.
OXPDF_EXPORT bool GetUndoOpType(PDFCORE_UNDO_INFO* info, PDFCORE_UNDO_OP_TYPE* type);
OXPDF_EXPORT bool GetUndoOpTarget(PDFCORE_UNDO_INFO* info, int* target);
OXPDF_EXPORT bool GetUndoOutlineInfo(PDFCORE_UNDO_INFO* info, PDFCORE_UNDO_OUTLINE_INFO* outline);
OXPDF_EXPORT std::vector<PDFCORE_UNDO_PAGE_INFO> GetUndoPageInfoList(PDFCORE_UNDO_INFO* info);
OXPDF_EXPORT std::vector<PDFCORE_UNDO_OBJECT_INFO> GetUndoObjectInfoList(PDFCORE_UNDO_INFO* info);

// Bitmaps: true when the engine answers 0.
OXPDF_EXPORT bool SaveBitmapToFile(PDFCORE_BITMAP* bitmap, const char* path, int flag);

// Two-call size queries (first call: the size; second call: the data); the engine function is
// called as fn(buffer, size). Zero or less gives an empty result.
template <class Fn> std::string QueryEngineText(Fn&& fn)
{
    const int n = fn(static_cast<char*>(nullptr), 0);
    if (n <= 0)
        return {};
    std::vector<char> buffer(size_t(n) + 1, 0);
    fn(buffer.data(), n);
    return std::string(buffer.data());
}
template <class T, class Fn> std::vector<T> QueryEngineList(Fn&& fn)
{
    const int n = fn(static_cast<T*>(nullptr), 0);
    if (n <= 0)
        return {};
    std::vector<T> list(size_t(n), T{});
    const int filled = fn(list.data(), n);
    if (filled >= 0 && filled < n)
        list.resize(size_t(filled));
    return list;
}
