// Links: link annotations made through the engine survive save and reload with their rectangles,
// borders, colours and targets; the link module describes and follows them, and hands every web
// address or file to its listeners instead of opening it.

#include "kvtest.h"
#include "linkmodule.h"
#include "pdfdocument.h"
#include "pdffixtures.h"
#include "viewedcore.h"

#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

// One row serves both sides of a test: MakeLinks builds a link from info, type and target, and the
// tests compare what they read back with the same row. Rows are matched by position, so reordering
// kCases also means changing the tests that use links[0] to links[3] directly.
struct LinkCase
{
    const char* name;
    PDFCORE_LINK_INFO info;
    int type;
    const char* target; // URL or file; for a go-to, empty
};

// The rectangle has a fixed size of 120 by 30 measured from its top-left corner, with y growing
// downwards: Record(72, 200, ...) covers x 72 to 192 and y 200 to 230.
PDFCORE_LINK_INFO Record(float left, float top, float width, int style, PDFCORE_COLOR color)
{
    // Zeroing the record matters: the id, the page id and the dash lengths are not set here and
    // must not reach the engine as garbage.
    PDFCORE_LINK_INFO info{};
    info.rect = PDFCORE_RECT{left, top, left + 120, top + 30};
    info.borderWidth = width;
    info.borderStyle = style;
    info.color = color;
    return info;
}

// The type selects the setter: a go-to gets a fixed destination and ignores target, a web address
// goes in as a URL, and both launch and remote go-to store target as a file name. The document is
// needed only for the go-to, to look up the page and write the target position.
PdfActionPtr MakeAction(PdfDocument& doc, int type, const char* target)
{
    PdfActionPtr action(CreateAction(type));
    if (type == PDFCORE_ACTION_GOTO) {
        PDFCORE_PAGE_DEST dest{};
        // Index 2 is the third page, so a go-to needs a document of at least three pages. The
        // tests later expect it back as index 2 from the engine and as "Page 3" from the module.
        dest.pageIndex = 2;
        doc.GetPageId(2, &dest.pageId);
        dest.kind = PDFCORE_DEST_GOTO;
        // Left equals right and top equals bottom, so the rectangle is really the point (36, 300).
        // The reload test looks for that corner and the activation test scrolls to it.
        doc.SetPageDestRect(PDFCORE_RECT{36, 300, 36, 300}, &dest);
        SetActionDestination(action.get(), dest);
    } else if (type == PDFCORE_ACTION_URI) {
        SetActionUrl(action.get(), target);
    } else {
        SetActionFile(action.get(), target);
    }
    return action;
}

// The rectangles start 100 apart and are 30 high, so they never overlap and a point can hit at
// most one link. Two targets hold non-ASCII characters as UTF-8 bytes, which makes a wrong text
// conversion on the way to the file and back show up.
const LinkCase kCases[] = {
    {"goto", Record(72, 100, 1, 0, {1, 0, 0}), PDFCORE_ACTION_GOTO, ""},
    {"web", Record(72, 200, 2, 2, {0, 0, 1}), PDFCORE_ACTION_URI, "https://example.org/x?y=1&z=\xc3\xa9"},
    {"launch", Record(72, 300, 0, 4, {0, 0.5f, 0}), PDFCORE_ACTION_LAUNCH, "/tmp/report \xe2\x9c\x93.txt"},
    {"other pdf", Record(72, 400, 1.5f, 0, {0.2f, 0.3f, 0.4f}), PDFCORE_ACTION_GOTO_REMOTE, "other.pdf"},
};

// The tolerance is absolute: 100.005 passes for 100, 100.02 does not. Coordinates, widths and
// colours come back as floats from a saved file, where exact equality would be too strict.
bool Near(float a, float b)
{
    return qAbs(a - b) < 0.01f;
}

} // namespace

class ModuleLink : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Five pages; page 1 holds one link of every case, in the order of kCases.
    QString MakeLinks(const QString& name)
    {
        // Source and result are two files, so the document is never saved over the one it was
        // loaded from. The name keeps the files of different tests apart in the shared directory.
        const QString source = m_dir.filePath(name + QStringLiteral("-src.pdf"));
        if (!PdfFixtures::WriteDocument(source, 5))
            return QString();
        PdfDocument doc(true);
        if (doc.LoadFile(source.toUtf8().constData(), "") != 0)
            return QString();
        for (const LinkCase& c : kCases) {
            // The pointer owns the action for one pass of the loop; AddLink borrows it and the
            // action is released before the next case.
            PdfActionPtr action = MakeAction(doc, c.type, c.target);
            // The engine counts pages from 0, so this is the page that the link module calls 1. A
            // new link is recognised by an object number above zero.
            if (doc.AddLink(0, c.info, action.get()).num <= 0)
                return QString();
        }
        const QString target = m_dir.filePath(name + QStringLiteral(".pdf"));
        // An empty path stands for a failure in an earlier step or in the save itself, which is
        // why each caller checks it before opening the file.
        return doc.Save(target.toUtf8().constData()) == 0 ? target : QString();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The engine has to be initialised before a document is made. When a check in initTestCase
        // fails, Qt Test does not run the test functions.
        QVERIFY(PDFCORE_Init(nullptr) == 1);
    }

    void linksSurviveSaveAndReload()
    {
        const QString path = MakeLinks(QStringLiteral("links"));
        QVERIFY(!path.isEmpty());
        PdfDocument doc(true);
        QCOMPARE(doc.LoadFile(path.toUtf8().constData(), ""), 0);
        const std::vector<PDFCORE_LINK_INFO> links = doc.GetLinkInfoList(0);
        // This check must come before the loop, which indexes kCases by the position in links.
        // QCOMPARE leaves the function on a mismatch, so a surplus link cannot make the loop read
        // past the table.
        QCOMPARE(int(links.size()), int(std::size(kCases)));
        PDFCORE_OBJECT_ID page0{};
        QVERIFY(doc.GetPageId(0, &page0));
        for (size_t i = 0; i < links.size(); ++i) {
            const PDFCORE_LINK_INFO& got = links[i];
            const PDFCORE_LINK_INFO& want = kCases[i].info;
            // The case name becomes the failure message, since the line number alone would not
            // tell which row of the table failed.
            const QByteArray what = kCases[i].name;
            QVERIFY2(got.id.num > 0, what);
            // Record left the page id at zero, so a match with page 0 shows that the engine filled
            // it in.
            QCOMPARE(got.pageId.num, page0.num);
            QVERIFY2(Near(got.rect.left, want.rect.left) && Near(got.rect.top, want.rect.top) &&
                         Near(got.rect.right, want.rect.right) && Near(got.rect.bottom, want.rect.bottom),
                     what);
            QVERIFY2(Near(got.borderWidth, want.borderWidth), what);
            QCOMPARE(got.borderStyle, want.borderStyle);
            // Record gives no dash lengths, yet 4 and 4 are expected back: a dashed border made
            // without lengths is stored with these.
            if (want.borderStyle == 2)
                QVERIFY2(Near(got.dash[0], 4) && Near(got.dash[1], 4), what);
            QVERIFY2(Near(got.color.red, want.color.red) && Near(got.color.green, want.color.green) &&
                         Near(got.color.blue, want.color.blue),
                     what);

            // The action is fetched separately through page index and link id, because the link
            // record itself carries no target.
            PdfActionPtr action = doc.GetLinkAction(0, got.id);
            QVERIFY2(action, what);
            QCOMPARE(GetActionType(action.get()), kCases[i].type);
            if (kCases[i].type == PDFCORE_ACTION_GOTO) {
                PDFCORE_PAGE_DEST dest{};
                QVERIFY(GetActionDestination(action.get(), &dest));
                QCOMPARE(dest.pageIndex, 2);
                PDFCORE_RECT rect{};
                QVERIFY(doc.GetPageDestRect(dest, &rect));
                QVERIFY(Near(rect.left, 36) && Near(rect.top, 300));
            } else if (kCases[i].type == PDFCORE_ACTION_URI) {
                QCOMPARE(GetActionUrl(action.get()), std::string(kCases[i].target));
            } else {
                QCOMPARE(GetActionFile(action.get()), std::string(kCases[i].target));
            }
        }
        // Other pages have none, and a page out of range gives an empty list, not a failure.
        QVERIFY(doc.GetLinkInfoList(1).empty());
        QVERIFY(doc.GetLinkInfoList(99).empty());
    }

    // The point (100, 215) lies inside the web link, which covers x 72 to 192 and y 200 to 230, so
    // the answer must be links[1]. The point (400, 700) is right of and below all four rectangles.
    void linkUnderAPointIsFound()
    {
        const QString path = MakeLinks(QStringLiteral("hit"));
        QVERIFY(!path.isEmpty());
        PdfDocument doc(true);
        QCOMPARE(doc.LoadFile(path.toUtf8().constData(), ""), 0);
        const std::vector<PDFCORE_LINK_INFO> links = doc.GetLinkInfoList(0);
        PDFCORE_PAGE_ELEMENT element{};
        QVERIFY(doc.GetPageElementAtPos(0, PDFCORE_POINT{100, 215}, &element));
        QCOMPARE(element.kind, int(PDFCORE_ELEMENT_LINK));
        QCOMPARE(element.id.num, links[1].id.num);
        QVERIFY(!doc.GetPageElementAtPos(0, PDFCORE_POINT{400, 700}, &element));
    }

    void updateAndDeleteSurviveReload()
    {
        const QString path = MakeLinks(QStringLiteral("update"));
        QVERIFY(!path.isEmpty());
        const QString saved = m_dir.filePath(QStringLiteral("update-saved.pdf"));
        // The id is kept outside the block because the second document looks the link up by it,
        // which also proves that saving does not renumber the link.
        PDFCORE_OBJECT_ID web{};
        {
            PdfDocument doc(true);
            QCOMPARE(doc.LoadFile(path.toUtf8().constData(), ""), 0);
            std::vector<PDFCORE_LINK_INFO> links = doc.GetLinkInfoList(0);
            web = links[1].id;
            // The edit starts from the record as it was read, so that fields not meant to change
            // are passed back with their present values.
            PDFCORE_LINK_INFO moved = links[1];
            moved.rect = PDFCORE_RECT{300, 500, 400, 520};
            moved.borderStyle = 0;
            PdfActionPtr other(CreateAction(PDFCORE_ACTION_URI));
            SetActionUrl(other.get(), "mailto:someone@example.org");
            QVERIFY(doc.UpdateLink(0, web, moved, other.get()));
            // Without an action the target stays as it was.
            QVERIFY(doc.UpdateLink(0, links[2].id, links[2], nullptr));
            QVERIFY(doc.DeleteLink(0, links[0].id));
            // Deleting the same link twice shows that the second call finds nothing and answers
            // false instead of reporting success.
            QVERIFY(!doc.DeleteLink(0, links[0].id));
            QVERIFY(!doc.UpdateLink(1, web, moved, nullptr)); // not on that page
            QCOMPARE(doc.Save(saved.toUtf8().constData()), 0);
        }
        // The document that was edited is destroyed by now, so these checks see only what reached
        // the saved file.
        PdfDocument doc(true);
        QCOMPARE(doc.LoadFile(saved.toUtf8().constData(), ""), 0);
        const std::vector<PDFCORE_LINK_INFO> links = doc.GetLinkInfoList(0);
        QCOMPARE(int(links.size()), 3);
        PDFCORE_LINK_INFO info{};
        QVERIFY(doc.GetLinkInfo(0, web, &info));
        QVERIFY(Near(info.rect.left, 300) && Near(info.rect.bottom, 520));
        QCOMPARE(info.borderStyle, 0);
        QCOMPARE(GetActionUrl(doc.GetLinkAction(0, web).get()), std::string("mailto:someone@example.org"));
        // With the go-to deleted the list has moved up by one: links[1] is now the launch link,
        // which is row 2 of kCases.
        QCOMPARE(GetActionFile(doc.GetLinkAction(0, links[1].id).get()), std::string(kCases[2].target));
    }

    void linkTextByActionType()
    {
        const QString path = MakeLinks(QStringLiteral("text"));
        QVERIFY(!path.isEmpty());
        ViewedCore viewed;
        QCOMPARE(viewed.Open(path), 0);
        LinkModule* module = viewed.Core().GetLinkModule();
        // The list comes from the engine with page index 0, while the module calls below name the
        // same page as 1.
        const std::vector<PDFCORE_LINK_INFO> links = viewed.Core().GetDocument()->GetLinkInfoList(0);
        const QStringList expected{
            QStringLiteral("Page 3"), QStringLiteral("Open Link: https://example.org/x?y=1&z=\u00e9"),
            QStringLiteral("Open File: /tmp/report \u2713.txt"), QStringLiteral("Open File: other.pdf")};
        for (int i = 0; i < expected.size(); ++i) {
            QCOMPARE(module->BuildLinkText(1, links[size_t(i)].id), expected[i]);
            QCOMPARE(module->GetLinkActionType(1, links[size_t(i)].id), kCases[i].type);
        }
        // Eleven is the length of the prefix "Open Link: ", so the rest of the expected text is
        // the bare address.
        QCOMPARE(module->GetLinkUrl(1, links[1].id), expected[1].mid(11));
        QVERIFY(module->GetLinkUrl(1, links[0].id).isEmpty());

        QSignalSpy shown(module, &LinkModule::SignalShowLinkText);
        module->ShowLinkText(1, PDFCORE_OBJECT_ID{99999, 0}); // unknown link: empty text, still shown
        QCOMPARE(shown.count(), 1);
        QVERIFY(shown.first().first().toString().isEmpty());
    }

    void activationJumpsOrHandsTargetsOn()
    {
        const QString path = MakeLinks(QStringLiteral("activate"));
        QVERIFY(!path.isEmpty());
        ViewedCore viewed;
        QCOMPARE(viewed.Open(path), 0);
        LinkModule* module = viewed.Core().GetLinkModule();
        const std::vector<PDFCORE_LINK_INFO> links = viewed.Core().GetDocument()->GetLinkInfoList(0);
        QSignalSpy url(module, &LinkModule::SignalOpenLinkUrl);
        QSignalSpy file(module, &LinkModule::SignalOpenLinkFile);
        QSignalSpy pdf(module, &LinkModule::SignalOpenLinkPdf);

        // The spies are in place before the first activation and counted after the last. A count
        // of one for each signal therefore also shows that the go-to sent none and that no link
        // was announced under the wrong kind.
        module->ActivateLink(1, links[0].id);
        QCOMPARE(viewed.Vertical().value(), viewed.ExpectedScrollY(3, QPointF(36, 300)));
        // Without this check the comparison above could pass with no scrolling at all if the
        // expected position were 0.
        QVERIFY(viewed.Vertical().value() > 0);

        module->ActivateLink(1, links[1].id);
        module->ActivateLink(1, links[2].id);
        module->ActivateLink(1, links[3].id);
        QCOMPARE(url.count(), 1);
        QCOMPARE(url.first().first().toString(), QStringLiteral("https://example.org/x?y=1&z=\u00e9"));
        QCOMPARE(file.count(), 1);
        QCOMPARE(file.first().first().toString(), QStringLiteral("/tmp/report \u2713.txt"));
        QCOMPARE(pdf.count(), 1);
        QCOMPARE(pdf.first().first().toString(), QStringLiteral("other.pdf"));
    }

    // A go-to whose page is gone (here: deleted after the link was made) says nothing and does nothing.
    void linkToAMissingPageDoesNothing()
    {
        const QString source = m_dir.filePath(QStringLiteral("missing-src.pdf"));
        QVERIFY(PdfFixtures::WriteDocument(source, 3));
        const QString path = m_dir.filePath(QStringLiteral("missing.pdf"));
        {
            PdfDocument doc(true);
            QCOMPARE(doc.LoadFile(source.toUtf8().constData(), ""), 0);
            PdfActionPtr action = MakeAction(doc, PDFCORE_ACTION_GOTO, "");
            QVERIFY(doc.AddLink(0, Record(72, 100, 1, 0, {0, 0, 0}), action.get()).num > 0);
            // This is the index of the last of three pages, the one MakeAction points to. The
            // range only holds a pointer to it, so the variable has to live until DeletePages
            // returns.
            int32_t lastPage = 2;
            PdfPageRange last{};
            // With from and to at -1 the range names no interval, and the page to delete comes
            // from the index list alone.
            last.from = last.to = -1;
            last.indexes = &lastPage;
            last.count = 1;
            QVERIFY(doc.DeletePages(last));
            QCOMPARE(doc.Save(path.toUtf8().constData()), 0);
        }
        ViewedCore viewed;
        QCOMPARE(viewed.Open(path), 0);
        LinkModule* module = viewed.Core().GetLinkModule();
        const std::vector<PDFCORE_LINK_INFO> links = viewed.Core().GetDocument()->GetLinkInfoList(0);
        // The link outlives its target page, so the module really meets a go-to that leads nowhere
        // rather than an empty page.
        QCOMPARE(int(links.size()), 1);
        QVERIFY(module->BuildLinkText(1, links[0].id).isEmpty());
        const int before = viewed.Vertical().value();
        module->ActivateLink(1, links[0].id);
        QCOMPARE(viewed.Vertical().value(), before);
    }

    void deleteAllLinks()
    {
        const QString path = MakeLinks(QStringLiteral("deleteall"));
        QVERIFY(!path.isEmpty());
        ViewedCore viewed;
        QCOMPARE(viewed.Open(path), 0);
        LinkModule* module = viewed.Core().GetLinkModule();
        QVERIFY(module->DeleteAllLinks());
        QVERIFY(!module->DeleteAllLinks()); // nothing left to delete
        const QString saved = m_dir.filePath(QStringLiteral("deleteall-saved.pdf"));
        QCOMPARE(viewed.Core().GetDocument()->Save(saved.toUtf8().constData()), 0);
        PdfDocument doc(true);
        QCOMPARE(doc.LoadFile(saved.toUtf8().constData(), ""), 0);
        // The links were on the first page only, but each page is checked, so a link left or moved
        // elsewhere would be noticed too.
        for (int page = 0; page < doc.GetPageCount(); ++page)
            QVERIFY(doc.GetLinkInfoList(page).empty());
    }

    void withoutDocumentNothingHappens()
    {
        LinkModule module;
        QSignalSpy url(&module, &LinkModule::SignalOpenLinkUrl);
        module.ActivateLink(1, PDFCORE_OBJECT_ID{1, 0});
        // Zero is the answer for no action, here because the module stands alone without a core or
        // a document.
        QCOMPARE(module.GetLinkActionType(1, PDFCORE_OBJECT_ID{1, 0}), 0);
        QVERIFY(module.BuildLinkText(1, PDFCORE_OBJECT_ID{1, 0}).isEmpty());
        QVERIFY(!module.DeleteAllLinks());
        QCOMPARE(url.count(), 0);
    }
};

KVTEST_MAIN(ModuleLink)
#include "module_link.moc"
