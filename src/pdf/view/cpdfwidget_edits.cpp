// The view's commands that open a document dialog's data: the document properties.

#include "cpdfwidget.h"

#include "cfileutils.h"
#include "cpdfcore.h"
#include "docproperty.h"
#include "loggerobject.h"
#include "pdfdocument.h"

void CPdfWidget::SlotPopupDocProperty()
{
    PdfDocument* document = m_core ? m_core->GetDocument() : nullptr;
    if (!document) {
        OX_LOG_INFO(QStringLiteral("Document properties asked for without an open document"));
        return;
    }
    QVariantMap properties = DocInfoToPropertyMap(document->GetDocumentInfo());
    properties.insert(QStringLiteral("file"), m_core->GetFilePath(false));
    properties.insert(QStringLiteral("page_count"), GetPageCount());
    properties.insert(QStringLiteral("page_size"), GetPageSize(1));
    properties.insert(QStringLiteral("file_size"),
                      OxBase::CFileUtils::GetFileSize(m_core->GetFilePath(true)));
    emit SignalDocProperty(properties);
}
