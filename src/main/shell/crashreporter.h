#pragma once
// Crash handling: every fatal error (a fault, abort, an exception nobody catches, a pure virtual
// call, a failed allocation) ends in one place, a handler on an alternate stack that writes one
// crash record (cause, signal, version, log file, backtrace) with async-signal-safe calls only.
// The next start counts each record once as a "Crashed" usage event and marks it reported;
// nothing leaves the machine unless a report endpoint is configured.

#include <QString>

// Sets up crash handling for the running program: records go to the cache folder's "crash"
// folder and name the log file PDF.log. The account values only label the records; none is
// built into the program.
void InitCrashReporter(const QString& database, const QString& userName, const QString& email);

// The handlers themselves, for a given record folder, version text and log file path.
void InstallFatalHandlers(const QString& folder, const QString& version, const QString& logPath);

// Counts every record of the folder not yet reported as one "Crashed" event on both usage
// channels, adds the log file's path to it and marks it reported. Answers how many it reported.
int ReportPendingCrashes(const QString& folder, const QString& logPath);

// Turns a fatal error into an access fault, so that the fault handler records it.
[[noreturn]] void TriggerAccessFault();

// File name suffixes of a record before and after it was reported.
inline constexpr const char* kCrashRecordSuffix = ".crash";
inline constexpr const char* kCrashReportedSuffix = ".reported";
