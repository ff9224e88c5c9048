#pragma once
// The start-up's services that depend on the edition: crash handling and the usage channels. The
// program's own brands ("kv", "ox") get both; a partner's edition (any other brand) gets no crash
// handlers and no first usage channel, so nothing of its users' crashes or feature use is recorded
// under our identity.

#include <QString>

class OxApplication;

bool EditionHasCrashAndUsageReports(const QString& brand);

// Installs the crash handlers with the edition's values; nothing for a partner's edition.
void InitEditionCrashReporter(OxApplication& app, const QString& brand);

// Sets up the usage channels: the first (the event table and the edition's identity) for the
// program's own brands only, the second for every edition.
void InitEditionUsageReports(OxApplication& app, const QString& brand, const QString& region);
