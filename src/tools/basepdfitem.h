#pragma once
// The common base of the file rows of the list-based tool pages: the source file's facts, the
// row states, the row signals and the supported-suffix lists.

#include "kvtools_global.h"

#include <QDateTime>
#include <QPointer>
#include <QStringList>
#include <QVariantMap>
#include <QWidget>

class PluginProcess;

class KVTOOLS_EXPORT BasePDFItem : public QWidget
{
    Q_OBJECT
public:
    enum ItemState
    {
        kState_Unknown,
        kState_Waiting,
        kState_Processing,
        kState_Faild,
        kState_Success,
        // Stopped by the user, or never started because the user stopped the batch.
        kState_Cancelled
    };
    Q_ENUM(ItemState)

    explicit BasePDFItem(QWidget* parent);

    virtual int State() = 0;
    virtual void SetState(int state) = 0;
    virtual bool IsChecked() = 0;
    virtual void SetChecked(bool checked) = 0;
    // Starts the row's plug-in run; the end comes once through SignalProcessFinished.
    virtual bool Start(const QVariantMap& options) = 0;
    virtual bool Cancel() = 0;

    QString GetFilePath() const { return m_filePath; }
    QString GetFileName() const { return m_fileName; }
    QDateTime GetAddTime() const { return m_addTime; }
    QDateTime GetModifyTime() const { return m_modifyTime; }
    qint64 GetFileSize() const { return m_fileSize; }
    QString GetOutputPath() const { return m_outputPath; }
    void SetOutputPath(const QString& path) { m_outputPath = path; }
    // Why the last run failed, as the plug-in (or the row) said it; empty after a success.
    QString GetFailureReason() const { return m_failureReason; }
    void SetFailureReason(const QString& reason);
    // The last run ended because the user stopped it.
    bool WasCancelled() const { return m_runCancelled; }

    static QStringList WordSuffixes(bool patterns);
    static QStringList ExcelSuffixes(bool patterns);
    static QStringList PowerPointSuffixes(bool patterns);
    static QStringList OfficeSuffixes(bool patterns);
    static QStringList ImageSuffixes(bool patterns);

signals:
    void SignalClickedCheckBox();
    void SignalClickedOpenFile();
    void SignalClickedOpenFolder();
    void SignalClickedDelete();
    void SignalProcessFinished(bool bSuccess, bool bAbort);

protected:
    // Fills the source facts from the file at path (now as the add time).
    void SetSourceFile(const QString& path);

    // The status column shows the reason of a failure as its tip.
    virtual QWidget* StatusWidget() const = 0;

    // The row's plug-in run. A run dropped is no longer heard; the end of the one started comes to
    // RunEnded, which takes from it (TakeRunEnd) why it failed and whether the user stopped it.
    void DropRun();
    void StartRun(const QStringList& body, const QString& output, const QString& password);
    void TakeRunEnd(bool success);
    virtual void RunEnded(bool success, bool abort) = 0;

    QPointer<PluginProcess> m_run;

    QString m_outputPath;
    QString m_failureReason;
    bool m_runCancelled = false;
    QString m_filePath;
    QString m_fileName;
    QDateTime m_addTime;
    QDateTime m_modifyTime;
    qint64 m_fileSize = 0;
};
