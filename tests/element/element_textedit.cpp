// Editing a text block where it stands, on a view shown offscreen with the real engine: a click into
// the text gives the block's frame a caret; what the text item reports (typed and pasted text, Enter,
// Backspace and Delete, arrows, presses and double clicks) changes the block's text as the page then
// shows it; a press into another block edits that block; a new block left empty is gone when its
// editing ends.
#include "cpdfcore.h"
#include "cpdfwidget.h"
#include "elementfixture.h"
#include "elementmodule.h"
#include "graphicstexteditem.h"
#include "imageview.h"
#include "kvtest.h"
#include "pdffixtures.h"
#include "textpropertypanel.h"
#include "texttocodes.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFontComboBox>
#include <QGuiApplication>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

// Page points inside the two blocks of the test page (A4).
const QPointF kFirstStart(72.3, 138); // before the F of "First block text"
const QPointF kFirstWord(115, 138);   // inside "block"
const QPointF kSecondWord(90, 438);   // inside "Second"

// An A4 page drawn by the content in Helvetica (/F1).
bool WriteHelveticaA4(const QString& path, const QByteArray& content)
{
    QList<QByteArray> objects;
    objects << "<< /Type /Catalog /Pages 2 0 R >>"
            << "<< /Type /Pages /Kids [3 0 R] /Count 1 >>"
            << "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 4 0 R /Resources << /Font << "
               "/F1 5 0 R >> >> >>"
            << "<< /Length " + QByteArray::number(content.size()) + " >>\nstream\n" + content + "\nendstream"
            << "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>";
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(PdfFixtures::AssemblePdf(objects)) > 0;
}

bool WriteTwoBlocks(const QString& path)
{
    return WriteHelveticaA4(path, "BT /F1 14 Tf 72 700 Td (First block text) Tj ET\n"
                                  "BT /F1 14 Tf 72 400 Td (Second words here) Tj ET\n");
}

// A line of Helvetica 14 with small print close under it (a block of its own): a line the first
// block gains lands on the small print. Both stand at the page's foot, under a heading at its top,
// so the small print has no room to move down.
bool WriteCrowdedBlocks(const QString& path)
{
    return WriteHelveticaA4(path, "BT /F1 14 Tf 72 800 Td (A heading) Tj ET\n"
                                  "BT /F1 14 Tf 72 60 Td (First block text) Tj ET\n"
                                  "BT /F1 8 Tf 72 42 Td (Small print set close under it) Tj ET\n");
}

// A line drawn by a form object of the page: "Form text" at (72, 700).
bool WriteFormText(const QString& path)
{
    const QByteArray content = "q 1 0 0 1 72 700 cm /Fm1 Do Q\n";
    const QByteArray form = "BT /F1 14 Tf 0 0 Td (Form text) Tj ET";
    QList<QByteArray> objects;
    objects
        << "<< /Type /Catalog /Pages 2 0 R >>"
        << "<< /Type /Pages /Kids [3 0 R] /Count 1 >>"
        << "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 4 0 R /Resources << /XObject << "
           "/Fm1 6 0 R >> >> >>"
        << "<< /Length " + QByteArray::number(content.size()) + " >>\nstream\n" + content + "\nendstream"
        << "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>"
        << "<< /Type /XObject /Subtype /Form /BBox [0 -10 200 30] /Resources << /Font << /F1 5 0 R >> >> "
           "/Length " +
               QByteArray::number(form.size()) + " >>\nstream\n" + form + "\nendstream";
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(PdfFixtures::AssemblePdf(objects)) > 0;
}

// Three pages; on the first one block of three lines of Courier 12 (7.2 points a character), 16
// points apart: "alpha beta gamma", "delta epsilon", "zeta eta theta".
bool WriteCodeLines(const QString& path)
{
    const QByteArray content = "BT /F1 12 Tf 72 700 Td (alpha beta gamma) Tj ET\n"
                               "BT /F1 12 Tf 72 684 Td (delta epsilon) Tj ET\n"
                               "BT /F1 12 Tf 72 668 Td (zeta eta theta) Tj ET\n";
    QList<QByteArray> objects;
    objects << "<< /Type /Catalog /Pages 2 0 R >>"
            << "<< /Type /Pages /Kids [3 0 R 6 0 R 7 0 R] /Count 3 /MediaBox [0 0 612 792] >>"
            << "<< /Type /Page /Parent 2 0 R /Contents 4 0 R /Resources << /Font << /F1 5 0 R >> >> >>"
            << "<< /Length " + QByteArray::number(content.size()) + " >>\nstream\n" + content + "\nendstream"
            << "<< /Type /Font /Subtype /Type1 /BaseFont /Courier /Encoding /WinAnsiEncoding >>"
            << "<< /Type /Page /Parent 2 0 R >>"
            << "<< /Type /Page /Parent 2 0 R >>";
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(PdfFixtures::AssemblePdf(objects)) > 0;
}

// The page's text, line by line, spaces left out.
QStringList PageLines(PdfDocument& doc)
{
    QStringList lines;
    PdfPageTextPtr text = doc.CreatePageText(0);
    for (int line = 0; text && line < PDFCORE_GetPageTextLineCount(text.get()); ++line) {
        QString s;
        for (int i = 0; i < PDFCORE_GetPageTextLineGlyphCount(text.get(), line); ++i) {
            PDFCORE_TEXT_GLYPH g{};
            if (PDFCORE_GetPageTextGlyph(text.get(), line, i, &g))
                for (int c : g.codes)
                    if (c > 32)
                        s += QString::fromUcs4(reinterpret_cast<const char32_t*>(&c), 1);
        }
        lines << s;
    }
    return lines;
}

QString Ucs4(char32_t c)
{
    return QString::fromUcs4(&c, 1);
}

} // namespace

class TestElementTextEdit : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    int m_files = 0;
    std::unique_ptr<ElementView> m_view;

    // A view of a fresh two-block page with the first block clicked at the point.
    Graphics::GraphicsTextEditItem* EditFirstBlock(const QPointF& at)
    {
        const QString path = m_dir.filePath(QStringLiteral("blocks%1.pdf").arg(++m_files));
        if (!WriteTwoBlocks(path))
            return nullptr;
        m_view = std::make_unique<ElementView>();
        if (!m_view->Open(path))
            return nullptr;
        m_view->Click(m_view->PageToViewport(at));
        return dynamic_cast<Graphics::GraphicsTextEditItem*>(m_view->Elements().GetItem());
    }

    // Scene point of a page point of page 1.
    QPointF Scene(const QPointF& page) { return m_view->PageToScene(QRectF(page, QSizeF(0, 0))).first(); }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void cleanup() { m_view.reset(); }

    void textToCodes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QVector<int>>("codes");
        QTest::newRow("letter") << QStringLiteral("a") << QVector<int>{97};
        QTest::newRow("CR LF is one break") << QStringLiteral("ab\r\nc") << QVector<int>{97, 98, 10, 99};
        QTest::newRow("lone CR and LF") << QStringLiteral("a\rb\nc") << QVector<int>{97, 10, 98, 10, 99};
        QTest::newRow("two breaks") << QStringLiteral("\r\n\r\n") << QVector<int>{10, 10};
        QTest::newRow("letters") << QStringLiteral("H\u00E9\u20AC") << QVector<int>{0x48, 0xE9, 0x20AC};
        QTest::newRow("LF CR is two breaks") << QStringLiteral("a\n\rb") << QVector<int>{97, 10, 10, 98};
        // A character beyond the basic plane is one code point; a half of a pair split over two
        // inputs goes as it is (the engine joins the halves).
        QTest::newRow("beyond the basic plane") << Ucs4(U'\U0001F600') << QVector<int>{0x1F600};
        QTest::newRow("high half alone") << QString(QChar(0xD83D)) << QVector<int>{0xD83D};
        QTest::newRow("low half alone") << QString(QChar(0xDE00)) << QVector<int>{0xDE00};
        QTest::newRow("empty") << QString() << QVector<int>{};
    }
    void textToCodes()
    {
        QFETCH(QString, text);
        QFETCH(QVector<int>, codes);
        QCOMPARE(TextToCodes(text), codes);
    }

    void clickShowsCaret()
    {
        Graphics::GraphicsTextEditItem* item = EditFirstBlock(kFirstWord);
        QVERIFY(item);
        QCOMPARE(m_view->Elements().GetSelectedElementKind(), int(PDFCORE_ELEMENT_TEXT_BLOCK));
        // The caret stands inside the frame, a line about as tall as the text.
        const QLineF caret = item->cursorLine();
        QVERIFY(!caret.isNull());
        QVERIFY(item->rect().contains(caret.p1()) && item->rect().contains(caret.p2()));
        QVERIFY(caret.length() > 5);
        QVERIFY(m_view->Elements().GetOverlay()->isVisible());
    }

    void typing_data()
    {
        QTest::addColumn<QString>("signal");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("a letter") << "text" << QStringLiteral("a") << QStringList{"aFirstblocktext"};
        QTest::newRow("pasted CR LF")
            << "text" << QStringLiteral("ab\r\nc") << QStringList{"ab", "cFirstblocktext"};
        QTest::newRow("Enter") << "return" << QString() << QStringList{"", "Firstblocktext"};
        QTest::newRow("beyond the basic plane")
            << "text" << Ucs4(U'\U0001F600') << QStringList{Ucs4(U'\U0001F600') + "Firstblocktext"};
        QTest::newRow("clipboard paste")
            << "paste" << QStringLiteral("x\r\ny") << QStringList{"x", "yFirstblocktext"};
    }
    void typing()
    {
        QFETCH(QString, signal);
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        Graphics::GraphicsTextEditItem* item = EditFirstBlock(kFirstStart);
        QVERIFY(item);
        QSignalSpy changed(&m_view->Elements(), &ElementModule::SignalElementChanged);
        if (signal == QLatin1String("text")) {
            emit item->onAddText(text);
        } else if (signal == QLatin1String("return")) {
            emit item->onAddReturnChar();
        } else {
            QGuiApplication::clipboard()->setText(text);
            emit item->onPressShortcut(QStringLiteral("paste"));
        }
        QCOMPARE(changed.count(), 1);
        QStringList shown = PageLines(m_view->Document());
        shown.removeAll(QStringLiteral("Secondwordshere"));
        if (lines.first().isEmpty())
            lines.removeFirst(); // an empty line shows no text
        QCOMPARE(shown, lines);
        // The item follows the engine: editable, its caret after the typed text.
        QVERIFY(item->isItemEditable());
        QVERIFY(item->cursorLine().p1().x() > Scene(kFirstStart).x() || signal == QLatin1String("return"));
    }

    // A character no installed font has (one of a private-use plane) is left out of the typing and
    // named to the user; the letters typed with it are typed, and typing that needs no refusal says
    // nothing.
    void refusedCharactersAreNamed()
    {
        Graphics::GraphicsTextEditItem* item = EditFirstBlock(kFirstStart);
        QVERIFY(item);
        QSignalSpy refused(&m_view->Elements(), &ElementModule::SignalTextEditRefused);
        QSignalSpy notices(&m_view->Elements(), &ElementModule::SignalTextNotice);
        const QString none = Ucs4(U'\U000F0123');
        emit item->onAddText(QStringLiteral("ab") + none);
        QCOMPARE(refused.count(), 1);
        QVERIFY2(refused.first().first().toString().contains(none),
                 qPrintable(refused.first().first().toString()));
        QCOMPARE(notices.count(), 1); // shown under the block
        QCOMPARE(notices.first().at(2).toString(), refused.first().first().toString());
        emit item->onAddText(none);
        QCOMPARE(refused.count(), 2);
        emit item->onAddText(QStringLiteral("c"));
        QCOMPARE(refused.count(), 2);
        QStringList shown = PageLines(m_view->Document());
        shown.removeAll(QStringLiteral("Secondwordshere"));
        QCOMPARE(shown, QStringList{QStringLiteral("abcFirstblocktext")});
    }

    void deleting_data()
    {
        QTest::addColumn<bool>("hasSelection");
        QTest::addColumn<bool>("backspace");
        QTest::addColumn<QString>("line");
        // "block" selected by a double click, then the caret one step right of it (after the space).
        QTest::newRow("selection, Backspace") << true << true << QStringLiteral("Firsttext");
        QTest::newRow("selection, Delete") << true << false << QStringLiteral("Firsttext");
        QTest::newRow("Backspace") << false << true << QStringLiteral("Firstblocktext");
        QTest::newRow("Delete") << false << false << QStringLiteral("Firstblockext");
    }
    void deleting()
    {
        QFETCH(bool, hasSelection);
        QFETCH(bool, backspace);
        QFETCH(QString, line);
        Graphics::GraphicsTextEditItem* item = EditFirstBlock(kFirstWord);
        QVERIFY(item);
        emit item->cursorInnerDoubleClick(Scene(kFirstWord));
        QVERIFY(item->hasCursorSelection());
        if (!hasSelection) {
            emit item->onPressDirection(Qt::Key_Right);
            QVERIFY(!item->hasCursorSelection());
        }
        emit item->onPressBackspace(hasSelection, backspace);
        QStringList shown = PageLines(m_view->Document());
        shown.removeAll(QStringLiteral("Secondwordshere"));
        QCOMPARE(shown, QStringList{line});
    }

    void arrowsMoveTheCaret()
    {
        Graphics::GraphicsTextEditItem* item = EditFirstBlock(kFirstStart);
        QVERIFY(item);
        const qreal start = item->cursorLine().p1().x();
        emit item->onPressDirection(Qt::Key_Right);
        const qreal right = item->cursorLine().p1().x();
        QVERIFY(right > start + 3);
        emit item->onPressDirection(Qt::Key_Left);
        QVERIFY(qAbs(item->cursorLine().p1().x() - start) < 0.5);
    }

    // Caret keys pressed on the keyboard while a block of three lines is edited, the caret in the
    // middle line after "delta ep"; then "X" typed. Each key moves the engine's caret (or selects,
    // with Shift) as in any text editor, and none of them scrolls the view.
    void keysMoveTheCaret_data()
    {
        QTest::addColumn<QVector<int>>("keys"); // Qt key combinations
        QTest::addColumn<QStringList>("lines");
        const int shift = Qt::ShiftModifier, ctrl = Qt::ControlModifier;
        const QString first = QStringLiteral("alphabetagamma"), last = QStringLiteral("zetaetatheta");
        QTest::newRow("none") << QVector<int>{} << QStringList{first, "deltaepXsilon", last};
        QTest::newRow("Left") << QVector<int>{Qt::Key_Left} << QStringList{first, "deltaeXpsilon", last};
        QTest::newRow("Right") << QVector<int>{Qt::Key_Right} << QStringList{first, "deltaepsXilon", last};
        // (the first line is the block's widest: code, a letter more makes it longer, not two lines)
        QTest::newRow("Up") << QVector<int>{Qt::Key_Up}
                            << QStringList{"alphabeXtagamma", "deltaepsilon", last};
        QTest::newRow("Down") << QVector<int>{Qt::Key_Down}
                              << QStringList{first, "deltaepsilon", "zetaetaXtheta"};
        QTest::newRow("Up, Down") << QVector<int>{Qt::Key_Up, Qt::Key_Down}
                                  << QStringList{first, "deltaepXsilon", last};
        QTest::newRow("Home") << QVector<int>{Qt::Key_Home} << QStringList{first, "Xdeltaepsilon", last};
        QTest::newRow("End") << QVector<int>{Qt::Key_End} << QStringList{first, "deltaepsilonX", last};
        QTest::newRow("Ctrl+Left") << QVector<int>{Qt::Key_Left | ctrl}
                                   << QStringList{first, "deltaXepsilon", last};
        QTest::newRow("Ctrl+Left twice") << QVector<int>{Qt::Key_Left | ctrl, Qt::Key_Left | ctrl}
                                         << QStringList{first, "Xdeltaepsilon", last};
        QTest::newRow("Ctrl+Right") << QVector<int>{Qt::Key_Right | ctrl}
                                    << QStringList{first, "deltaepsilon", "Xzetaetatheta"};
        QTest::newRow("Ctrl+Home") << QVector<int>{Qt::Key_Home | ctrl}
                                   << QStringList{"Xalphabetagamma", "deltaepsilon", last};
        QTest::newRow("Ctrl+End") << QVector<int>{Qt::Key_End | ctrl}
                                  << QStringList{first, "deltaepsilon", "zetaetathetaX"};
        QTest::newRow("Shift+Left twice") << QVector<int>{Qt::Key_Left | shift, Qt::Key_Left | shift}
                                          << QStringList{first, "deltaXsilon", last};
        QTest::newRow("Shift+Right") << QVector<int>{Qt::Key_Right | shift}
                                     << QStringList{first, "deltaepXilon", last};
        QTest::newRow("Shift+Home") << QVector<int>{Qt::Key_Home | shift}
                                    << QStringList{first, "Xsilon", last};
        QTest::newRow("Shift+End") << QVector<int>{Qt::Key_End | shift}
                                   << QStringList{first, "deltaepX", last};
        QTest::newRow("Shift+Up") << QVector<int>{Qt::Key_Up | shift} << QStringList{"alphabeXsilon", last};
        QTest::newRow("Shift+Down") << QVector<int>{Qt::Key_Down | shift}
                                    << QStringList{first, "deltaepXtheta"};
        QTest::newRow("Shift+Ctrl+Left")
            << QVector<int>{Qt::Key_Left | shift | ctrl} << QStringList{first, "deltaXsilon", last};
        QTest::newRow("Shift+Ctrl+Home")
            << QVector<int>{Qt::Key_Home | shift | ctrl} << QStringList{"Xsilon", last};
        QTest::newRow("Shift+Ctrl+End")
            << QVector<int>{Qt::Key_End | shift | ctrl} << QStringList{first, "deltaepX"};
        QTest::newRow("Shift+Left, Left drops the selection")
            << QVector<int>{Qt::Key_Left | shift, Qt::Key_Left} << QStringList{first, "deltaXepsilon", last};
    }
    void keysMoveTheCaret()
    {
        QFETCH(QVector<int>, keys);
        QFETCH(QStringList, lines);
        const QString path = m_dir.filePath(QStringLiteral("code%1.pdf").arg(++m_files));
        QVERIFY(WriteCodeLines(path));
        m_view = std::make_unique<ElementView>();
        QVERIFY(m_view->Open(path));
        // Between "delta ep" and "silon" (the eighth character boundary of the middle line).
        m_view->Click(m_view->PageToViewport(QPointF(72 + 8 * 7.2, 792 - 684 - 3)));
        auto* item = dynamic_cast<Graphics::GraphicsTextEditItem*>(m_view->Elements().GetItem());
        QVERIFY(item);
        QWidget* overlay = m_view->Elements().GetOverlay();
        QVERIFY(overlay && overlay->isVisible());
        const int scrolled = m_view->View().verticalScrollBar()->value();
        for (int key : keys) {
            const auto mods = Qt::KeyboardModifiers(key & int(Qt::KeyboardModifierMask));
            QTest::keyClick(overlay, Qt::Key(key & ~int(Qt::KeyboardModifierMask)), mods);
            // The item draws the caret where the engine has it.
            TextCaretRecord caret{};
            QVERIFY(m_view->Document().GetTextBlockCursor(0, &caret));
            const QPointF top = Scene(QPointF(caret.caretStart.x, caret.caretStart.y));
            QVERIFY2(QLineF(item->cursorLine().p1(), top).length() < 0.01,
                     "caret drawn where the engine has it");
            QCOMPARE(item->hasCursorSelection(), bool(caret.hasSelection));
        }
        QCOMPARE(m_view->View().verticalScrollBar()->value(), scrolled);
        QTest::keyClicks(overlay, QStringLiteral("X"));
        // (the edited line is drawn after the others: it comes last in the page's text)
        QStringList shown = PageLines(m_view->Document());
        shown.sort();
        lines.sort();
        QVERIFY2(shown == lines, qPrintable(shown.join(QLatin1Char('|'))));
    }

    void dragSelectsAndCopies()
    {
        Graphics::GraphicsTextEditItem* item = EditFirstBlock(kFirstStart);
        QVERIFY(item);
        QSignalSpy popup(&m_view->Elements(), &ElementModule::SignalPopupTypewriterProperty);
        emit item->cursorInnerMove(Scene(kFirstStart), Scene(QPointF(108, 138)));
        QVERIFY(item->hasCursorSelection());
        emit item->finishCursorMove(true, QRectF(Scene(kFirstStart), Scene(QPointF(108, 142))));
        QCOMPARE(popup.count(), 1);
        QCOMPARE(popup.first().at(1).toMap().value(QStringLiteral("font_size")).toDouble(), 14.0);
        QGuiApplication::clipboard()->setText(QStringLiteral("untouched"));
        emit item->onPressShortcut(QStringLiteral("copy"));
        const QString copied = QGuiApplication::clipboard()->text();
        // One line copied: its text, with no break after it.
        QVERIFY2(copied.startsWith(QStringLiteral("First b")) && !copied.contains(QLatin1Char('\r')) &&
                     !copied.contains(QLatin1Char('\n')),
                 qPrintable(copied));
        emit item->onPressShortcut(QStringLiteral("cut"));
        QCOMPARE(QGuiApplication::clipboard()->text(), copied);
        QStringList shown = PageLines(m_view->Document());
        shown.removeAll(QStringLiteral("Secondwordshere"));
        QString rest = QStringLiteral("First block text").mid(copied.size());
        rest.remove(QLatin1Char(' '));
        QCOMPARE(shown, QStringList{rest});
        // Nothing selected: the clipboard stays as it is.
        QGuiApplication::clipboard()->setText(QStringLiteral("untouched"));
        emit item->onPressShortcut(QStringLiteral("copy"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("untouched"));
    }

    // Text pasted as a new block keeps its lines whatever ends them (CR LF, LF, CR), with no blank
    // line between them; copied back out of the block, its lines end in line feeds, as every other
    // copy of the program writes them.
    void lineBreaksThroughPasteAndCopy_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::newRow("CR LF") << QStringLiteral("one\r\ntwo\r\nthree");
        QTest::newRow("LF") << QStringLiteral("one\ntwo\nthree");
        QTest::newRow("CR") << QStringLiteral("one\rtwo\rthree");
    }
    void lineBreaksThroughPasteAndCopy()
    {
        QFETCH(QString, pasted);
        QVERIFY(EditFirstBlock(kFirstWord));
        ElementModule& elements = m_view->Elements();
        elements.SelectElement(0, PDFCORE_PAGE_ELEMENT{});
        QGuiApplication::clipboard()->setText(pasted);
        QVERIFY(elements.PasteElement(1));
        QCOMPARE(elements.GetSelectedElementKind(), int(PDFCORE_ELEMENT_TEXT_BLOCK));
        const QString shown = PageLines(m_view->Document()).join(QLatin1Char('|'));
        QVERIFY2(shown.contains(QStringLiteral("one")) && shown.contains(QStringLiteral("three")),
                 qPrintable(shown));
        // Into the pasted block, all of it selected and copied.
        PDFCORE_RECT r{};
        QVERIFY(m_view->Document().GetTextBlockRectByIndex(0, elements.GetSelectedElement().index, &r));
        m_view->Click(m_view->PageToViewport(QPointF(r.left + 2, r.top + 4)));
        QCOMPARE(elements.GetSelectedElementKind(), int(PDFCORE_ELEMENT_TEXT_BLOCK));
        elements.SendTypewriterShortcut(QStringLiteral("select_all"));
        QGuiApplication::clipboard()->clear();
        elements.SendTypewriterShortcut(QStringLiteral("copy"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("one\ntwo\nthree"));
    }

    // A change from the text toolbar restyles the block, brings its frame in line with the block and
    // gives the keyboard back to it: a key typed after choosing a size in the toolbar's size box goes
    // into the block, not into the box.
    void toolbarChangeGivesTheKeyboardBack()
    {
        Graphics::GraphicsTextEditItem* item = EditFirstBlock(kFirstStart);
        QVERIFY(item);
        CPdfWidget& view = m_view->View();
        QApplication::setActiveWindow(&view);
        QVERIFY(QTest::qWaitForWindowActive(&view));
        emit item->cursorInnerMove(Scene(kFirstStart), Scene(QPointF(108, 138)));
        emit item->finishCursorMove(true, QRectF(Scene(kFirstStart), Scene(QPointF(108, 142))));
        auto* toolbar = view.findChild<TextPropertyPanel*>();
        QVERIFY(toolbar && toolbar->isVisible());
        QComboBox* size = nullptr;
        for (QComboBox* box : toolbar->findChildren<QComboBox*>())
            if (!qobject_cast<QFontComboBox*>(box))
                size = box;
        QVERIFY(size);
        size->setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY(size->hasFocus());
        const QRectF frameBefore = item->rect();
        QSignalSpy changed(&m_view->Elements(), &ElementModule::SignalElementChanged);
        size->setCurrentIndex(size->findText(QStringLiteral("36")));
        QCOMPARE(changed.count(), 1);
        // The frame grew with the text.
        QVERIFY2(item->rect().height() > frameBefore.height() * 1.5,
                 qPrintable(QStringLiteral("%1 -> %2").arg(frameBefore.height()).arg(item->rect().height())));
        QTRY_VERIFY(m_view->Elements().GetOverlay()->hasFocus());
        QVERIFY(item->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q);
        const QString shown = PageLines(m_view->Document()).join(QLatin1Char('|'));
        QVERIFY2(shown.contains(QStringLiteral("qlock")), qPrintable(shown));
        QCOMPARE(size->currentText(), QStringLiteral("36"));
    }

    // Text that grows onto other content of the page is shown as doing so: the frame marks what it
    // covers and one notice says so; taking the growth back clears the mark.
    void growthOntoOtherContentIsShown()
    {
        const QString path = m_dir.filePath(QStringLiteral("crowded.pdf"));
        QVERIFY(WriteCrowdedBlocks(path));
        m_view = std::make_unique<ElementView>();
        QVERIFY(m_view->Open(path));
        m_view->Click(m_view->PageToViewport(QPointF(115, 842 - 60 - 4))); // inside "block"
        auto* item = dynamic_cast<Graphics::GraphicsTextEditItem*>(m_view->Elements().GetItem());
        QVERIFY(item);
        QSignalSpy notices(&m_view->Elements(), &ElementModule::SignalTextNotice);
        emit item->onAddText(QStringLiteral("x"));
        QCOMPARE(notices.count(), 0);
        QVERIFY(item->overflowArea().isEmpty());
        // The line broken before "block": its second half lands on the small print.
        emit item->onAddReturnChar();
        QCOMPARE(notices.count(), 1);
        QVERIFY(!notices.first().at(2).toString().isEmpty());
        const QRectF covered = item->overflowArea();
        QVERIFY(!covered.isEmpty());
        const QPointF print =
            m_view->PageToScene(QRectF(QPointF(100, 842 - 42 - 2), QSizeF(1, 1))).boundingRect().center();
        QVERIFY2(covered.contains(print),
                 qPrintable(QStringLiteral("(%1, %2) not in the mark").arg(print.x()).arg(print.y())));
        emit item->onAddText(QStringLiteral("y")); // still covering: no second notice
        QCOMPARE(notices.count(), 1);
        emit item->onPressBackspace(false, true);
        emit item->onPressBackspace(false, true);
        QVERIFY(item->overflowArea().isEmpty());
    }

    // What a key or a click cannot do in a block is said, not passed over in silence.
    void refusalsAreNoticed_data()
    {
        QTest::addColumn<bool>("form");
        QTest::addColumn<QString>("key");
        QTest::newRow("Backspace at the block's start") << false << QStringLiteral("backspace");
        QTest::newRow("Delete at the block's end") << false << QStringLiteral("delete");
        QTest::newRow("Delete inside the text") << false << QStringLiteral("delete inside");
        QTest::newRow("text drawn by a form object") << true << QString();
    }
    void refusalsAreNoticed()
    {
        QFETCH(bool, form);
        QFETCH(QString, key);
        const QString path = m_dir.filePath(QStringLiteral("refusal%1.pdf").arg(++m_files));
        QVERIFY(form ? WriteFormText(path) : WriteTwoBlocks(path));
        m_view = std::make_unique<ElementView>();
        QVERIFY(m_view->Open(path));
        QSignalSpy notices(&m_view->Elements(), &ElementModule::SignalTextNotice);
        m_view->Click(m_view->PageToViewport(form ? QPointF(90, 138) : kFirstStart));
        auto* item = dynamic_cast<Graphics::GraphicsTextEditItem*>(m_view->Elements().GetItem());
        QVERIFY(item);
        if (key == QLatin1String("backspace")) {
            emit item->onPressBackspace(false, true);
        } else if (key == QLatin1String("delete")) {
            emit item->onPressDirection(Qt::Key_End);
            emit item->onPressBackspace(false, false);
        } else if (!key.isEmpty()) {
            emit item->onPressBackspace(false, false); // takes the "F": nothing to say
            QCOMPARE(notices.count(), 0);
            return;
        }
        QCOMPARE(notices.count(), 1);
        QVERIFY(!notices.first().at(2).toString().isEmpty());
    }

    void pressInAnotherBlockSelectsIt()
    {
        Graphics::GraphicsTextEditItem* item = EditFirstBlock(kFirstWord);
        QVERIFY(item);
        const int first = m_view->Elements().GetSelectedElement().index;
        emit item->cursorInnerPress(Scene(kSecondWord));
        QCOMPARE(m_view->Elements().GetSelectedElementKind(), int(PDFCORE_ELEMENT_TEXT_BLOCK));
        QVERIFY(m_view->Elements().GetSelectedElement().index != first);
        auto* second = dynamic_cast<Graphics::GraphicsTextEditItem*>(m_view->Elements().GetItem());
        QVERIFY(second);
        // Typing now goes into the second block.
        emit second->onAddText(QStringLiteral("Z"));
        const QStringList lines = PageLines(m_view->Document());
        QVERIFY2(lines.contains(QStringLiteral("Firstblocktext")), qPrintable(lines.join('|')));
        QVERIFY2(lines.join(QString()).contains(QStringLiteral("Zwordshere")) ||
                     lines.join(QString()).contains(QStringLiteral("SZecond")) ||
                     lines.join(QString()).contains(QStringLiteral("SeZcond")) ||
                     lines.join(QString()).contains(QStringLiteral("SecZond")),
                 qPrintable(lines.join('|')));
    }

    void emptyNewBlockIsGoneAfterFinishing()
    {
        QVERIFY(EditFirstBlock(kFirstWord));
        ElementModule& elements = m_view->Elements();
        elements.SelectElement(0, PDFCORE_PAGE_ELEMENT{});
        const size_t before = m_view->Document().GetTextBlockRectList(0).size();
        QSignalSpy deleted(&elements, &ElementModule::SignalElementDeleted);
        const PDFCORE_PAGE_ELEMENT added = elements.AddTextBlockAtPoint(1, 200, 600);
        QCOMPARE(added.kind, int(PDFCORE_ELEMENT_TEXT_BLOCK));
        auto* item = dynamic_cast<Graphics::GraphicsTextEditItem*>(elements.GetItem());
        QVERIFY(item);
        QVERIFY(!item->isItemEditable()); // nothing in it yet
        emit item->onPressShortcut(QStringLiteral("escape"));
        QCOMPARE(deleted.count(), 1);
        QCOMPARE(m_view->Document().GetTextBlockRectList(0).size(), before);
        // A block that got text stays.
        elements.AddTextBlockAtPoint(1, 200, 600);
        item = dynamic_cast<Graphics::GraphicsTextEditItem*>(elements.GetItem());
        QVERIFY(item);
        emit item->onAddText(QStringLiteral("kept"));
        QVERIFY(item->isItemEditable());
        elements.SelectElement(0, PDFCORE_PAGE_ELEMENT{});
        QCOMPARE(m_view->Document().GetTextBlockRectList(0).size(), before + 1);
        QVERIFY(PageLines(m_view->Document()).contains(QStringLiteral("kept")));
    }

    // Backspace at the start of a paragraph joins it to the one before in the frame being edited:
    // nothing to tell, the caret where the two met, the joined block edited on and its editing
    // ended as that block's.
    void backspaceJoinsTheParagraphBefore()
    {
        const QString path = m_dir.filePath(QStringLiteral("paragraphs%1.pdf").arg(++m_files));
        QVERIFY(WriteHelveticaA4(path, "BT /F1 12 Tf 72 700 Td (First paragraph ends here.) Tj ET\n"
                                       "BT /F1 12 Tf 72 672 Td (Second one follows.) Tj ET\n"));
        m_view = std::make_unique<ElementView>();
        QVERIFY(m_view->Open(path));
        QCOMPARE(m_view->Document().GetTextBlockRectList(0).size(), size_t(2));
        m_view->Click(m_view->PageToViewport(QPointF(72.3, 166)));
        auto* item = dynamic_cast<Graphics::GraphicsTextEditItem*>(m_view->Elements().GetItem());
        QVERIFY(item);
        ElementModule& elements = m_view->Elements();
        const int second = elements.GetSelectedElement().index;
        QSignalSpy notices(&elements, &ElementModule::SignalTextNotice);
        emit item->onPressBackspace(false, true);
        QCOMPARE(notices.count(), 0);
        QVERIFY(elements.GetSelectedElement().index != second);
        emit item->onAddText(QStringLiteral("Z"));
        QCOMPARE(PageLines(m_view->Document()),
                 QStringList{QStringLiteral("Firstparagraphendshere.ZSecondonefollows.")});
        elements.SelectElement(0, PDFCORE_PAGE_ELEMENT{});
        TextCaretRecord caret{};
        QVERIFY(!m_view->Document().GetTextBlockCursor(0, &caret)); // the editing ended
        QVERIFY(m_view->Document().CanUndo());
        QCOMPARE(m_view->Document().GetTextBlockRectList(0).size(), size_t(1));
    }
};

KVTEST_MAIN(TestElementTextEdit)
#include "element_textedit.moc"
