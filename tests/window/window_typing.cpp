// The window's Undo while text is being typed in a comment or a text block: offered as soon as the
// text changed, before the text loses the focus, and it takes the typing back to the saved state.
#include "kvtest.h"
#include "pdffixtures.h"
#include "view/cpdfwidget.h"
#include "windowfixture.h"

#include <commentmodule.h>
#include <cpdfcore.h>
#include <elementmodule.h>
#include <oxapplication.h>
#include <pdfdocument.h>

#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace WindowFixture;

namespace {

// Where the fixture's typewriter comment sits and the line of page text starts (page points, y
// downwards).
constexpr PDFCORE_POINT kCommentAt{300, 300};
constexpr PDFCORE_POINT kTextAt{100, 92};

// Writes a one-page document whose page holds a line of text and a typewriter comment reading
// "ab", saved, so that a window opens it clean with nothing to undo.
bool WriteFixture(const QString& path)
{
    if (!PdfFixtures::WriteDocument(path, 1) || PDFCORE_Init(nullptr) != 1)
        return false;
    PdfDocument doc(true);
    if (doc.LoadFile(path.toUtf8().constData(), "") != 0)
        return false;
    const PDFCORE_OBJECT_ID id = AddTypewriter(doc, kCommentAt);
    if (id.num <= 0)
        return false;
    const int32_t codes[] = {'a', 'b'};
    if (!doc.SetCommentFocus(0, id, PDFCORE_POINT{kCommentAt.x + 2, kCommentAt.y + 2}) ||
        !doc.AddTextLinesInComment(0, id, codes, 2) || !doc.KillCommentFocus(0, id))
        return false;
    return doc.Save(path.toUtf8().constData()) == 0;
}

PDFCORE_OBJECT_ID TypewriterOf(PdfDocument& doc)
{
    for (const PDFCORE_COMMENT_INFO& info : doc.GetCommentInfoList(0))
        if (info.type == PDFCORE_COMMENT_TYPEWRITER)
            return info.id;
    return PDFCORE_OBJECT_ID{0, 0};
}

QList<QRectF> BlockRects(PdfDocument& doc)
{
    QList<QRectF> rects;
    for (const PDFCORE_RECT& r : doc.GetTextBlockRectList(0))
        rects << QRectF(QPointF(r.left, r.top), QPointF(r.right, r.bottom));
    return rects;
}

} // namespace

class TestWindowTyping : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void undoIsOfferedWhileTyping_data();
    void undoIsOfferedWhileTyping();

private:
    QTemporaryDir m_dir;
    QString m_path;
    std::unique_ptr<QWidget> m_parent;
};

void TestWindowTyping::initTestCase()
{
    OxApplication::getInstance()->InitProduct(QStringLiteral("kv"), QStringLiteral("overseas"));
    m_path = m_dir.filePath(QStringLiteral("typing.pdf"));
    QVERIFY(WriteFixture(m_path));
}

void TestWindowTyping::cleanup()
{
    m_parent.reset();
}

void TestWindowTyping::undoIsOfferedWhileTyping_data()
{
    QTest::addColumn<bool>("inComment"); // else in a text block of the page
    QTest::newRow("typewriter comment") << true;
    QTest::newRow("text block") << false;
}

// The typing goes through the engine calls the editors make per keystroke; the change the window
// hears is the text toolbar's bold over the selected text, made inside the same session.
void TestWindowTyping::undoIsOfferedWhileTyping()
{
    QFETCH(bool, inComment);
    m_parent = MakeParent();
    int error = -1;
    MainBox* window = Open(m_parent.get(), m_path, error);
    QVERIFY(window);
    const MainBoxUi& ui = window->UiForTest();
    CPdfCore* core = ui.pdfWidget->GetPdfCore();
    PdfDocument* doc = core->GetDocument();
    QVERIFY(!ui.buttonUndo->isEnabled());
    QVERIFY(!core->IsDirty());
    const PDFCORE_OBJECT_ID comment = TypewriterOf(*doc);
    QVERIFY(comment.num > 0);
    const QList<QRectF> blocks = BlockRects(*doc);

    if (inComment) {
        QCOMPARE(core->GetCommentModule()->SelectComment(1, comment, false), int(PDFCORE_COMMENT_TYPEWRITER));
        QVERIFY(doc->SetCommentFocus(0, comment, PDFCORE_POINT{kCommentAt.x + 2, kCommentAt.y + 2}));
        QVERIFY(doc->AddCharInComment(0, comment, 'x'));
    } else {
        int block = -1;
        QVERIFY(core->GetElementModule()->GetTextBlockAtPos(1, QPointF(kTextAt.x, kTextAt.y), &block));
        PDFCORE_PAGE_ELEMENT text{};
        text.kind = PDFCORE_ELEMENT_TEXT_BLOCK;
        text.index = block;
        core->GetElementModule()->SelectElement(1, text);
        core->GetElementModule()->SetTextBlockFocus(QPointF(kTextAt.x, kTextAt.y));
        QVERIFY(doc->AddCharInTextBlock(0, 'x'));
    }
    window->OnMainMenuTrigger(QStringLiteral("select_all"));
    QTRY_VERIFY(inComment ? !doc->GetCommentSelectionLineRects(0).empty()
                          : doc->GetTextBlockSelectionLineCount(0) > 0);
    ui.pdfWidget->SlotTypewriterBoldChanged(true);

    // Still typing: the window offers Undo and shows the change.
    QTRY_VERIFY(ui.buttonUndo->isEnabled());
    QVERIFY(ui.buttonSave->isEnabled());
    QVERIFY(core->IsDirty());

    QSignalSpy changed(window, &MainBox::SignalDocumentChanged);
    window->OnMainMenuTrigger(QStringLiteral("undo"));
    QTRY_VERIFY(!changed.isEmpty() && !changed.last().at(0).toBool());
    QVERIFY(!core->IsDirty());
    QVERIFY(!ui.buttonUndo->isEnabled());
    QVERIFY(!ui.buttonSave->isEnabled());
    QCOMPARE(doc->GetCommentContents(0, comment), std::string("ab"));
    QCOMPARE(BlockRects(*doc), blocks);
}

KVTEST_MAIN_APP(TestWindowTyping, OxApplication)
#include "window_typing.moc"
