/*
 * Holds what the file rows share: the facts of the source file, the life of one plug-in run and
 * the suffix lists. A derived row starts a run, hears of its end through RunEnded and calls
 * TakeRunEnd there to collect the outcome and release the process. The run pointer clears itself
 * when the process is deleted, so late calls find null instead of a dangling object.
 */
#include "basepdfitem.h"

#include "pluginprocess.h"

#include <QFileInfo>

namespace {
// Returns the bare suffixes, or file dialog patterns when asked: "doc" becomes "*.doc".
QStringList Patterns(const QStringList& suffixes, bool patterns)
{
    if (!patterns)
        return suffixes;
    QStringList out;
    for (const QString& suffix : suffixes)
        out << QStringLiteral("*.%1").arg(suffix);
    return out;
}
} // namespace

BasePDFItem::BasePDFItem(QWidget* parent) : QWidget(parent) {}

void BasePDFItem::SetFailureReason(const QString& reason)
{
    m_failureReason = reason;
    // The row may have no status widget; the reason is stored either way.
    if (QWidget* status = StatusWidget())
        status->setToolTip(reason);
}

void BasePDFItem::DropRun()
{
    if (m_run) {
        // Disconnecting first keeps the dropped run's end from reaching this row while its
        // deletion waits for the event loop.
        m_run->disconnect(this);
        m_run->deleteLater();
    }
}

void BasePDFItem::StartRun(const QStringList& body, const QString& output, const QString& password)
{
    m_run = new PluginProcess(this);
    // Connected before Start, so that even a run ending at once is heard.
    connect(m_run, &PluginProcess::SignalEnded, this,
            [this](bool success, bool abort) { RunEnded(success, abort); });
    m_run->Start(body, output, {password});
}

void BasePDFItem::TakeRunEnd(bool success)
{
    // Cleared before the null check, so a call without a run does not report an earlier
    // cancellation.
    m_runCancelled = false;
    if (!m_run)
        return;
    if (!success)
        SetFailureReason(m_run->Reason());
    m_runCancelled = m_run->WasCancelled();
    // The reason and the cancel flag are read before this point. Deletion is deferred because this
    // may be running inside the process's own signal.
    m_run->deleteLater();
    m_run = nullptr;
}

void BasePDFItem::SetSourceFile(const QString& path)
{
    // Takes a snapshot, so later changes to the file do not show in the row. A missing file gives
    // size 0 and an invalid modification time.
    const QFileInfo info(path);
    m_filePath = info.absoluteFilePath();
    m_fileName = info.fileName();
    m_addTime = QDateTime::currentDateTime();
    m_modifyTime = info.lastModified();
    m_fileSize = info.size();
}

QStringList BasePDFItem::WordSuffixes(bool patterns)
{
    static const QStringList list{"doc", "docx", "rtf", "docm", "dotx", "dotm", "dot", "odt"};
    return Patterns(list, patterns);
}

QStringList BasePDFItem::ExcelSuffixes(bool patterns)
{
    static const QStringList list{"xls", "xlsx", "csv", "xlsm", "xlsb", "xlam", "xltx", "xltm", "xlt", "ods"};
    return Patterns(list, patterns);
}

QStringList BasePDFItem::PowerPointSuffixes(bool patterns)
{
    static const QStringList list{"ppt",   "pptx", "pptm", "pptsx", "pps",
                                  "pptsm", "potx", "pot",  "potm",  "odp"};
    return Patterns(list, patterns);
}

QStringList BasePDFItem::OfficeSuffixes(bool patterns)
{
    // Joins the bare lists, because Patterns adds the prefix itself; lists that already had it
    // would give "*.*.doc".
    static const QStringList list = WordSuffixes(false) + ExcelSuffixes(false) + PowerPointSuffixes(false);
    return Patterns(list, patterns);
}

QStringList BasePDFItem::ImageSuffixes(bool patterns)
{
    // Only what the converter reads (MuPDF's picture formats); the other kinds a desktop offers
    // (HEIC, icons, wireless bitmaps) would always fail.
    static const QStringList list{"bmp", "jpg", "jp2", "jpeg", "jpc", "png", "tif", "tiff", "gif", "jfif"};
    return Patterns(list, patterns);
}
