// The heap's room in huge memory pages: what the program's start asks for, the memory threads
// allocate afterwards, the room a thread that draws on past it gets more of, and pages drawn into
// heap memory used again by other bitmaps before.
// A suite of its own: the room changes the C library's settings for the whole process.

#include "bitmapimage.h"
#include "documentprefetch.h"
#include "kvtest.h"
#include "pdfdocument.h"
#include "pdfcore_heap.h"
#include "pdffixtures.h"
#include "pdfhandles.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

namespace {

constexpr int kRoomBytes = 48 << 20;

// What /proc/self/smaps says of a mapping: its span, its flags and its resident kilobytes.
struct Mapping
{
    bool found = false;
    uintptr_t start = 0;
    uintptr_t end = 0;
    QList<QByteArray> flags;
    qint64 residentKb = 0;
};

std::vector<Mapping> Mappings()
{
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    std::vector<Mapping> mappings;
    if (!smaps.open(QIODevice::ReadOnly))
        return mappings;
    for (const QByteArray& line : smaps.readAll().split('\n')) {
        const int dash = line.indexOf('-');
        const int space = line.indexOf(' ');
        // A mapping's first line begins with its address in lower-case hexadecimal; the lines
        // of its fields, with their capitalised names.
        const char c = line.isEmpty() ? 0 : line[0];
        const bool first = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
        if (first && dash > 0 && space > dash) {
            // "start-end perms offset device inode path"
            Mapping mapping;
            mapping.found = true;
            mapping.start = line.left(dash).toULongLong(nullptr, 16);
            mapping.end = line.mid(dash + 1, space - dash - 1).toULongLong(nullptr, 16);
            mappings.push_back(mapping);
        } else if (!mappings.empty() && line.startsWith("Rss:")) {
            mappings.back().residentKb = line.mid(4).trimmed().split(' ').value(0).toLongLong();
        } else if (!mappings.empty() && line.startsWith("VmFlags:")) {
            mappings.back().flags = line.mid(8).simplified().split(' ');
        }
    }
    return mappings;
}

Mapping MappingOf(const void* address, const std::vector<Mapping>& mappings = Mappings())
{
    const auto at = reinterpret_cast<uintptr_t>(address);
    for (const Mapping& mapping : mappings)
        if (at >= mapping.start && at < mapping.end)
            return mapping;
    return Mapping();
}

bool InHugePageMemory(const void* address)
{
    return MappingOf(address).flags.contains("hg");
}

// How many of the blocks lie in memory advised for huge pages, from one read of the mappings.
int BlocksInHugePageMemory(const std::vector<void*>& blocks)
{
    const std::vector<Mapping> mappings = Mappings();
    return int(std::count_if(blocks.begin(), blocks.end(), [&](const void* block) {
        return MappingOf(block, mappings).flags.contains("hg");
    }));
}

} // namespace

class EngineHeapMemoryTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_file;

private slots:
    void initTestCase()
    {
        if (!pdfcore::HeapIsTheCLibrarys())
            QSKIP("a sanitizer's allocator takes the C library's place: there is no heap room to test");
        PDFCORE_INIT_INFO init{};
        QCOMPARE(PDFCORE_Init(&init), 1);
        m_file = m_dir.filePath(QStringLiteral("comment.pdf"));
        PdfFixtures::Spec layout;
        layout.pageSize = QSizeF(400, 600);
        layout.pageLines = {{"The quick brown fox", "jumps over the lazy dog"}};
        layout.redSquareComment = true;
        QVERIFY(PdfFixtures::WriteDocument(m_file, layout));
    }

    // Runs first: sizes out of range leave the thread's room to be asked for; the room is made
    // once, in huge-page memory, and only what is written of it becomes resident.
    void roomIsMadeOnceInHugePageMemory()
    {
        for (const int bytes : {-1, 0, 1 << 20, (4 << 20) - 1, kRoomBytes + 1, 256 << 20})
            QVERIFY2(PDFCORE_PrepareHeapMemory(bytes) == 0, qPrintable(QString::number(bytes)));
        const int advised = PDFCORE_PrepareHeapMemory(kRoomBytes);
        // The whole 2 MB stretches of its blocks: all but at most one at either end of each.
        QVERIFY2(advised >= kRoomBytes - (8 << 20) && advised <= kRoomBytes,
                 qPrintable(QString::number(advised)));
        QCOMPARE(PDFCORE_PrepareHeapMemory(kRoomBytes), 0);

        void* block = std::malloc(1 << 20);
        QVERIFY(block);
        const Mapping mapping = MappingOf(block);
        QVERIFY(mapping.found);
        QVERIFY2(mapping.flags.contains("hg"), mapping.flags.join(' ').constData());
        QVERIFY2(mapping.residentKb < kRoomBytes / 1024, qPrintable(QString::number(mapping.residentKb)));
        std::free(block);
    }

    // The room is advised only in blocks carved from a heap: one the C library mapped on its own (above
    // the threshold the room sets, 32 MB, and larger than the free room, which serves any block that
    // fits) goes back to the system when freed. Told apart from the block itself, on this thread's heap
    // and on another's.
    void blocksMappedOnTheirOwnAreToldApart_data()
    {
        QTest::addColumn<int>("megabytes");
        QTest::addColumn<bool>("mapped");
        QTest::newRow("a small block") << 0 << false;
        QTest::newRow("a room-sized block, from the heap") << 24 << false;
        QTest::newRow("a block above the threshold and the room") << 96 << true;
    }
    void blocksMappedOnTheirOwnAreToldApart()
    {
        QFETCH(int, megabytes);
        QFETCH(bool, mapped);
        const size_t bytes = megabytes ? size_t(megabytes) << 20 : 1024;
        const auto check = [bytes] {
            void* block = std::calloc(1, bytes); // zeroed: the compiler warns of a fresh block read unwritten
            const int answer = block ? int(pdfcore::IsMappedOnItsOwn(block)) : -1;
            std::free(block);
            return answer;
        };
        QCOMPARE(check(), int(mapped));
        std::atomic<int> onThread{-1};
        std::thread thread([&] { onThread = check(); });
        thread.join();
        QCOMPARE(onThread.load(), int(mapped));
    }

    // A thread's first call into the engine gives its heap the same room, as does a worker's asking
    // for it before its first engine call. A thread that draws pages, or asked, allocates into it
    // from there; one that opens a document or reads a page's text allocates little, and stays in
    // ordinary memory pages up to its heap's first 2 MB boundary: each page it writes is one page
    // made resident, where a huge page would be 2 MB cleared for it. The program's start-up document
    // is read ahead on a thread that makes the engine's contexts and reads the whole cross-reference
    // table, megabytes: it takes the room as a drawing thread does, and the document it hands over
    // was made there. The rows that allocate little come first, and the read ahead before any
    // drawing thread ended: a heap a drawing thread left has its first stretch skipped for good.
    void threadsGetTheRoom_data()
    {
        QTest::addColumn<QString>("work");
        QTest::addColumn<bool>("inRoom");
        QTest::newRow("first engine call: a document opened") << "open" << false;
        QTest::newRow("first engine call: a page's text read") << "text" << false;
        QTest::newRow("the start-up document read ahead") << "read ahead" << true;
        QTest::newRow("first engine call: a page drawn") << "draw" << true;
        QTest::newRow("asked for before any engine call") << "ask" << true;
    }
    void threadsGetTheRoom()
    {
        QFETCH(QString, work);
        QFETCH(bool, inRoom);
        QVERIFY(PDFCORE_PrepareHeapMemory(kRoomBytes) == 0); // made on this thread already
        // The page drawn is read here; the thread only draws it, as the view's renderer does.
        PdfDocument opened(true);
        QCOMPARE(opened.LoadFile(m_file.toUtf8().constData(), ""), 0);
        std::atomic<int> bitmapInRoom{-1};
        std::atomic<int> blockInRoom{-1};
        std::thread thread([&] {
            if (work == QLatin1String("draw")) {
                const PdfBitmapPtr bitmap = opened.RenderPageBitmap(0, 4, 2.f, 0, nullptr, 0, nullptr);
                bitmapInRoom = bitmap && InHugePageMemory(PDFCORE_GetBitmapData(bitmap.get())) ? 1 : 0;
            } else if (work == QLatin1String("ask")) {
                PDFCORE_PrepareThreadMemory();
            } else if (work == QLatin1String("read ahead")) {
                // This thread allocates first, so the reading thread's heap is not one a row before
                // left behind.
                DocumentPrefetch::Start(m_file);
                const std::unique_ptr<PdfDocument> ahead = DocumentPrefetch::Take(m_file);
                blockInRoom = ahead && ahead->GetPageCount() > 0 && InHugePageMemory(ahead.get()) ? 1 : 0;
                return;
            } else {
                PdfDocument doc(true);
                if (doc.LoadFile(m_file.toUtf8().constData(), "") != 0 ||
                    (work == QLatin1String("text") && !doc.CreatePageText(0)))
                    return;
            }
            constexpr size_t kBytes = 256 << 10;
            auto* block = static_cast<char*>(std::malloc(kBytes));
            if (!block)
                return;
            std::memset(block, 1, kBytes);
            const int ends = int(InHugePageMemory(block)) + int(InHugePageMemory(block + kBytes - 1));
            blockInRoom = ends == 2 ? 1 : ends == 0 ? 0 : 2; // 2: it straddles the room's start
            std::free(block);
        });
        thread.join();
        QCOMPARE(blockInRoom.load(), inRoom ? 1 : 0);
        if (work == QLatin1String("draw"))
            QCOMPARE(bitmapInRoom.load(), 1);
    }

    // Bitmaps of page size now come from the heaps and take memory other bitmaps had, blackened
    // here before they go: every render shows the page alone, on threads drawing side by side.
    void pagesDrawnIntoUsedHeapMemoryShowOnlyThePage()
    {
        const float scales[] = {1.5f, 2.f, 2.5f};
        std::vector<QImage> expected;
        {
            PdfDocument doc(true);
            QCOMPARE(doc.LoadFile(m_file.toUtf8().constData(), ""), 0);
            for (const float scale : scales) {
                expected.push_back(TakeBitmapImage(doc.RenderPageBitmap(0, 4, scale, 0, nullptr, 0, nullptr),
                                                   QImage::Format_RGBX8888)
                                       .copy());
                QVERIFY(!expected.back().isNull());
                QCOMPARE(QColor(expected.back().pixel(2, 2)), QColor(Qt::white));
            }
        }
        std::atomic<int> wrong{0};
        std::atomic<int> drawn{0};
        auto draw = [&](int offset) {
            PdfDocument doc(true);
            if (doc.LoadFile(m_file.toUtf8().constData(), "") != 0)
                return;
            for (int round = 0; round < 12; ++round) {
                const int which = (round + offset) % 3;
                QImage image =
                    TakeBitmapImage(doc.RenderPageBitmap(0, 4, scales[which], 0, nullptr, 0, nullptr),
                                    QImage::Format_RGBX8888);
                if (image.isNull())
                    continue;
                ++drawn;
                if (image != expected[size_t(which)])
                    ++wrong;
                // The bitmap's own memory (the image does not copy it), blackened before it goes.
                std::memset(image.bits(), 0, size_t(image.sizeInBytes()));
            }
        };
        std::thread other(draw, 1);
        draw(0);
        other.join();
        QCOMPARE(drawn.load(), 24);
        QCOMPARE(wrong.load(), 0);
    }

    // A thread that goes on drawing while its heap grows past the room (as MuPDF's store fills on a
    // long document) gets more room in huge-page memory between its pages: most of what it writes
    // afterwards lies there, where without it none would.
    void threadThatDrawsOnPastItsRoomGetsMore()
    {
        constexpr int kBlockBytes = 256 << 10;
        std::atomic<int> laterBlocks{0};
        std::atomic<int> laterInHugePages{-1};
        std::atomic<bool> roomFilled{false};
        // Read here: the thread's first engine call draws, and its room starts at its first block.
        PdfDocument doc(true);
        QCOMPARE(doc.LoadFile(m_file.toUtf8().constData(), ""), 0);
        std::thread thread([&] {
            doc.RenderPageBitmap(0, 4, 0.25f, 0, nullptr, 0, nullptr); // the thread's room
            std::vector<void*> blocks;
            const auto write = [&] {
                void* block = std::malloc(kBlockBytes);
                if (block) {
                    std::memset(block, 1, kBlockBytes);
                    blocks.push_back(block);
                }
                return block;
            };
            // The room is full once a block written lies outside it (it is 48 MB: a bound of 96).
            for (int i = 0; i < (96 << 20) / kBlockBytes && !roomFilled; ++i) {
                const void* block = write();
                roomFilled = block && !InHugePageMemory(block);
            }
            // 96 MB more, 2 MB between pages.
            const size_t before = blocks.size();
            for (int page = 0; page < 48; ++page) {
                doc.RenderPageBitmap(0, 4, 0.25f, 0, nullptr, 0, nullptr);
                for (int i = 0; i < (2 << 20) / kBlockBytes; ++i)
                    write();
            }
            const std::vector<void*> later(blocks.begin() + long(before), blocks.end());
            laterBlocks = int(later.size());
            laterInHugePages = BlocksInHugePageMemory(later);
            for (void* block : blocks)
                std::free(block);
        });
        thread.join();
        QVERIFY(roomFilled);
        QCOMPARE(laterBlocks.load(), 384);
        QVERIFY2(laterInHugePages > laterBlocks / 2,
                 qPrintable(QStringLiteral("%1 of %2").arg(laterInHugePages).arg(laterBlocks)));
    }
};

KVTEST_MAIN(EngineHeapMemoryTest)
#include "engine_heapmemory.moc"
