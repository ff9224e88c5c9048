#pragma once
// Hands a finished print file to a CUPS printer queue with the job options of the print settings.

#include "oxpdf_global.h"
#include "printsettings.h"

#include <QString>
#include <QStringList>

class OXPDF_EXPORT CPrintSpooler
{
public:
    // The CUPS job options ("name=value") the settings ask for.
    static QStringList JobOptions(const PrintSettings& settings);

    // Queues the PDF file on the printer under the title; the job id, or 0 with error set.
    static int Submit(const QString& printer, const QString& file, const QString& title,
                      const PrintSettings& settings, QString* error);
};
