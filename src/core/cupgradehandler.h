#pragma once
// Asks the update server whether a newer version exists and keeps the data of the last
// successful answer. Every dialog and the update manager read the same data.

#include "oxcore_global.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantMap>

class OXCORE_EXPORT CUpgradeHandler : public QObject
{
    Q_OBJECT
public:
    // Created on the first call, without parent; lives to the end of the process.
    static CUpgradeHandler* getInstance();

    // The "data" object of the last answer whose code was 0 (empty before).
    QVariantMap GetUpdateData() const;
    // The download page of the edition for this platform and the current language; withVersion
    // adds the "ver" query (the offered version, else the running one).
    QString GetDownloadUrl(bool withVersion) const;
    // Opens the download page with the version query; nothing without an http(s) address. False
    // when no page was opened.
    bool OpenDownloadPage();

    // The check address (empty when the edition names no usable server: nothing is then sent).
    static QUrl CheckUrl();
    static bool IsServiceConfigured() { return !CheckUrl().isEmpty(); }
    // address followed by "?" or "&" as its query needs, then "ver=" and version.
    static QString AppendVersionQuery(const QString& address, const QString& version);
    // The private folder that downloaded packages go to (created, owner-only access).
    static QString PackageFolder();
    // An address that may be opened or fetched: valid, http or https, with a host.
    static bool IsWebAddress(const QUrl& url);

signals:
    // 0: an answer with code 0 was stored; -1: no usable answer; else the server's code.
    void SignalCheckResult(int result);

public slots:
    // Sends one check request; its outcome arrives later as SignalCheckResult.
    void SlotCheckUpdate();

private:
    CUpgradeHandler();
    int ParseResult(const QByteArray& answer);

    QVariantMap m_updateData;
};
