/*
 * Sets up crash handling and usage reporting at start-up, with the values read from the
 * application object. One brand test governs the crash handlers and the first usage channel, so
 * the two are switched on or off together. The second channel is set up whatever the brand, and
 * the region chooses its path.
 */
#include "editionservices.h"

#include "crashreporter.h"

#include <cgareportmanager.h>
#include <oxapplication.h>

bool EditionHasCrashAndUsageReports(const QString& brand)
{
    // The comparison is case-sensitive: "ox" passes, while "OX" or an empty brand counts as a
    // partner's edition.
    return brand == QLatin1String("kv") || brand == QLatin1String("ox");
}

void InitEditionCrashReporter(OxApplication& app, const QString& brand)
{
    if (!EditionHasCrashAndUsageReports(brand))
        return;
    // The account values stay outside the program; crash records are kept locally.
    InitCrashReporter(app.GetAppValue(QStringLiteral("CrashDatabase")),
                      app.GetAppValue(QStringLiteral("CrashUser")),
                      app.GetAppValue(QStringLiteral("CrashEmail")));
}

void InitEditionUsageReports(OxApplication& app, const QString& brand, const QString& region)
{
    const QString pcid = app.GetAppValue(QStringLiteral("PCID"));
    OxBase::CGaReportManager* reports = OxBase::CGaReportManager::getInstance(nullptr);
    if (EditionHasCrashAndUsageReports(brand)) {
        // The analytics identity is an edition value read at run time, never built in.
        reports->InitGaData(QStringLiteral("%1/ga/ga_win.json").arg(app.ConfProductDirPath()), pcid,
                            app.GetAppValue(QStringLiteral("GaMeasurementId")),
                            app.GetAppValue(QStringLiteral("GaApiSecret")));
    }
    // The base value and the path are joined as they are, so a base of "B" gives "B/v1/log" for
    // "domestic" and "B/log/v1/api/report" for any other region, an empty one included.
    const QString reportUrl = app.GetAppValue(QStringLiteral("FormalReport")) +
                              (region == QLatin1String("domestic") ? QStringLiteral("/v1/log")
                                                                   : QStringLiteral("/log/v1/api/report"));
    reports->InitDkData(reportUrl, pcid, app.GetProductID(), app.GetAppValue(QStringLiteral("AppVersion")),
                        app.GetAppValue(QStringLiteral("qd")));
}
