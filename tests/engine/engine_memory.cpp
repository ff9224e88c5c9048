// Every memory block MuPDF takes for a document comes back once the document is closed, whatever
// was done to it: the engine counts MuPDF's blocks, and a leak inside MuPDF that an edit provokes
// shows as a count that grows with every document.

#include "filefixture.h"
#include "kvtest.h"
#include "pdfdocument.h"
#include "pdffixtures.h"

#include <QTemporaryDir>

#include <functional>

namespace {

using Edit = std::function<bool(PdfDocument&)>;

using FileFixture::Range;

} // namespace

Q_DECLARE_METATYPE(Edit)

class EngineMemoryTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(PDFCORE_Init(nullptr) == 1);
        m_fixture = m_dir.filePath(QStringLiteral("pages.pdf"));
        QVERIFY(PdfFixtures::WriteDocument(m_fixture, 6));
    }

    void closedDocumentGivesBackEveryBlock_data()
    {
        QTest::addColumn<Edit>("edit");
        QTest::newRow("open and close") << Edit([](PdfDocument&) { return true; });
        QTest::newRow("reverse every page")
            << Edit([](PdfDocument& d) { return d.ReversePages(Range(0, 5)); });
        QTest::newRow("reverse some pages")
            << Edit([](PdfDocument& d) { return d.ReversePages(Range(1, 3)); });
        QTest::newRow("move every page to the end")
            << Edit([](PdfDocument& d) { return d.MovePages(Range(0, 5), -1); });
        QTest::newRow("move one page to the front")
            << Edit([](PdfDocument& d) { return d.MovePages(Range(4, 4), 0); });
        QTest::newRow("reverse, undo and redo") << Edit([](PdfDocument& d) {
            return d.ReversePages(Range(0, 5)) && d.Undo() != nullptr && d.Redo() != nullptr;
        });
        QTest::newRow("add and delete pages") << Edit([](PdfDocument& d) {
            return d.AddPages(PDFCORE_PAGE_SIZE{300, 200}, 2, 1) && d.DeletePages(Range(0, 2));
        });
        QTest::newRow("render a page") << Edit([](PdfDocument& d) {
            return d.RenderPageBitmap(0, PDFCORE_BITMAP_RGBA, 1.f, 0, nullptr, 0, nullptr) != nullptr;
        });
    }
    void closedDocumentGivesBackEveryBlock()
    {
        QFETCH(Edit, edit);
        const QByteArray path = m_fixture.toUtf8();
        auto round = [&]() {
            PdfDocument doc(true);
            if (doc.LoadFile(path.constData(), "") != 0 || doc.GetPageCount() != 6)
                return false;
            return edit(doc);
        };
        // The first round fills what MuPDF keeps for the whole process (the thread's context).
        QVERIFY(round());
        const long long before = PDFCORE_LiveEngineAllocations();
        for (int i = 0; i < 3; ++i)
            QVERIFY(round());
        QCOMPARE(PDFCORE_LiveEngineAllocations(), before);
    }

    void countSeesABlockKeptByADocument()
    {
        // The count covers the documents' own contexts: an open document holds blocks.
        const long long before = PDFCORE_LiveEngineAllocations();
        {
            PdfDocument doc(true);
            QCOMPARE(doc.LoadFile(m_fixture.toUtf8().constData(), ""), 0);
            QVERIFY(PDFCORE_LiveEngineAllocations() > before);
        }
        QCOMPARE(PDFCORE_LiveEngineAllocations(), before);
    }

private:
    QTemporaryDir m_dir;
    QString m_fixture;
};

KVTEST_MAIN(EngineMemoryTest)
#include "engine_memory.moc"
