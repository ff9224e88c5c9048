// Engine value types travel in signals, also through queued connections and signal spies, which
// need them registered by name before the first such signal.

#include "pdfdocument.h"

namespace {

int RegisterEngineTypes()
{
    qRegisterMetaType<PDFCORE_OBJECT_ID>("PDFCORE_OBJECT_ID");
    qRegisterMetaType<PDFCORE_PAGE_ELEMENT>("PDFCORE_PAGE_ELEMENT");
    qRegisterMetaType<PDFCORE_COMMENT_TYPE>("PDFCORE_COMMENT_TYPE");
    qRegisterMetaType<PDFCORE_UNDO_OP_TYPE>("PDFCORE_UNDO_OP_TYPE");
    return qRegisterMetaType<PDFCORE_UNDO_OUTLINE_INFO>("PDFCORE_UNDO_OUTLINE_INFO");
}

const int kEngineTypesRegistered = RegisterEngineTypes();

} // namespace
