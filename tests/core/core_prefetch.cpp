// The start-up document parsed on a thread of its own while the window is built: the open of that
// path takes it, anything else leaves it, and a file that needs a password is parsed again.

#include "cpdfcore.h"
#include "documentprefetch.h"
#include "kvtest.h"
#include "pdfcoretestutil.h"
#include "pdfdocument.h"

#include <QTemporaryDir>

using namespace CoreTest;

class CorePrefetchTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void openTakesTheParsedDocument();
    void onlyTheSamePathWithoutPasswordTakesIt_data();
    void onlyTheSamePathWithoutPasswordTakesIt();
    void nothingToTake_data();
    void nothingToTake();

private:
    QTemporaryDir m_dir;
    QString m_pdf;
    QString m_locked;
};

void CorePrefetchTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_pdf = m_dir.filePath(QStringLiteral("three.pdf"));
    QVERIFY(MakePdf(m_pdf, 3));
    m_locked = m_dir.filePath(QStringLiteral("locked.pdf"));
    QVERIFY(MakeEncryptedPdf(m_locked, 0, QStringLiteral("o"), QStringLiteral("u")));
}

void CorePrefetchTest::cleanup()
{
    DocumentPrefetch::Discard();
}

void CorePrefetchTest::openTakesTheParsedDocument()
{
    DocumentPrefetch::Start(m_pdf);
    CPdfCore core;
    QCOMPARE(core.Open(m_pdf, QString()), 0);
    QVERIFY(!DocumentPrefetch::Take(m_pdf));
    QCOMPARE(core.GetDocument()->GetPageCount(), 3);
    QCOMPARE(QString::fromStdString(core.GetDocument()->GetFilePath()), m_pdf);
    // Parsed on another thread, drawn on this one and on the renderers'.
    QVERIFY(RendersFirstPage(core.GetDocument()));
    // A second start-up parse is possible once the first was taken.
    DocumentPrefetch::Start(m_pdf);
    QVERIFY(DocumentPrefetch::Take(m_pdf));
}

void CorePrefetchTest::onlyTheSamePathWithoutPasswordTakesIt_data()
{
    QTest::addColumn<QString>("openedPath"); // relative to the folder
    QTest::addColumn<QString>("password");
    QTest::newRow("another file") << "other.pdf" << QString();
    QTest::newRow("same file with a password") << "three.pdf"
                                               << "secret";
}

void CorePrefetchTest::onlyTheSamePathWithoutPasswordTakesIt()
{
    QFETCH(QString, openedPath);
    QFETCH(QString, password);
    const QString opened = m_dir.filePath(openedPath);
    if (!QFileInfo::exists(opened))
        QVERIFY(MakePdf(opened, 1));
    DocumentPrefetch::Start(m_pdf);
    CPdfCore core;
    QCOMPARE(core.Open(opened, password), 0);
    QCOMPARE(QString::fromStdString(core.GetDocument()->GetFilePath()), opened);
    const std::unique_ptr<PdfDocument> left = DocumentPrefetch::Take(m_pdf);
    QVERIFY(left);
    QVERIFY(left.get() != core.GetDocument());
    QCOMPARE(left->GetPageCount(), 3);
}

void CorePrefetchTest::nothingToTake_data()
{
    QTest::addColumn<QString>("started"); // relative to the folder; empty: nothing started
    QTest::addColumn<bool>("discarded");
    QTest::newRow("needs a password") << "locked.pdf" << false;
    QTest::newRow("missing file") << "missing.pdf" << false;
    QTest::newRow("not a PDF") << "text.pdf" << false;
    QTest::newRow("discarded") << "three.pdf" << true;
    QTest::newRow("never started") << QString() << false;
}

void CorePrefetchTest::nothingToTake()
{
    QFETCH(QString, started);
    QFETCH(bool, discarded);
    const QString path = m_dir.filePath(started.isEmpty() ? QStringLiteral("three.pdf") : started);
    if (started == QLatin1String("text.pdf")) {
        QFile text(path);
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("plain text, no PDF here\n");
    }
    if (!started.isEmpty())
        DocumentPrefetch::Start(path);
    if (discarded)
        DocumentPrefetch::Discard();
    QVERIFY(!DocumentPrefetch::Take(path));
    // The open answers as it would without the start-up parse.
    CPdfCore core;
    const int code = core.Open(path, QString());
    if (started == QLatin1String("locked.pdf"))
        QCOMPARE(code, 100);
    else if (started == QLatin1String("missing.pdf") || started == QLatin1String("text.pdf"))
        QVERIFY(code != 0);
    else
        QCOMPARE(code, 0);
}

KVTEST_MAIN(CorePrefetchTest)
#include "core_prefetch.moc"
