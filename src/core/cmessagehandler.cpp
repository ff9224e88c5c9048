/*
 * Fetches pages of messages from the server and keeps the user's read and popup records.
 * SlotRequestMessage sends a request, ParseMessageResult turns the answer into a result code and,
 * on success, a new message list, and a signal then reports the code. The records live in two maps
 * that LoadMessageRecord fills from an ini file. The methods that mark a message change only these
 * maps, so a mark is lost at exit unless SaveMessageRecord runs afterwards.
 */
#include "cmessagehandler.h"

#include "oxapplication.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>

#include <chttppostrequest.h>
#include <loggerobject.h>

namespace {

// Used both to write and to read the dates in the records file, so changing it makes stored
// records unreadable. The month comes first, so these texts do not sort by time and must be
// compared as QDate values.
const QString kDateFormat = QStringLiteral("MM-dd-yyyy");
const QString kReadGroup = QStringLiteral("read");
const QString kPopupGroup = QStringLiteral("popup");
constexpr int kPageSize = 10;

} // namespace

// For example, 0 gives "01-01-1970" and 86400, one day later, gives "01-02-1970".
QString DateTextFromSecs(int secs)
{
    return QDateTime::fromSecsSinceEpoch(secs, Qt::UTC).date().toString(kDateFormat);
}

QDate DateFromText(const QString& text)
{
    return QDate::fromString(text, kDateFormat);
}

// The instance is created on the first call and is never deleted, so callers need not care about
// destruction order at exit.
CMessageHandler* CMessageHandler::getInstance()
{
    static CMessageHandler* instance = new CMessageHandler;
    return instance;
}

CMessageHandler::CMessageHandler() : m_today([] { return QDate::currentDate(); }) {}

// An empty function brings back the real clock; storing it as it is would make Today throw when
// called.
void CMessageHandler::SetTodayFunction(TodayFunction today)
{
    m_today = today ? std::move(today) : TodayFunction([] { return QDate::currentDate(); });
}

QDate CMessageHandler::Today() const
{
    return m_today();
}

QString CMessageHandler::RecordFilePath()
{
    return OxApplication::getInstance()->AppCacheDirPath() + QStringLiteral("/message/message.ini");
}

void CMessageHandler::SlotRequestMessage(const QString& strVip, int nPage)
{
    OxApplication* app = OxApplication::getInstance();
    const QUrl url = app->ServiceUrl(QStringLiteral("/app/message"));
    // This path emits no signal, so a caller must not wait for an answer here.
    if (url.isEmpty()) {
        OX_LOG_INFO(QStringLiteral("message request not sent: no message service in this build"));
        return;
    }
    const QString lang = app->CurrentAppleLanguage();
    const QJsonObject body{{QStringLiteral("product"), app->GetProductID()},
                           {QStringLiteral("lang"), lang},
                           {QStringLiteral("vip"), strVip},
                           {QStringLiteral("page"), nPage},
                           {QStringLiteral("size"), kPageSize}};

    // One request object per page request, so requests in flight never cancel one another.
    auto* request = new OxBase::CHttpPostRequest(this);
    // Shared by all three endings of a request. The language and user state are captured by value
    // because the slot has long returned when the answer arrives. The request is released with
    // deleteLater since this runs inside one of its own signals.
    auto finish = [this, request, lang, strVip](int result) {
        request->deleteLater();
        emit SignalRequestMessageResult(result, lang, strVip);
    };
    connect(request, &OxBase::CHttpPostRequest::SignalRequestTimeout, this, [finish] { finish(-1); });
    connect(request, &OxBase::CHttpPostRequest::SignalRequestCancel, this, [finish] { finish(-1); });
    // The answer is parsed before finish emits, so receivers of the signal already see the new
    // message list.
    connect(request, &OxBase::CHttpPostRequest::SignalRequestResult, this,
            [this, finish](const QByteArray& answer) { finish(ParseMessageResult(answer)); });
    request->StartRequestAsync(url, body, QString());
}

// Returns the server's code, or -1 when the body is not JSON or holds no filled object. With any
// code other than 2000 the previous list stays: {"code":500} returns 500 and changes nothing. A
// missing code reads as 0.
int CMessageHandler::ParseMessageResult(const QByteArray& body)
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (document.isNull())
        return -1;
    const QJsonObject object = document.object();
    if (object.isEmpty())
        return -1;
    const int result = object.value(QStringLiteral("code")).toInt();
    if (result != 2000)
        return result;
    // From here the old list is gone, even if the successful answer carries no messages.
    m_messageList.clear();
    const QJsonArray list =
        object.value(QStringLiteral("data")).toObject().value(QStringLiteral("list")).toArray();
    for (const QJsonValue& message : list)
        m_messageList.append(message.toObject().toVariantMap());
    return result;
}

// Loading also drops expired records. A message whose end date is today is kept, one that ended
// yesterday is not, and a date that cannot be parsed counts as earlier than today. The file keeps
// the dropped entries until the next save.
void CMessageHandler::LoadMessageRecord()
{
    m_readRecords.clear();
    m_popupRecords.clear();
    const QString path = RecordFilePath();
    if (!QFileInfo::exists(path))
        return;
    // Read once, so both groups are judged by the same day even around midnight.
    const QDate today = Today();
    QSettings file(path, QSettings::IniFormat);

    file.beginGroup(kReadGroup);
    for (const QString& key : file.childKeys()) {
        const QString endDate = file.value(key).toString();
        if (DateFromText(endDate) >= today)
            m_readRecords.insert(key, endDate);
    }
    // Without this the next group would be opened inside this one, as "read/popup".
    file.endGroup();

    file.beginGroup(kPopupGroup);
    for (const QString& key : file.childKeys()) {
        const QString value = file.value(key).toString();
        // A popup value holds two dates, "popup day#end date", as SetMessagePopup writes it. Only
        // the second decides whether the record has expired.
        const QStringList parts = value.split(QLatin1Char('#'));
        if (parts.size() >= 2 && DateFromText(parts.at(1)) >= today)
            m_popupRecords.insert(key, value);
    }
    file.endGroup();
}

void CMessageHandler::SaveMessageRecord()
{
    const QString path = RecordFilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSettings file(path, QSettings::IniFormat);
    // Emptying the file first is what removes records that are no longer in the maps.
    file.clear();
    file.beginGroup(kReadGroup);
    for (auto it = m_readRecords.constBegin(); it != m_readRecords.constEnd(); ++it)
        file.setValue(it.key(), it.value());
    file.endGroup();
    file.beginGroup(kPopupGroup);
    for (auto it = m_popupRecords.constBegin(); it != m_popupRecords.constEnd(); ++it)
        file.setValue(it.key(), it.value());
    file.endGroup();
    // Forces the write now, so that the status checked next covers it.
    file.sync();
    if (file.status() != QSettings::NoError)
        OX_LOG_ERROR(QStringLiteral("message records not saved to %1").arg(path));
}

bool CMessageHandler::IsMessageRead(int id) const
{
    return m_readRecords.contains(QString::number(id));
}

void CMessageHandler::SetMessageRead(int id, const QString& strEndDate)
{
    const QString key = QString::number(id);
    if (!m_readRecords.contains(key))
        m_readRecords.insert(key, strEndDate);
}

void CMessageHandler::SetMessagePopup(int id, const QString& strEndDate)
{
    m_popupRecords.insert(QString::number(id), Today().toString(kDateFormat) + QLatin1Char('#') + strEndDate);
    SetMessageRead(id, strEndDate);
}

// With nAuto 0 or less a message never pops up, with 1 it does so once per kept record, and with a
// larger number it returns after nAuto - 1 days. For nAuto 3 and a popup on the 10th, the 11th
// gives 1 >= 2, no, and the 12th gives 2 >= 2, yes.
bool CMessageHandler::NeedPopupMessage(int id, int nAuto) const
{
    if (nAuto <= 0)
        return false;
    const auto record = m_popupRecords.constFind(QString::number(id));
    if (record == m_popupRecords.constEnd())
        return true;
    if (nAuto == 1)
        return false;
    const QDate popupDate = DateFromText(record.value().section(QLatin1Char('#'), 0, 0));
    // An unreadable popup day counts as today, which holds the popup back, since nAuto is at least
    // 2 here.
    const qint64 days = popupDate.isValid() ? popupDate.daysTo(Today()) : 0;
    return days >= nAuto - 1;
}
