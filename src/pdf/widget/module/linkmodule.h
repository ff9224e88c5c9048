#pragma once

#include "pdfbasemodule.h"
#include "pdfcore.h"

#include <QString>

// What a link on a page does, and doing it: going to a page happens here; web addresses, files
// and other PDFs are only announced through the signals, so that whoever opens them decides
// (and asks the user) what is safe to open.
class OXPDF_EXPORT LinkModule : public PdfBaseModule
{
    Q_OBJECT

public:
    explicit LinkModule(QObject* parent = nullptr);
    ~LinkModule() override;

    int GetLinkActionType(int pageNo, PDFCORE_OBJECT_ID linkId);
    QString GetLinkUrl(int pageNo, PDFCORE_OBJECT_ID linkId);
    void ActivateLink(int pageNo, PDFCORE_OBJECT_ID linkId);
    void ShowLinkText(int pageNo, PDFCORE_OBJECT_ID linkId);
    QString BuildLinkText(int pageNo, PDFCORE_OBJECT_ID linkId);
    bool DeleteAllLinks();

signals:
    void SignalShowLinkText(const QString& strLink);
    void SignalOpenLinkUrl(const QString& strUrl);
    void SignalOpenLinkFile(const QString& strPath);
    void SignalOpenLinkPdf(const QString& strPath);
};
