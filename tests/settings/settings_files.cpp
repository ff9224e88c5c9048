/*
 * Checks file helpers against real files on disk: whether two spellings name one file, how sizes
 * are written, and what a generated desktop link contains. initTestCase builds one tree in a
 * temporary folder and makes its real/ folder the working folder. The slots share that tree, so a
 * new test must not create the names that the rows expect to be missing, such as real/gone.pdf or
 * real/A.pdf.
 */
#include "kvtest.h"
#include "settingstestutil.h"

#include <cfileutils.h>
#include <csystemutils.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <unistd.h>

using namespace OxBase;
using namespace SettingsTest;

class SettingsFiles : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString At(const QString& rel) const { return m_dir.path() + QLatin1Char('/') + rel; }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(QDir().mkpath(At("real/sub")));
        QVERIFY(WriteBytes(At("real/a.pdf"), "%PDF-a"));
        // It holds the same bytes as a.pdf, so comparing contents cannot pass for comparing files.
        QVERIFY(WriteBytes(At("real/b.pdf"), "%PDF-a"));
        QVERIFY(QFile::link(At("real/a.pdf"), At("real/link.pdf")));
        QVERIFY(QFile::link(At("real"), At("dirlink")));
        // QFile::link makes a symbolic link on Unix, so the hard link needs the system call. It is
        // a second name with no link to follow: resolving paths cannot match it, only the identity
        // of the file itself can.
        QVERIFY(::link(QFile::encodeName(At("real/a.pdf")).constData(),
                       QFile::encodeName(At("real/hard.pdf")).constData()) == 0);
        QVERIFY(QDir::setCurrent(At("real")));
    }

    void sameFile_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("same");
        QTest::newRow("identical") << "real/a.pdf"
                                   << "real/a.pdf" << true;
        QTest::newRow("dot folder") << "real/a.pdf"
                                    << "real/./a.pdf" << true;
        QTest::newRow("doubled slash") << "real/a.pdf"
                                       << "real//a.pdf" << true;
        QTest::newRow("up and down") << "real/a.pdf"
                                     << "real/sub/../a.pdf" << true;
        // real/gone does not exist, so the system cannot resolve this path; the ".." has to be
        // folded in the text.
        QTest::newRow("through a missing folder") << "real/a.pdf"
                                                  << "real/gone/../a.pdf" << true;
        QTest::newRow("file symlink") << "real/a.pdf"
                                      << "real/link.pdf" << true;
        QTest::newRow("folder symlink") << "real/a.pdf"
                                        << "dirlink/a.pdf" << true;
        QTest::newRow("hard link") << "real/a.pdf"
                                   << "real/hard.pdf" << true;
        QTest::newRow("relative to the working folder") << "real/a.pdf"
                                                        << "./a.pdf" << true;
        QTest::newRow("same content, other file") << "real/a.pdf"
                                                  << "real/b.pdf" << false;
        // This row needs a file system that tells letter case apart.
        QTest::newRow("letter case counts") << "real/a.pdf"
                                            << "real/A.pdf" << false;
        QTest::newRow("existing and missing") << "real/a.pdf"
                                              << "real/gone.pdf" << false;
        QTest::newRow("missing, spelled twice") << "real/gone.pdf"
                                                << "real/./gone.pdf" << true;
        // The last part is missing but the folder before it exists, so the link in the folder part
        // must still be followed.
        QTest::newRow("missing behind a folder symlink") << "real/gone.pdf"
                                                         << "dirlink/gone.pdf" << true;
        QTest::newRow("missing in a missing folder") << "none/x/gone.pdf"
                                                     << "none/./x/gone.pdf" << true;
        QTest::newRow("two missing files") << "real/gone.pdf"
                                           << "real/other.pdf" << false;
        QTest::newRow("empty") << "real/a.pdf"
                               << "" << false;
    }

    void sameFile()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, same);
        // Rows name paths below the test folder; "./" rows are relative to the working folder.
        const auto resolve = [this](const QString& p) {
            // An empty path passes through unchanged; At("") would turn it into the test folder
            // and the "empty" row would test something else.
            return p.isEmpty() || p.startsWith(QLatin1String("./")) ? p : At(p);
        };
        QCOMPARE(CFileUtils::IsTheSameFile(resolve(first), resolve(second)), same);
        // The answer must not depend on which argument comes first.
        QCOMPARE(CFileUtils::IsTheSameFile(resolve(second), resolve(first)), same);
    }

    void sizesBeyondTwoGigabytes()
    {
        // 3 << 30 is 3221225472, above the 32-bit limit of 2147483647, so the value is widened
        // before the shift.
        const QString text = CFileUtils::FormatFileSize(qint64(3) << 30);
        QVERIFY2(text.startsWith(QLatin1String("3")) && text.contains(QLatin1String("GB")), qPrintable(text));
        // A negative size is shown as zero.
        QCOMPARE(CFileUtils::FormatFileSize(-5), CFileUtils::FormatFileSize(0));
        QVERIFY(!CFileUtils::FormatOpenTime(0).isEmpty());
        QVERIFY(!CSystemUtils::IsWindows11OrGreater());
    }

    void desktopLinkQuotesItsCommand()
    {
        const QString link = At("Korvan Link.desktop");
        QVERIFY(CFileUtils::CreateDesktopLink(At("real"), "/opt/my apps/korvan",
                                              "--open \"a $HOME;rm x.pdf\"", link));
        const QString entry = QString::fromUtf8(ReadBytes(link));
        // The file must hold two backslashes before the dollar sign: one escapes it inside the
        // quoted argument, and desktop entry strings double each backslash. The program path gains
        // quotes because of its space, while the quotes already in the arguments stay as given.
        QVERIFY2(entry.contains("Exec=\"/opt/my apps/korvan\" --open \"a \\\\$HOME;rm x.pdf\"\n"),
                 qPrintable(entry));
        QVERIFY(entry.startsWith("[Desktop Entry]\n"));
        QVERIFY(QFileInfo(link).isExecutable());
    }
};

KVTEST_MAIN(SettingsFiles)
#include "settings_files.moc"
