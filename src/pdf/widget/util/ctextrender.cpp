#include "ctextrender.h"

CTextRender::CTextRender(QObject* parent) : QObject(parent) {}

CTextRender::~CTextRender() = default;

void CTextRender::SetDocument(PdfDocument* document)
{
    std::lock_guard<std::mutex> lock(m_documentMutex);
    m_pDocument = document;
}

void CTextRender::ReleaseDocument()
{
    SetDocument(nullptr);
}

PdfDocument* CTextRender::GetDocument() const
{
    std::lock_guard<std::mutex> lock(m_documentMutex);
    return m_pDocument;
}

void CTextRender::Clear() {}

void CTextRender::RequestPage(int pageNo) {}
