#pragma once

#include "oxpdf_global.h"

#include <pdfcore.h>
#include <qwkdialog.h>

#include <QVariantMap>

struct PdfDocumentInfo;

// The engine's date-time record: year, month, day, hour, minute, second; all zeros when absent.
using PdfDateTime = PDFCORE_DATETIME;

// "MM/DD/YYYY hh:mm:ss" (the year unpadded), or "-" for a date without a year.
OXPDF_EXPORT QString DateTimeToString(const PdfDateTime& date);
// The version numbers, the eight text entries and the two dates of the information record under
// "major_version", "minor_version", "title", "author", "subject", "keywords", "creator", "producer",
// "creation_date", "mod_date", "trapped" and "copyright".
OXPDF_EXPORT QVariantMap DocInfoToPropertyMap(const PdfDocumentInfo& info);
// A page side in points as centimetres with two decimals.
OXPDF_EXPORT QString PointsToCentimetreText(double points);

// The read-only "Document Properties" dialog: description and advanced facts of the open document
// laid out from a document property map.
class OXPDF_EXPORT DocProperty : public QWKDialog
{
    Q_OBJECT

public:
    DocProperty(QWidget* parent, const QVariantMap& info);
    ~DocProperty() override;

private:
    void InitView(const QVariantMap& info);
};
