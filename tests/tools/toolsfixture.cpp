#include "toolsfixture.h"

#include "modalguard.h"

#include <cfilelistbox.h>
#include <pluginpage.h>

#include <oxapplication.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>

namespace ToolsFixture {

namespace {
// In the suite's own data folder: suites run side by side, each with its own runs.
QString LogPath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(folder);
    return folder + QStringLiteral("/kv_fake_plugin_runs.log");
}
} // namespace

QString EditionSignKey()
{
    QFile file(QStringLiteral(":/res/conf/kv_overseas/product.json"));
    file.open(QIODevice::ReadOnly);
    // A missing file or entry gives an empty string, not an error.
    return QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("PluginSignKey")).toString();
}

void UseEditionValues()
{
    OxApplication::getInstance()->SetAppValue(QStringLiteral("PluginSignKey"), EditionSignKey());
}

void InstallFakePlugin(const QString& version)
{
    // Into the user's own plug-in folder, whichever plug-in runs would use now.
    const QString dir = PluginPage::PluginDirPath();
    const QString program = dir + QStringLiteral("bin/pdf_tool");
    QDir().mkpath(dir + QStringLiteral("bin"));
    // QFile::copy does not overwrite, so an earlier copy has to go first.
    QFile::remove(program);
    QFile::copy(QStringLiteral(KV_FAKE_PLUGIN), program);
    QFile::setPermissions(program, QFile::permissions(QStringLiteral(KV_FAKE_PLUGIN)));
    QFile manifest(dir + QStringLiteral("plugin.json"));
    manifest.open(QIODevice::WriteOnly | QIODevice::Truncate);
    manifest.write(QStringLiteral("{\"version\": \"%1\"}").arg(version).toUtf8());
    manifest.close();
    QFile settings(dir + QStringLiteral("pdf_tool.conf"));
    settings.open(QIODevice::WriteOnly | QIODevice::Truncate);
    settings.write("sign_key=" + EditionSignKey().toUtf8() + "\n");
    settings.close();
    qputenv("KV_FAKE_PLUGIN_LOG", QFile::encodeName(LogPath()));
    ClearRuns();
}

void RemovePlugin()
{
    // Takes the manifest and settings along with the program; a folder that is already gone is no
    // error.
    QDir(PluginPage::PluginDirPath()).removeRecursively();
}

QList<QJsonObject> Runs()
{
    QList<QJsonObject> runs;
    QFile file(LogPath());
    // No log means no run since the last clearing, so the list is empty.
    if (!file.open(QIODevice::ReadOnly))
        return runs;
    for (const QByteArray& line : file.readAll().split('\n')) {
        // The newline after the last record leaves an empty piece: two records split into three
        // pieces, of which two count.
        if (!line.trimmed().isEmpty())
            runs << QJsonDocument::fromJson(line).object();
    }
    return runs;
}

void ClearRuns()
{
    QFile::remove(LogPath());
}

void SetScenario(const QString& scenario)
{
    // The variable stays set for later runs in this process until an empty scenario removes it.
    if (scenario.isEmpty())
        qunsetenv("KV_FAKE_PLUGIN_SCENARIO");
    else
        qputenv("KV_FAKE_PLUGIN_SCENARIO", scenario.toUtf8());
}

QStringList EnabledListControls(QWidget* page)
{
    QStringList enabled;
    auto* panel = page->findChild<QWidget*>(QStringLiteral("widget_panel"));
    for (const char* name : {"button_add", "button_menu", "btn_clear", "button_sort"}) {
        // The panel and all four controls must exist, as neither lookup is checked. A control
        // inside a disabled parent counts as disabled.
        if (panel->findChild<QWidget*>(QLatin1String(name))->isEnabled())
            enabled << QLatin1String(name);
    }
    return enabled;
}

QStringList AnswerFileListBoxWhile(const std::function<void()>& action)
{
    QStringList listed;
    KvTest::ModalsAnsweredByTest answering;
    QTimer closer;
    // While the box is open, action() is blocked in its event loop, where this timer still ticks;
    // reject() lets the action go on. If several boxes show, the last one's list is returned.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<CFileListBox*>(QApplication::activeModalWidget())) {
            listed = box->Items();
            box->reject();
        }
    });
    closer.start(10);
    action();
    return listed;
}

} // namespace ToolsFixture
