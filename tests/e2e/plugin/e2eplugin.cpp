// The driver library: picks the case the runner asked for, runs it with QtTest inside the event
// loop of the program, and ends the program with QtTest's result.

#include "e2ecase.h"

#include <QApplication>
#include <QDialog>
#include <QMap>
#include <QNetworkProxy>
#include <QTimer>
#include <QtTest>

#include <cstdio>

#include <memory>
#include <modalguard.h>
#include <oxcheckbox.h>

namespace E2E {

namespace {

QMap<QString, CaseFactory>& Cases()
{
    static QMap<QString, CaseFactory> cases;
    return cases;
}

} // namespace

bool RegisterCase(const char* name, CaseFactory factory)
{
    Cases().insert(QString::fromLatin1(name), std::move(factory));
    return true;
}

QWidget* TopLevel(const char* className)
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* w : windows) {
        if (w->isVisible() && (!className || w->inherits(className)))
            return w;
    }
    return nullptr;
}

QString Argument(const char* key)
{
    return qEnvironmentVariable((QByteArray("KORVAN_E2E_") + key).constData());
}

} // namespace E2E

extern "C" Q_DECL_EXPORT void korvan_test_plugin_start()
{
    const QString name = qEnvironmentVariable("KORVAN_E2E_CASE");
    const QString log = qEnvironmentVariable("KORVAN_E2E_LOG");
    const auto factory = E2E::Cases().value(name);
    if (!factory) {
        std::fprintf(stderr, "no end-to-end case named '%s'\n", qPrintable(name));
        QCoreApplication::exit(4);
        return;
    }
    // A fresh home would ask at once whether to become the default viewer; the cases answer only
    // the boxes their own steps open.
    OxCheckBox::SetMarked(QStringLiteral("pdf_Launcher"), true);
    // The program's online services never reach the outside network from a case: every address but
    // this machine's own goes through a proxy where nobody listens (the discard port).
    QNetworkProxy::setApplicationProxy(
        QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), 9));
    // A box that no answerer of the case takes fails the case at once instead of holding the
    // program until the runner gives up.
    KvTest::GuardModalDialogs([](QDialog* box) { return E2E::BoxAnswerer::AnyHandles(box); });
    std::unique_ptr<QObject> testCase(factory());
    QStringList args{QStringLiteral("korvan_e2e")};
    if (!log.isEmpty())
        args << QStringLiteral("-o") << log + QStringLiteral(",txt");
    const int rc = QTest::qExec(testCase.get(), args);
    testCase.reset();
    QCoreApplication::exit(rc);
}
