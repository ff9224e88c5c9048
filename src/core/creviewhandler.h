#pragma once
// Sends one rating of the program (stars, complaint items, free text) to the review service as a
// signed JSON POST to "/customer/evaluation" and tells its owner when the request has ended.

#include "oxcore_global.h"

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QUrl>

class OXCORE_EXPORT CReviewHandler : public QObject
{
    Q_OBJECT
public:
    CReviewHandler();

    void SetDevice(const QString& device) { m_device = device; }
    void SetUserToken(const QString& token) { m_userToken = token; }

    // Starts one request and returns at once; SignalSubmitFinish follows when it has ended,
    // whatever the outcome (also when the edition names no review service: nothing is sent then).
    void SubmitReview(int score, const QString& faq, const QString& message);

    // Where the rating goes: the services' address followed by "/customer/evaluation"; empty when
    // the edition names no server.
    static QUrl ReviewUrl();
    // The edition's signing key of the review service (the test key with the development marker);
    // empty when the edition has none. It is read from the configuration and never logged.
    static QString SignKey();
    // True when a rating can be sent from this build: a server address and a signing key.
    static bool IsAvailable();

    // The signed body of one rating (the ten members and "sign").
    QJsonObject BuildBody(int score, const QString& faq, const QString& message, qint64 seconds) const;

signals:
    void SignalSubmitFinish();

private:
    QString m_device;
    QString m_userToken;
};
