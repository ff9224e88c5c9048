// The heap's room in huge memory pages: what the program's start asks for, the memory threads
// allocate afterwards, and pages drawn into heap memory used again by other bitmaps before.
// A suite of its own: the room changes the C library's settings for the whole process.

#include "bitmapimage.h"
#include "kvtest.h"
#include "pdfdocument.h"
#include "pdffixtures.h"
#include "pdfhandles.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

namespace {

constexpr int kRoomBytes = 48 << 20;

// What /proc/self/smaps says of the mapping that holds address: its flags and resident kilobytes.
struct Mapping
{
    bool found = false;
    QList<QByteArray> flags;
    qint64 residentKb = 0;
};

Mapping MappingOf(const void* address)
{
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    Mapping mapping;
    if (!smaps.open(QIODevice::ReadOnly))
        return mapping;
    const auto at = reinterpret_cast<uintptr_t>(address);
    bool inside = false;
    for (const QByteArray& line : smaps.readAll().split('\n')) {
        const int dash = line.indexOf('-');
        const int space = line.indexOf(' ');
        // A mapping's first line begins with its address in lower-case hexadecimal; the lines
        // of its fields, with their capitalised names.
        const char c = line.isEmpty() ? 0 : line[0];
        const bool first = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
        if (first && dash > 0 && space > dash) {
            // "start-end perms offset device inode path"
            const uintptr_t start = line.left(dash).toULongLong(nullptr, 16);
            const uintptr_t end = line.mid(dash + 1, space - dash - 1).toULongLong(nullptr, 16);
            if (inside)
                break;
            inside = at >= start && at < end;
            mapping.found = mapping.found || inside;
        } else if (inside && line.startsWith("Rss:")) {
            mapping.residentKb = line.mid(4).trimmed().split(' ').value(0).toLongLong();
        } else if (inside && line.startsWith("VmFlags:")) {
            mapping.flags = line.mid(8).simplified().split(' ');
        }
    }
    return mapping;
}

bool InHugePageMemory(const void* address)
{
    return MappingOf(address).flags.contains("hg");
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

    // A thread's first call into the engine gives its heap the same room, as does a worker's
    // asking for it before its first engine call; what it allocates afterwards lies there.
    void threadsGetTheRoom_data()
    {
        QTest::addColumn<bool>("render");
        QTest::newRow("first engine call: a page drawn") << true;
        QTest::newRow("asked for before any engine call") << false;
    }
    void threadsGetTheRoom()
    {
        QFETCH(bool, render);
        QVERIFY(PDFCORE_PrepareHeapMemory(kRoomBytes) == 0); // made on this thread already
        std::atomic<int> bitmapInRoom{-1};
        std::atomic<bool> blockInRoom{false};
        std::thread thread([&] {
            if (render) {
                PdfDocument doc(true);
                if (doc.LoadFile(m_file.toUtf8().constData(), "") != 0)
                    return;
                const PdfBitmapPtr bitmap = doc.RenderPageBitmap(0, 4, 2.f, 0, nullptr, 0, nullptr);
                bitmapInRoom = bitmap && InHugePageMemory(PDFCORE_GetBitmapData(bitmap.get())) ? 1 : 0;
            } else {
                PDFCORE_PrepareThreadMemory();
            }
            void* block = std::malloc(256 << 10);
            blockInRoom = block && InHugePageMemory(block);
            std::free(block);
        });
        thread.join();
        QVERIFY(blockInRoom);
        if (render)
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
};

KVTEST_MAIN(EngineHeapMemoryTest)
#include "engine_heapmemory.moc"
