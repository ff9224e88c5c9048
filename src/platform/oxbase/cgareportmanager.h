#pragma once
// Usage reports of the two report channels. Events are recorded as they happen and handed to
// the report endpoint by ReleaseReport; while no endpoint is configured (an http or https
// address given to InitDkData) nothing leaves the machine and the records stay pending.

#include "oxbase_global.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

namespace OxBase {

class CHttpPostRequest;

class OXBASE_EXPORT CGaReportManager : public QObject
{
    Q_OBJECT
public:
    static CGaReportManager* getInstance(QObject* parent = nullptr);

    // eventTable: the edition's event table (JSON array of event_key, event_name,
    // event_category, event_label). The identity values stay in memory only.
    void InitGaData(const QString& eventTable, const QString& pcid, const QString& measurementId,
                    const QString& apiSecret);
    void InitDkData(const QString& reportUrl, const QString& pcid, const QString& productId,
                    const QString& appVersion, const QString& qd);

    // Records one event of the first channel; sendNow hands the pending records over at once.
    void SendGaReport(const QString& event, const QString& label, bool sendNow = false);
    void SendDkReport(const QString& event, const QString& label);
    // Hands every pending record to the report endpoint; without one they stay pending.
    void ReleaseReport();

    bool IsReportConfigured() const;
    QList<QJsonObject> PendingReports() const { return m_pending; }

    // At most this many records wait; older ones are dropped first.
    static constexpr int kMaxPending = 500;

signals:
    // A batch was handed to the endpoint and answered (true) or failed (false).
    void SignalReportSent(bool success);

private:
    explicit CGaReportManager(QObject* parent);
    void Record(QJsonObject record);

    QHash<QString, QJsonObject> m_events;
    QString m_pcid;
    QString m_productId;
    QString m_appVersion;
    QString m_qd;
    QUrl m_reportUrl;
    QList<QJsonObject> m_pending;
    CHttpPostRequest* m_request = nullptr;
};

} // namespace OxBase
