#pragma once
// The process-wide client of the message service: asks for pages of server messages, keeps the
// messages of the last successful answer, and remembers which messages the user has read and which
// have popped up (message/message.ini under the cache folder).

#include "oxcore_global.h"

#include <QDate>
#include <QMap>
#include <QObject>
#include <QString>
#include <QVariantList>

#include <functional>

// The date text ("MM-dd-yyyy") of the UTC calendar date secs seconds after 1970-01-01 00:00 UTC.
OXCORE_EXPORT QString DateTextFromSecs(int secs);
// The date of a date text; invalid (earlier than every valid date) when it does not parse.
OXCORE_EXPORT QDate DateFromText(const QString& text);

class OXCORE_EXPORT CMessageHandler : public QObject
{
    Q_OBJECT
public:
    // Today's local date; replaceable so the date rules can be checked on any day.
    using TodayFunction = std::function<QDate()>;

    static CMessageHandler* getInstance();

    // The messages of the last answer whose code was 2000, in the answer's order.
    QVariantList GetMessageList() const { return m_messageList; }

    void LoadMessageRecord();
    void SaveMessageRecord();

    bool IsMessageRead(int id) const;
    // Records the message as read; an existing record keeps its end date.
    void SetMessageRead(int id, const QString& strEndDate);
    // Records a popup today (replacing an earlier one) and marks the message read.
    void SetMessagePopup(int id, const QString& strEndDate);
    bool NeedPopupMessage(int id, int nAuto) const;

    // The address of the records file.
    static QString RecordFilePath();

    void SetTodayFunction(TodayFunction today);
    QDate Today() const;

    // The record tables as held (key: id in decimal).
    QMap<QString, QString> ReadRecords() const { return m_readRecords; }
    QMap<QString, QString> PopupRecords() const { return m_popupRecords; }

public slots:
    // Asks for one page of messages. Every request runs on its own; each answer is signalled with
    // the language code and user-state text of its own request. Nothing is sent when this build
    // names no message service.
    void SlotRequestMessage(const QString& strVip = QString(), int nPage = 1);

signals:
    void SignalRequestMessageResult(int nResult, QString strLang, QString strVip);

private:
    CMessageHandler();
    int ParseMessageResult(const QByteArray& body);

    QVariantList m_messageList;
    QMap<QString, QString> m_readRecords;
    QMap<QString, QString> m_popupRecords;
    TodayFunction m_today;
};
