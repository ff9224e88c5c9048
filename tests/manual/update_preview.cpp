// The Check for Updates dialog in one of its states, against a local update server, saved as a
// picture:
//   xvfb-run <dir>/update_preview <Light|Dark> <checking|latest|failed|noservice|offer|mandatory|
//                                  downloading|tampered|downloaded> <out.png>
// Built against a finished build of the project (see CMakeLists.txt: KORVAN_BUILD_DIR).
#include <checkupdate.h>
#include <cupgradehandler.h>
#include <oxapplication.h>

#include <localhttpserver.h>

#include <QCryptographicHash>
#include <QDesktopServices>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QTimer>

namespace {

// Swallows the folder the dialog shows, so no file browser starts.
class Desktop : public QObject
{
    Q_OBJECT
public slots:
    // setUrlHandler finds this slot by its name at run time, so it has to stay a slot that takes
    // one QUrl, in a class with Q_OBJECT whose moc output is included at the end.
    void Open(const QUrl&) {}
};

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4)
        return 2;
    OxApplication app(argc, argv);
    app.InitProduct(QStringLiteral("kv"), QStringLiteral("overseas"));
    app.SetCurrentLanguage(QStringLiteral("English"));
    app.SetCurrentSkin(QString::fromLocal8Bit(argv[1]));
    Desktop desktop;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &desktop, "Open");

    // The word is not checked. "offer" is compared nowhere: it gets the defaults below, an
    // optional update with an intact package, and so does an unknown word.
    const QString state = QString::fromLocal8Bit(argv[2]);
    LocalHttpServer server;
    app.SetAppValue(QStringLiteral("FormalServer"),
                    state == QLatin1String("noservice") ? QString() : server.BaseUrl());

    // Size and digest in the answer are both taken from these bytes. The tampered file also has
    // 120000 bytes, so it differs from the offer only in its digest.
    const QByteArray package(120000, 'k');
    QJsonObject data{
        {"need_update", state != QLatin1String("latest")},
        {"update_type", state == QLatin1String("mandatory") ? 5 : 2},
        {"version", "2.1.0"},
        {"release_note", "Pages open faster in long documents.\nPrinting keeps the page size "
                         "of each page.\nThe converter window remembers its last folder."},
        {"pkg_url", server.BaseUrl() + "/pkg/korvan_amd64.deb"},
        {"pkg_size", package.size()},
        {"pkg_sha256",
         QString::fromLatin1(QCryptographicHash::hash(package, QCryptographicHash::Sha256).toHex())}};
    LocalHttpServer::Reply answer;
    answer.body = QJsonDocument(QJsonObject{{"code", 0}, {"msg", "ok"}, {"data", data}}).toJson();
    // This body is not JSON, so the reply cannot be parsed as the object the other states send.
    if (state == QLatin1String("failed"))
        answer.body = "busy";
    answer.silent = state == QLatin1String("checking");
    server.SetRoute("GET", QStringLiteral("/cloud/v2/upgrade"), answer);
    LocalHttpServer::Reply file;
    file.contentType = "application/octet-stream";
    file.body = state == QLatin1String("tampered") ? QByteArray(120000, 'x') : package;
    file.silent = state == QLatin1String("downloading");
    server.SetRoute("GET", QStringLiteral("/pkg/korvan_amd64.deb"), file);

    // Declared after the server, so the dialog is destroyed first and the server outlives its
    // requests.
    CheckUpdate dialog;
    dialog.SetProductName();
    dialog.show();
    dialog.Start(false);
    const bool downloads = state == QLatin1String("downloading") || state == QLatin1String("tampered") ||
                           state == QLatin1String("downloaded");
    if (downloads) {
        // The click needs the offer on screen, hence the 800 ms. For "downloading" the progress is
        // then set by hand to 52000 of 120000 bytes, about 43 %, so the bar looks the same on each
        // run.
        QTimer::singleShot(800, &dialog, [&] {
            dialog.findChild<QPushButton*>(QStringLiteral("button_ok"))->click();
            if (state == QLatin1String("downloading"))
                dialog.SlotUpdateProgress(52000, 120000, QString());
        });
    }
    const QString out = QString::fromLocal8Bit(argv[3]);
    // With a download the picture is taken 1700 ms after the click (2500 - 800). The lambdas
    // capture locals by reference, which holds because exec() returns before main's variables go.
    QTimer::singleShot(downloads ? 2500 : 1500, &dialog, [&] {
        dialog.grab().save(out);
        app.quit();
    });
    return app.exec();
}

#include "update_preview.moc"
