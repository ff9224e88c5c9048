// The element clipboard and deletion on a view shown offscreen with the real engine: Ctrl+V while a
// text block is edited pastes the clipboard's text into that block and adds nothing; a copied link
// pastes again and again, each copy 10 page units further along both axes; one element of each kind
// is deleted by page and element; a refused delete lets the selected element go.
#include "cpdfcore.h"
#include "cpdfwidget.h"
#include "elementfixture.h"
#include "elementmodule.h"
#include "graphicstexteditem.h"
#include "kvtest.h"
#include "linkmodule.h"
#include "pdfhandles.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>

namespace {

// Collects the text of the first page glyph by glyph and drops codes up to 32, so spaces and
// control characters vanish: "Pasted words" comes back as "Pastedwords". Search the result for
// single words, not for phrases. A page text that can't be created gives an empty string.
QString PageText(PdfDocument& doc)
{
    QString s;
    PdfPageTextPtr text = doc.CreatePageText(0);
    for (int line = 0; text && line < PDFCORE_GetPageTextLineCount(text.get()); ++line)
        for (int i = 0; i < PDFCORE_GetPageTextLineGlyphCount(text.get(), line); ++i) {
            // Zeroed for each glyph, so codes the engine leaves unset stay 0 and are dropped by
            // the test against 32 below.
            PDFCORE_TEXT_GLYPH g{};
            if (PDFCORE_GetPageTextGlyph(text.get(), line, i, &g))
                for (int c : g.codes)
                    if (c > 32)
                        s += QString::fromUcs4(reinterpret_cast<const char32_t*>(&c), 1);
        }
    return s;
}

// Built from two corners, so width and height are the differences of the edges, in page units.
QRectF LinkRectOf(const PDFCORE_LINK_INFO& info)
{
    return QRectF(QPointF(info.rect.left, info.rect.top), QPointF(info.rect.right, info.rect.bottom));
}

// The fixture's web link on the first page, as an element.
PDFCORE_PAGE_ELEMENT FixtureLink(PdfDocument& doc)
{
    // A link is addressed by kind and object id; the index stays 0. The page must hold at least
    // one link, because front() is taken without a check.
    PDFCORE_PAGE_ELEMENT link{};
    link.kind = PDFCORE_ELEMENT_LINK;
    link.id = doc.GetLinkInfoList(0).front().id;
    return link;
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// slot of the same name. The tests open a new document and view for each row, so edits don't carry
// over; the system clipboard is shared, so each test that pastes fills it first.
class TestElementClipboard : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Numbers both the documents and the picture files, so no two files in the temporary directory
    // get the same name.
    int m_files = 0;

    // An empty string stands for a failed write; callers hand the result straight to Open.
    QString NewDocument()
    {
        const QString path = m_dir.filePath(QStringLiteral("doc%1.pdf").arg(++m_files));
        return ElementFixture::WriteDocument(path) ? path : QString();
    }

private slots:
    // Qt Test calls this before the other slots and skips them if it fails, so no test runs
    // without a directory to write to.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void pasteGoesIntoTheEditedBlock()
    {
        ElementView view;
        QVERIFY(view.Open(NewDocument()));
        PdfDocument& doc = view.Document();
        // Counted before the click, as the baseline for both pastes.
        const size_t blocks = doc.GetTextBlockRectList(0).size();
        view.Click(view.PageToViewport(ElementFixture::TextPoint()));
        // The paste goes into the block only while its text editor is the current item, so the
        // click must have opened one.
        QVERIFY(dynamic_cast<Graphics::GraphicsTextEditItem*>(view.Elements().GetItem()));
        // The spies start after the click, so signals sent by selecting the block aren't counted.
        QSignalSpy added(&view.Elements(), &ElementModule::SignalElementAdded);
        QSignalSpy changed(&view.Elements(), &ElementModule::SignalElementChanged);
        QGuiApplication::clipboard()->setText(QStringLiteral("Pasted"));
        // The slot is called by name: a renamed slot makes invokeMethod return false at run time
        // instead of failing to compile. View and test share a thread, so the paste has run by the
        // time the call returns.
        QVERIFY(QMetaObject::invokeMethod(&view.View(), "SlotShortcutActivatedPaste"));
        QCOMPARE(added.count(), 0);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(doc.GetTextBlockRectList(0).size(), blocks);
        const QString text = PageText(doc);
        // Both words must be there: the new text went in and the old text survived. The second
        // also needs the insertion to fall outside "page1", since text pasted in its middle would
        // split it.
        QVERIFY2(text.contains(QStringLiteral("Pasted")) && text.contains(QStringLiteral("page1")),
                 qPrintable(text));
        // Without a block being edited the same text becomes a block of its own.
        view.Elements().SelectElement(0, PDFCORE_PAGE_ELEMENT{});
        QVERIFY(QMetaObject::invokeMethod(&view.View(), "SlotShortcutActivatedPaste"));
        QCOMPARE(added.count(), 1);
        QCOMPARE(doc.GetTextBlockRectList(0).size(), blocks + 1);
    }

    // A pasted picture, picture file or text stays selected in its frame: the picture is dragged to
    // another place with the mouse, the text block takes typing after a click into it; the paste
    // right after it adds a second element.
    void pastedElementStaysInItsFrame_data()
    {
        QTest::addColumn<QString>("what");
        QTest::newRow("picture") << QStringLiteral("picture");
        QTest::newRow("picture file") << QStringLiteral("file");
        QTest::newRow("text") << QStringLiteral("text");
    }
    void pastedElementStaysInItsFrame()
    {
        QFETCH(QString, what);
        ElementView view;
        QVERIFY(view.Open(NewDocument()));
        PdfDocument& doc = view.Document();
        ElementModule& elements = view.Elements();
        QImage picture(80, 60, QImage::Format_RGB32);
        picture.fill(Qt::green);
        // Has no parent; the clipboard takes ownership in setMimeData below.
        auto* data = new QMimeData;
        if (what == QLatin1String("picture")) {
            data->setImageData(picture);
        } else if (what == QLatin1String("file")) {
            const QString file = m_dir.filePath(QStringLiteral("pasted%1.png").arg(++m_files));
            // The clipboard carries only the file's address, so the picture must be on disk before
            // the paste.
            QVERIFY(picture.save(file));
            data->setUrls({QUrl::fromLocalFile(file)});
        } else {
            data->setText(QStringLiteral("Pasted words"));
        }
        QGuiApplication::clipboard()->setMimeData(data);
        const int kind = what == QLatin1String("text") ? PDFCORE_ELEMENT_TEXT_BLOCK : PDFCORE_ELEMENT_IMAGE;
        QVERIFY(QMetaObject::invokeMethod(&view.View(), "SlotShortcutActivatedPaste"));
        QCOMPARE(elements.GetSelectedElementKind(), kind);
        QVERIFY(elements.GetItem());
        QVERIFY(elements.GetOverlay()->isVisible());
        // Kept as a copy, because the second paste moves the selection to the new element.
        const PDFCORE_PAGE_ELEMENT pasted = elements.GetSelectedElement();
        if (kind == PDFCORE_ELEMENT_IMAGE) {
            const PDFCORE_RECT placed = doc.GetImageRect(0, &pasted.index);
            const QPointF centre((placed.left + placed.right) / 2, (placed.top + placed.bottom) / 2);
            // Pressing at the centre takes hold of the picture itself, away from the edges of its
            // frame.
            view.Drag(view.PageToViewport(centre), view.PageToViewport(centre + QPointF(100, 60)));
            const PDFCORE_RECT moved = doc.GetImageRect(0, &pasted.index);
            // The mouse works in whole viewport pixels, so the move is only near 100 and 60: a
            // left edge that starts at 200 may end between 297 and 303.
            QVERIFY2(qAbs(moved.left - placed.left - 100) < 3 && qAbs(moved.top - placed.top - 60) < 3,
                     qPrintable(QStringLiteral("%1 %2").arg(moved.left).arg(moved.top)));
        } else {
            auto* item = dynamic_cast<Graphics::GraphicsTextEditItem*>(elements.GetItem());
            QVERIFY(item);
            PDFCORE_RECT r{};
            QVERIFY(doc.GetTextBlockRectByIndex(0, pasted.index, &r));
            view.Click(view.PageToViewport(QPointF((r.left + r.right) / 2, (r.top + r.bottom) / 2)));
            // Emits the item's own signal in place of typing, so no key event is involved. "Z" is
            // in neither the pasted text nor the words looked for later.
            emit item->onAddText(QStringLiteral("Z"));
            QVERIFY2(PageText(doc).contains(QLatin1Char('Z')), qPrintable(PageText(doc)));
            // With the block still being edited, the next paste would go into it instead of adding
            // a second one. The picture needs no such step and stays selected.
            elements.SelectElement(0, PDFCORE_PAGE_ELEMENT{});
        }
        QVERIFY(QMetaObject::invokeMethod(&view.View(), "SlotShortcutActivatedPaste"));
        QCOMPARE(elements.GetSelectedElementKind(), kind);
        if (kind == PDFCORE_ELEMENT_TEXT_BLOCK) {
            // Looks for "words" alone because PageText drops the space. A count of 2 means both
            // blocks are on the page and the "Z" didn't land inside the word.
            QVERIFY2(PageText(doc).count(QStringLiteral("words")) == 2, qPrintable(PageText(doc)));
        } else {
            const PDFCORE_PAGE_ELEMENT second = elements.GetSelectedElement();
            QVERIFY(second.index != pasted.index);
            // An image that is gone has an empty rectangle, so a positive width shows that the
            // picture is on the page. The next line asks the same of the first picture.
            QVERIFY(doc.GetImageRect(0, &second.index).right > doc.GetImageRect(0, &second.index).left);
            QVERIFY(doc.GetImageRect(0, &pasted.index).right > doc.GetImageRect(0, &pasted.index).left);
        }
    }

    void linkPastesMoveOn()
    {
        ElementView view;
        QVERIFY(view.Open(NewDocument()));
        PdfDocument& doc = view.Document();
        ElementModule& elements = view.Elements();
        view.Click(view.PageToViewport(ElementFixture::LinkRect().center()));
        QCOMPARE(elements.GetSelectedElementKind(), int(PDFCORE_ELEMENT_LINK));
        elements.CopySelectedElement();
        QVERIFY(QGuiApplication::clipboard()->mimeData()->hasFormat(
            QLatin1String(ElementModule::LinkMimeType())));
        const QRectF copied = LinkRectOf(doc.GetLinkInfoList(0).front());
        // Pastes once with nothing selected and reports how far the new link lies from the copied
        // one. Returns false if the paste is refused or the page doesn't gain exactly one link.
        auto pasteAndFindShift = [&](qreal* shift) {
            const size_t before = doc.GetLinkInfoList(0).size();
            elements.SelectElement(0, PDFCORE_PAGE_ELEMENT{});
            if (!elements.PasteElement(1))
                return false;
            const std::vector<PDFCORE_LINK_INFO> links = doc.GetLinkInfoList(0);
            if (links.size() != before + 1)
                return false;
            // The new link is the one no other link stands at.
            qreal best = -1;
            // Takes the largest shift among links of the same width that moved equally along both
            // axes. After the second paste the links stand at 0, 10 and 20, so the result is 20.
            // With no match it stays -1, which fails the caller's check.
            for (const PDFCORE_LINK_INFO& info : links) {
                const QRectF r = LinkRectOf(info);
                const qreal dx = r.left() - copied.left(), dy = r.top() - copied.top();
                if (qAbs(dx - dy) < 0.5 && qAbs(r.width() - copied.width()) < 0.5)
                    best = std::max(best, dx);
            }
            *shift = best;
            return true;
        };
        for (int n = 1; n <= 3; ++n) {
            qreal shift = 0;
            QVERIFY(pasteAndFindShift(&shift));
            // The shift adds up over pastes of one copy: 10, 20, then 30.
            QVERIFY2(qAbs(shift - 10 * n) < 0.5, qPrintable(QString::number(shift)));
        }
        // A new copy starts again at 10 from the link copied.
        PDFCORE_PAGE_ELEMENT original{};
        original.kind = PDFCORE_ELEMENT_LINK;
        original.id = doc.GetLinkInfoList(0).front().id;
        // Selected by id rather than by a click, as the copies lie only 10 to 30 units away and
        // may cover the original.
        elements.SelectElement(1, original);
        elements.CopySelectedElement();
        const size_t before = doc.GetLinkInfoList(0).size();
        elements.SelectElement(0, PDFCORE_PAGE_ELEMENT{});
        QVERIFY(elements.PasteElement(1));
        QCOMPARE(doc.GetLinkInfoList(0).size(), before + 1);
    }

    // A copied link leaves on the clipboard the page it was copied on (4 bytes, big-endian) and, for
    // a web link, its address as text; pasting reads the page back and adds the link with its action.
    void linkCopyCarriesItsPage_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        // The length is given because the bytes begin with zeros; without it QByteArray would stop
        // at the first one and be empty.
        QTest::newRow("web link on page 1")
            << 1 << QByteArray("\x00\x00\x00\x01", 4) << QStringLiteral("https://example.org/start");
        QTest::newRow("page link on page 2") << 2 << QByteArray("\x00\x00\x00\x02", 4) << QString();
    }
    void linkCopyCarriesItsPage()
    {
        QFETCH(int, page);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        ElementView view;
        QVERIFY(view.Open(NewDocument()));
        PdfDocument& doc = view.Document();
        PDFCORE_PAGE_ELEMENT link = FixtureLink(doc);
        // The page 2 row swaps in a new link and keeps the kind set by FixtureLink, so only the id
        // changes.
        if (page == 2) {
            // A link on the second page that goes to the first.
            PDFCORE_LINK_INFO info{};
            doc.GetPageId(1, &info.pageId);
            info.rect = {50, 50, 150, 80};
            PdfActionPtr action(CreateAction(PDFCORE_ACTION_GOTO));
            PDFCORE_PAGE_DEST dest{};
            dest.pageIndex = 0;
            QVERIFY(SetActionDestination(action.get(), dest));
            link.id = doc.AddLink(1, info, action.get());
            // A positive object number means that the engine added the link.
            QVERIFY(link.id.num > 0);
        }
        ElementModule& elements = view.Elements();
        elements.SelectElement(page, link);
        elements.CopySelectedElement();
        const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
        QCOMPARE(copied->data(QLatin1String(ElementModule::LinkMimeType())), bytes);
        // A page link must offer no text at all, which is more than offering an empty one.
        QCOMPARE(copied->hasText(), !text.isEmpty());
        QCOMPARE(copied->text(), text);

        const std::vector<PDFCORE_LINK_INFO> before = doc.GetLinkInfoList(0);
        elements.SelectElement(0, PDFCORE_PAGE_ELEMENT{});
        // Both rows paste on page 1. In the second row the source link is on page 2, so the paste
        // works only if the page is read from the clipboard.
        QVERIFY(elements.PasteElement(1));
        const std::vector<PDFCORE_LINK_INFO> after = doc.GetLinkInfoList(0);
        QCOMPARE(after.size(), before.size() + 1);
        // The paste leaves the new link selected, which gives its id without searching the list.
        const PDFCORE_OBJECT_ID pasted = elements.GetSelectedElement().id;
        PdfActionPtr action = doc.GetLinkAction(0, pasted);
        QVERIFY(action);
        if (!text.isEmpty()) {
            QCOMPARE(GetActionType(action.get()), int(PDFCORE_ACTION_URI));
            // GetLinkUrl takes page 1 where GetLinkAction above takes index 0 for the same page.
            QCOMPARE(view.Core().GetLinkModule()->GetLinkUrl(1, pasted), text);
        } else {
            QCOMPARE(GetActionType(action.get()), int(PDFCORE_ACTION_GOTO));
            PDFCORE_PAGE_DEST dest{};
            QVERIFY(GetActionDestination(action.get(), &dest));
            QCOMPARE(dest.pageIndex, 0);
        }
    }

    // "application/link_data" that names no page (another program's, or an older form) pastes
    // nothing, though this window holds a copied link.
    void foreignLinkPayloadPastesNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("json") << QByteArray("{\"rect\":[100,400,300,430],\"url\":\"https://example.org/\"}");
        QTest::newRow("two bytes") << QByteArray("\x00\x01", 2);
        QTest::newRow("page 0") << QByteArray("\x00\x00\x00\x00", 4);
        // Read as a signed big-endian number this is -2.
        QTest::newRow("negative page") << QByteArray("\xff\xff\xff\xfe", 4);
        // The first four bytes alone would name page 1, so the length has to be exactly four and
        // not just at least four.
        QTest::newRow("eight bytes") << QByteArray("\x00\x00\x00\x01\x00\x00\x00\x01", 8);
    }
    void foreignLinkPayloadPastesNothing()
    {
        QFETCH(QByteArray, bytes);
        ElementView view;
        QVERIFY(view.Open(NewDocument()));
        PdfDocument& doc = view.Document();
        ElementModule& elements = view.Elements();
        // A real copy comes first, so the module has a link it could paste; the foreign data then
        // replaces only what is on the clipboard.
        elements.SelectElement(1, FixtureLink(doc));
        elements.CopySelectedElement();
        auto* foreign = new QMimeData;
        foreign->setData(QLatin1String(ElementModule::LinkMimeType()), bytes);
        QGuiApplication::clipboard()->setMimeData(foreign);
        elements.SelectElement(0, PDFCORE_PAGE_ELEMENT{});
        QVERIFY(!elements.PasteElement(1));
        // The fixture's own link is still the only one on the page.
        QCOMPARE(doc.GetLinkInfoList(0).size(), size_t(1));
    }

    void deleteElementByKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("text block") << int(PDFCORE_ELEMENT_TEXT_BLOCK);
        QTest::newRow("image") << int(PDFCORE_ELEMENT_IMAGE);
        QTest::newRow("link") << int(PDFCORE_ELEMENT_LINK);
        QTest::newRow("no element") << int(PDFCORE_ELEMENT_NONE);
    }
    void deleteElementByKind()
    {
        QFETCH(int, kind);
        ElementView view;
        QVERIFY(view.Open(NewDocument()));
        PdfDocument& doc = view.Document();
        PDFCORE_PAGE_ELEMENT element{};
        element.kind = kind;
        // Counts what the row's kind should lose. An image counts as 1 or 0, by whether one is
        // found at the fixture's place. The "no element" row falls to the default and counts
        // links, which must stay as they are.
        auto count = [&]() -> size_t {
            switch (kind) {
            case PDFCORE_ELEMENT_TEXT_BLOCK:
                return doc.GetTextBlockRectList(0).size();
            case PDFCORE_ELEMENT_IMAGE:
                return ElementFixture::ImageAt(doc, 0, ElementFixture::ImageRect().center()) ? 1 : 0;
            default:
                return doc.GetLinkInfoList(0).size();
            }
        };
        if (kind == PDFCORE_ELEMENT_TEXT_BLOCK)
            QVERIFY(view.Elements().GetTextBlockAtPos(1, ElementFixture::TextPoint(), &element.index));
        else if (kind == PDFCORE_ELEMENT_IMAGE)
            element.index = ElementFixture::ImageAt(doc, 0, ElementFixture::ImageRect().center());
        else if (kind == PDFCORE_ELEMENT_LINK)
            element.id = doc.GetLinkInfoList(0).front().id;
        const size_t before = count();
        QSignalSpy deleted(&view.Elements(), &ElementModule::SignalElementDeleted);
        const bool done = view.Elements().DeleteElement(1, element);
        QCOMPARE(done, kind != PDFCORE_ELEMENT_NONE);
        QCOMPARE(deleted.count(), done ? 1 : 0);
        // For the image this goes from 1 to 0; a refused delete leaves the count alone.
        QCOMPARE(count(), done ? before - 1 : before);
        QVERIFY(!view.Elements().DeleteElement(0, element)); // no page 0
    }

    // A delete the engine refuses (here: the element went away behind the view's back) still lets
    // the element go, so no frame or toolbar stays up over nothing.
    void refusedDeleteLetsTheElementGo_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("image") << int(PDFCORE_ELEMENT_IMAGE);
        QTest::newRow("link") << int(PDFCORE_ELEMENT_LINK);
    }
    void refusedDeleteLetsTheElementGo()
    {
        QFETCH(int, kind);
        ElementView view;
        QVERIFY(view.Open(NewDocument()));
        PdfDocument& doc = view.Document();
        ElementModule& elements = view.Elements();
        PDFCORE_PAGE_ELEMENT element{};
        element.kind = kind;
        if (kind == PDFCORE_ELEMENT_IMAGE)
            element.index = ElementFixture::ImageAt(doc, 0, ElementFixture::ImageRect().center());
        else
            element.id = doc.GetLinkInfoList(0).front().id;
        elements.SelectElement(1, element);
        QVERIFY(elements.HasSelectedElement());
        // Deleted through the document, so the element module isn't told and still holds the
        // selection.
        QVERIFY(kind == PDFCORE_ELEMENT_IMAGE ? doc.DeleteImage(0, &element.index)
                                              : doc.DeleteLink(0, element.id));

        // The spies start after the selection, so they record only what the refused delete sends.
        QSignalSpy deleted(&elements, &ElementModule::SignalElementDeleted);
        QSignalSpy selected(&elements, &ElementModule::SignalElementSelected);
        QSignalSpy toolbar(&elements, &ElementModule::SignalPopupImageToolbar);
        elements.DeleteSelectedElement();
        QCOMPARE(deleted.count(), 0);
        QVERIFY(!elements.HasSelectedElement());
        // One selection signal is sent, for letting the element go.
        QCOMPARE(selected.count(), 1);
        // Checked before last(), which needs a non-empty list. The link row expects the image
        // toolbar signal too.
        QVERIFY(!toolbar.isEmpty());
        QCOMPARE(toolbar.last().at(0).toBool(), false);
    }
};

// The moc file is included after the class because a Q_OBJECT class declared in a .cpp file needs
// its generated code in the same translation unit.
KVTEST_MAIN(TestElementClipboard)
#include "element_clipboard.moc"
