#include "kvtest.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <programplugins.h>

// The skin's SVG pictures in a process that looks in the program's plug-in folders first, as the
// program does from its start: they come to the program's icon engine, which reads a file when it
// is first drawn. Qt's own SVG engine reads each file when it is given it, to check it, and drops
// a file it cannot read.
namespace {

bool WriteFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

QByteArray SvgPicture(const char* colour)
{
    return QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"24\" height=\"24\">"
                      "<rect x=\"0\" y=\"0\" width=\"24\" height=\"24\" fill=\"") +
           colour + "\"/></svg>";
}

QRgb CentreOf(QWidget& widget)
{
    const QImage shot = widget.grab().toImage();
    return shot.pixel(shot.width() / 2, shot.height() / 2);
}

} // namespace

class ShellSvgIcons : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(
            QFile::exists(QCoreApplication::applicationDirPath() + "/../bin/iconengines/libKvLazyIcon.so"));
    }

    // Each state's picture is drawn; one whose file was unreadable when the button was polished is
    // drawn from the file as it is when that state is first shown.
    void statesDrawTheirFilesWhenFirstShown_data()
    {
        QTest::addColumn<bool>("readableAtPolish");
        QTest::newRow("readable at polish") << true;
        QTest::newRow("written after polish") << false;
    }
    void statesDrawTheirFilesWhenFirstShown()
    {
        QFETCH(bool, readableAtPolish);
        const QString normal = m_dir.filePath(QStringLiteral("normal.svg"));
        const QString disabled = m_dir.filePath(readableAtPolish ? QStringLiteral("disabled-ready.svg")
                                                                 : QStringLiteral("disabled-later.svg"));
        QVERIFY(WriteFile(normal, SvgPicture("#ff0000")));
        QVERIFY(WriteFile(disabled, readableAtPolish ? SvgPicture("#0000ff") : QByteArray("<svg><rect")));
        QPushButton button;
        button.setStyleSheet(QStringLiteral("QPushButton { image: url(%1); border: none; }"
                                            "QPushButton:disabled { image: url(%2); }")
                                 .arg(normal, disabled));
        button.resize(80, 60);
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        QCOMPARE(CentreOf(button), qRgb(255, 0, 0));
        if (!readableAtPolish)
            QVERIFY(WriteFile(disabled, SvgPicture("#0000ff")));
        button.setEnabled(false);
        QCOMPARE(CentreOf(button), qRgb(0, 0, 255));
        button.setEnabled(true);
        QCOMPARE(CentreOf(button), qRgb(255, 0, 0));
    }
};

int main(int argc, char** argv)
{
    KvTest::PrepareEnvironment();
    // As the program does before its application object: its folder of plug-ins is the test
    // programs' neighbour.
    ProgramPlugins::LookHereFirst(
        QDir(ProgramPlugins::ProgramFolder() + QStringLiteral("/../bin")).canonicalPath());
    QApplication app(argc, argv);
    ShellSvgIcons suite;
    return KvTest::Run(&suite, argc, argv);
}

#include "shell_svgicons.moc"
