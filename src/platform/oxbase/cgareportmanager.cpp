/*
 * Collects usage events of two channels in one in-memory queue and posts them as a single JSON
 * batch. InitGaData loads the table that names the first channel's events, and InitDkData sets the
 * endpoint and the identity values. SendGaReport and SendDkReport build records that Record stamps
 * and queues, and ReleaseReport empties the queue into one reused request, whose outcome comes
 * back as SignalReportSent.
 */
#include "cgareportmanager.h"

#include "chttppostrequest.h"
#include "cjsonreader.h"
#include "loggerobject.h"

#include <QDateTime>
#include <QJsonArray>

namespace OxBase {

// The first call creates the object and fixes its parent; a parent passed later is ignored.
CGaReportManager* CGaReportManager::getInstance(QObject* parent)
{
    static CGaReportManager* instance = nullptr;
    if (!instance)
        instance = new CGaReportManager(parent);
    return instance;
}

CGaReportManager::CGaReportManager(QObject* parent) : QObject(parent) {}

void CGaReportManager::InitGaData(const QString& eventTable, const QString& pcid,
                                  const QString& measurementId, const QString& apiSecret)
{
    Q_UNUSED(measurementId)
    Q_UNUSED(apiSecret)
    m_events.clear();
    const QJsonArray table = CJsonReader::ParseJsonFileToArray(eventTable);
    for (const QJsonValue& entry : table) {
        const QJsonObject event = entry.toObject();
        const QString key = event.value(QStringLiteral("event_key")).toString();
        // Entries without a key are skipped, and of two with the same key the later one stays.
        if (!key.isEmpty())
            m_events.insert(key, event);
    }
    // An empty pcid keeps the earlier value here, whereas InitDkData stores whatever it is given.
    if (!pcid.isEmpty())
        m_pcid = pcid;
}

void CGaReportManager::InitDkData(const QString& reportUrl, const QString& pcid, const QString& productId,
                                  const QString& appVersion, const QString& qd)
{
    const QUrl url(reportUrl);
    const bool usable = url.isValid() && !url.host().isEmpty() &&
                        (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http"));
    // An unusable address also clears an endpoint set before, which stops further sending.
    m_reportUrl = usable ? url : QUrl();
    if (!usable)
        OX_LOG_INFO(QStringLiteral("no report endpoint configured; usage events stay on this machine"));
    m_pcid = pcid;
    m_productId = productId;
    m_appVersion = appVersion;
    m_qd = qd;
}

void CGaReportManager::SendGaReport(const QString& event, const QString& label, bool sendNow)
{
    QJsonObject record{{QStringLiteral("channel"), QStringLiteral("ga")},
                       {QStringLiteral("event_key"), event},
                       {QStringLiteral("label"), label}};
    // Looked up when the event is recorded, so the table must be loaded before. An unknown event
    // is still recorded, with empty name and category.
    const QJsonObject known = m_events.value(event);
    record.insert(QStringLiteral("event_name"), known.value(QStringLiteral("event_name")).toString());
    record.insert(QStringLiteral("event_category"), known.value(QStringLiteral("event_category")).toString());
    // The table's label serves only when the caller gives none.
    if (label.isEmpty())
        record.insert(QStringLiteral("label"), known.value(QStringLiteral("event_label")).toString());
    Record(record);
    if (sendNow)
        ReleaseReport();
}

void CGaReportManager::SendDkReport(const QString& event, const QString& label)
{
    Record(QJsonObject{{QStringLiteral("channel"), QStringLiteral("dk")},
                       {QStringLiteral("event_key"), event},
                       {QStringLiteral("label"), label}});
}

void CGaReportManager::Record(QJsonObject record)
{
    // The time is that of the event, not of the later sending.
    record.insert(QStringLiteral("time"), QDateTime::currentSecsSinceEpoch());
    m_pending.append(record);
    while (m_pending.size() > kMaxPending)
        m_pending.removeFirst();
}

bool CGaReportManager::IsReportConfigured() const
{
    return m_reportUrl.isValid() && !m_reportUrl.isEmpty();
}

void CGaReportManager::ReleaseReport()
{
    // One request runs at a time. Records arriving meanwhile stay queued until a later call, as
    // the end of a request does not start the next.
    if (!IsReportConfigured() || m_pending.isEmpty() || (m_request && m_request->IsRunning()))
        return;
    // Made and connected once; connecting at each release would emit SignalReportSent several
    // times for one batch.
    if (!m_request) {
        m_request = new CHttpPostRequest(this);
        connect(m_request, &CHttpPostRequest::SignalRequestResult, this,
                [this] { emit SignalReportSent(true); });
        connect(m_request, &CHttpPostRequest::SignalRequestTimeout, this,
                [this] { emit SignalReportSent(false); });
        connect(m_request, &CHttpPostRequest::SignalRequestCancel, this,
                [this] { emit SignalReportSent(false); });
    }
    QJsonArray events;
    for (const QJsonObject& record : qAsConst(m_pending))
        events.append(record);
    // The array holds its own copies, so the queue can start afresh for the next batch.
    m_pending.clear();
    // The identity values are read at sending time and apply to the whole batch, including records
    // made before they were set.
    const QJsonObject body{{QStringLiteral("pcid"), m_pcid},
                           {QStringLiteral("pid"), m_productId},
                           {QStringLiteral("version"), m_appVersion},
                           {QStringLiteral("qd"), m_qd},
                           {QStringLiteral("events"), events}};
    m_request->StartRequestAsync(m_reportUrl, body, QString());
}

} // namespace OxBase
