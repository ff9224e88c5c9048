// The converter plug-in as the build ships it: the archive and its SHA-256 beside it, the manifest
// and program inside, the settings file carrying the edition's signing key; unpacked the way the
// application unpacks it, the program runs and converts when signed with the edition's key.

#include "cjsonreader.h"
#include "kvtest.h"
#include "pluginharness.h"
#include "zipmanager.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <quazip.h>
#include <quazipfileinfo.h>

namespace {

QString toolsDir()
{
    return QStringLiteral(KORVAN_BINARY_DIR "/bin/tools");
}
QString archivePath()
{
    return toolsDir() + QStringLiteral("/pdf-linux-x64_v1.0.0.zip");
}
// The value is read from the edition's own product.json at run time, so the tests hold no copy of
// it. A missing member gives an empty string, which the length check in settingsCarryTheEditionKey
// rejects.
QString editionKey()
{
    return OxBase::CJsonReader::ParseJsonFileToObject(
               QStringLiteral(KORVAN_SOURCE_DIR "/res/conf/" KORVAN_EDITION "/product.json"))
        .value(QStringLiteral("PluginSignKey"))
        .toString();
}

} // namespace

class PluginArchiveTest : public QObject
{
    Q_OBJECT

private slots:
    void archiveAndDigest()
    {
        QFile archive(archivePath());
        QVERIFY(archive.open(QIODevice::ReadOnly));
        // toHex gives lower-case digits, so the .sha256 file must hold just those 64 characters;
        // trimmed() below forgives only white space around them.
        const QByteArray digest =
            QCryptographicHash::hash(archive.readAll(), QCryptographicHash::Sha256).toHex();
        QFile sha(archivePath() + QStringLiteral(".sha256"));
        QVERIFY(sha.open(QIODevice::ReadOnly));
        QCOMPARE(sha.readAll().trimmed(), digest);

        QuaZip zip(archivePath());
        QVERIFY(zip.open(QuaZip::mdUnzip));
        QStringList names = zip.getFileNameList();
        // The order of entries in the archive does not matter, but the whole list is compared, so
        // an extra entry fails just like a missing one.
        names.sort();
        QCOMPARE(names, (QStringList{"bin/pdf_tool", "plugin.json"}));
        // getCurrentFileInfo describes the selected entry, so the selection has to come first.
        QVERIFY(zip.setCurrentFile(QStringLiteral("bin/pdf_tool")));
        QuaZipFileInfo64 info;
        QVERIFY(zip.getCurrentFileInfo(&info));
        // The execute bit travels in the zip entry's attributes; the program must be stored with
        // it to be startable after unpacking.
        QVERIFY(info.getPermissions().testFlag(QFile::ExeOwner));
    }

    void settingsCarryTheEditionKey()
    {
        const QString key = editionKey();
        QCOMPARE(key.size(), 20);
        QVERIFY(QRegularExpression(QStringLiteral("^[A-Za-z0-9]{20}$")).match(key).hasMatch());
        QFile conf(toolsDir() + QStringLiteral("/pdf_tool/pdf_tool.conf"));
        QVERIFY(conf.open(QIODevice::ReadOnly | QIODevice::Text));
        // Comparing whole lines means a commented-out setting or a longer value does not pass.
        QVERIFY(QString::fromUtf8(conf.readAll())
                    .split(QLatin1Char('\n'))
                    .contains(QStringLiteral("sign_key=") + key));
        // The key is a setting: no source of the plug-in holds it.
        for (const QFileInfo& source :
             QDir(QStringLiteral(KORVAN_SOURCE_DIR "/src/plugin")).entryInfoList(QDir::Files)) {
            QFile f(source.filePath());
            QVERIFY(f.open(QIODevice::ReadOnly));
            // An empty key would count as contained in any file; the length check above rules that
            // out. Only files directly in the folder are read, not those in subfolders.
            QVERIFY2(!f.readAll().contains(key.toLatin1()), qPrintable(source.fileName()));
        }
    }

    // Unpacked as the application unpacks it, with the shipped settings file beside it.
    void unpackedProgramRuns()
    {
        QTemporaryDir home;
        const QString folder = home.filePath(QStringLiteral("tools/pdf_tool"));
        // The temporary folder is new, so UnzipFile has to create tools and pdf_tool itself.
        QVERIFY(OxBase::ZipManager::UnzipFile(archivePath(), folder));
        QCOMPARE(OxBase::CJsonReader::ParseJsonFileToObject(folder + QStringLiteral("/plugin.json"))
                     .value(QStringLiteral("version"))
                     .toString(),
                 QStringLiteral("1.0.0.0"));
        const QString conf = folder + QStringLiteral("/pdf_tool.conf");
        // The settings are not part of the archive and are copied in after unpacking, when the
        // folder exists. QFile::copy does not overwrite, so this would also fail if unpacking had
        // already put a pdf_tool.conf there.
        QVERIFY(QFile::copy(toolsDir() + QStringLiteral("/pdf_tool/pdf_tool.conf"), conf));

        const QString picture = home.filePath(QStringLiteral("red.png"));
        QImage red(64, 48, QImage::Format_RGB32);
        red.fill(Qt::red);
        QVERIFY(red.save(picture));
        const QString output = home.filePath(QStringLiteral("red.pdf"));
        // The signature is made over the base64 text, not the plain path, so the same string
        // serves for both -o and -sign.
        const QString out64 = PluginHarness::base64(output);
        const QStringList args{"-Dfile.encoding=UTF-8",
                               "-jar",
                               conf,
                               "-i",
                               PluginHarness::base64(picture),
                               "-convert",
                               "image2pdf",
                               "-options",
                               "width=0;height=0",
                               "-o",
                               out64,
                               "-sign",
                               PluginHarness::sign(editionKey(), out64)};
        QProcess process;
        // Started directly from the unpacked folder, so that this copy is the one being tested.
        process.start(folder + QStringLiteral("/bin/pdf_tool"), args, QIODevice::ReadWrite);
        QVERIFY2(process.waitForStarted(60000), qPrintable(process.errorString()));
        QVERIFY(process.waitForFinished(120000));
        // The exit code means something only after a normal exit, hence this check comes first.
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QVERIFY2(process.exitCode() == 0, process.readAllStandardOutput().constData());
        // QFileInfo reports size 0 for a file that does not exist, so this covers both a missing
        // and an empty PDF.
        QVERIFY(QFileInfo(output).size() > 0);
    }
};

KVTEST_MAIN(PluginArchiveTest)
#include "plugin_archive.moc"
