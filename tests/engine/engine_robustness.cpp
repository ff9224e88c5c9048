// Damaged input: truncated, bit-flipped and empty files and a folder either fail to load with a
// code or load and render what they can; none takes the process down.

#include "kvtest.h"
#include "pdfdocument.h"
#include "pdffixtures.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

namespace {

// Loads the file and, when that works, renders and reads every page. Answers the load code.
int Exercise(const QString& path)
{
    PdfDocument doc(true);
    const int code = doc.LoadFile(path.toUtf8().constData(), "");
    if (code != 0)
        return code;
    for (int p = 0; p < doc.GetPageCount(); ++p) {
        doc.RenderPageBitmap(p, 4, 0.3f, 90, nullptr, 0, nullptr);
        doc.CreatePageText(p);
        PDFCORE_PAGE_ELEMENT element{};
        doc.GetPageElementAtPos(p, PDFCORE_POINT{350, 350}, &element);
        doc.IsScannedPage(p, 0.8f);
    }
    return code;
}

} // namespace

class EngineRobustnessTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QByteArray m_bytes;

    QString Write(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return QString();
        return path;
    }

private slots:
    void initTestCase()
    {
        PDFCORE_INIT_INFO init{};
        QCOMPARE(PDFCORE_Init(&init), 1);
        PdfFixtures::Spec spec;
        spec.pageCount = 3;
        spec.redSquareComment = true;
        spec.emojiLine = true;
        spec.title = QStringLiteral("Damaged");
        m_bytes = PdfFixtures::DocumentBytes(spec);
    }

    void emptyFileAndFolderFailWithACode()
    {
        QCOMPARE(Exercise(Write("empty.pdf", QByteArray())), int(PDFCORE_ERROR_NOT_PDF));
        QCOMPARE(Exercise(m_dir.path()), int(PDFCORE_ERROR_FILE));
        QCOMPARE(Exercise(m_dir.filePath("absent.pdf")), int(PDFCORE_ERROR_FILE));
        QCOMPARE(Exercise(Write("header.pdf", "%PDF-1.7\n")), int(PDFCORE_ERROR_FORMAT));
    }

    void truncatedFilesFailOrLoad()
    {
        int failed = 0;
        for (int i = 1; i < 40; ++i) {
            const int length = m_bytes.size() * i / 40;
            const QString path = Write(QStringLiteral("cut%1.pdf").arg(i), m_bytes.left(length));
            QVERIFY(!path.isEmpty());
            const int code = Exercise(path);
            QVERIFY2(code == 0 || code == 1 || code == PDFCORE_ERROR_FORMAT,
                     qPrintable(QString::number(code)));
            failed += code != 0;
        }
        QVERIFY(failed > 0); // the first cuts hold no page at all
    }

    void bitFlippedFilesFailOrLoad()
    {
        QRandomGenerator random(20240131); // the same damage on every run
        for (int i = 0; i < 150; ++i) {
            QByteArray damaged = m_bytes;
            const int flips = 1 + int(random.bounded(8));
            for (int f = 0; f < flips; ++f) {
                const int at = int(random.bounded(damaged.size()));
                damaged[at] = char(damaged[at] ^ (1 << random.bounded(8)));
            }
            const QString path = Write(QStringLiteral("flip%1.pdf").arg(i), damaged);
            const int code = Exercise(path);
            // A flip inside "%PDF-" leaves a file without a header: no PDF any more.
            QVERIFY2(code == 0 || code == 1 || code == PDFCORE_ERROR_FORMAT ||
                         (code == PDFCORE_ERROR_NOT_PDF && !damaged.left(1024).contains("%PDF-")),
                     qPrintable(QString::number(code)));
        }
    }

    void garbageAfterAValidHeaderFails()
    {
        QByteArray garbage = "%PDF-1.4\n";
        QRandomGenerator random(7);
        for (int i = 0; i < 4096; ++i)
            garbage += char(random.bounded(256));
        const int code = Exercise(Write("garbage.pdf", garbage));
        QVERIFY(code != 0);
    }
};

KVTEST_MAIN(EngineRobustnessTest)
#include "engine_robustness.moc"
