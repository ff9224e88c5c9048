/*
 * Turns one rating into a signed JSON body and posts it. SubmitReview checks that an address and a
 * key exist, has BuildBody fill and sign the object, and hands it to a request of its own. The
 * device and the user token are read at that moment, so both must be set before the call. Timeout,
 * cancel and answer all end in SignalSubmitFinish, which carries no result.
 */
#include "creviewhandler.h"

#include "oxapplication.h"

#include <QDateTime>
#include <QTimer>

#include <chttppostrequest.h>

CReviewHandler::CReviewHandler() : QObject(nullptr) {}

QUrl CReviewHandler::ReviewUrl()
{
    return OxApplication::getInstance()->ServiceUrl(QStringLiteral("/customer/evaluation"));
}

QString CReviewHandler::SignKey()
{
    OxApplication* app = OxApplication::getInstance();
    return app->GetAppValue(app->HasDevData() ? QStringLiteral("ReviewTestSignKey")
                                              : QStringLiteral("ReviewSignKey"));
}

bool CReviewHandler::IsAvailable()
{
    return !ReviewUrl().isEmpty() && !SignKey().isEmpty();
}

QJsonObject CReviewHandler::BuildBody(int score, const QString& faq, const QString& message,
                                      qint64 seconds) const
{
    OxApplication* app = OxApplication::getInstance();
    QJsonObject body;
    body.insert(QStringLiteral("product"), app->GetProductID());
    // The service keeps one rating table per system; this build runs on Linux.
    body.insert(QStringLiteral("os"), app->GetAppValue(QStringLiteral("Platform")));
    body.insert(QStringLiteral("device"), m_device);
    body.insert(QStringLiteral("lang"), app->CurrentAppleLanguage());
    body.insert(QStringLiteral("score"), score);
    body.insert(QStringLiteral("faq"), faq);
    body.insert(QStringLiteral("message"), message);
    body.insert(QStringLiteral("ext"), QString());
    body.insert(QStringLiteral("sk"), app->GetAppValue(QStringLiteral("ReviewCode")));
    body.insert(QStringLiteral("time"), seconds);
    // The argument is evaluated before the insert, so the signature covers the ten members above
    // and not itself; a member added after this line would go out unsigned.
    body.insert(QStringLiteral("sign"), OxBase::CHttpPostRequest::SignObject(body, SignKey()));
    return body;
}

void CReviewHandler::SubmitReview(int score, const QString& faq, const QString& message)
{
    const QUrl url = ReviewUrl();
    if (url.isEmpty() || SignKey().isEmpty()) {
        // Nothing to send to: the request "ends" at once, after this call returns.
        QTimer::singleShot(0, this, &CReviewHandler::SignalSubmitFinish);
        return;
    }
    auto* request = new OxBase::CHttpPostRequest(this);
    // Timeout, cancel and result share this end. The request is the sender of the running signal,
    // so deleteLater keeps it alive until control is back in the event loop.
    auto finish = [this, request] {
        request->deleteLater();
        emit SignalSubmitFinish();
    };
    connect(request, &OxBase::CHttpPostRequest::SignalRequestTimeout, this, finish);
    connect(request, &OxBase::CHttpPostRequest::SignalRequestCancel, this, finish);
    connect(request, &OxBase::CHttpPostRequest::SignalRequestResult, this, finish);
    const QJsonObject body = BuildBody(score, faq, message, QDateTime::currentDateTime().toSecsSinceEpoch());
    request->StartRequestAsync(url, body, m_userToken);
}
