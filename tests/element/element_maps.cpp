// The property maps of page content against the real engine: the text block map the property side
// page shows for a block of a real page, the image map, and links added and rewritten from the link
// dialog's map, rectangles drawn backwards included.
#include "cpdfcore.h"
#include "cpdfwidget.h"
#include "elementfixture.h"
#include "elementmodule.h"
#include "elementpropertymap.h"
#include "kvtest.h"
#include "linkpropertymap.h"

#include <QSignalSpy>
#include <QSizeF>
#include <QTemporaryDir>

#include <cmath>

namespace {

PDFCORE_PAGE_ELEMENT TextBlock(int index)
{
    PDFCORE_PAGE_ELEMENT element{};
    element.kind = PDFCORE_ELEMENT_TEXT_BLOCK;
    element.index = index;
    return element;
}

QVariantMap WebLink(const QString& url)
{
    return QVariantMap{{QStringLiteral("action_type"), 18}, {QStringLiteral("link_url"), url},
                       {QStringLiteral("border_width"), 1}, {QStringLiteral("border_style"), 0},
                       {QStringLiteral("red"), 1.0},        {QStringLiteral("green"), 0.0},
                       {QStringLiteral("blue"), 0.0}};
}

QRectF LinkRect(PdfDocument& doc, const PDFCORE_OBJECT_ID& id)
{
    PDFCORE_LINK_INFO info{};
    if (!doc.GetLinkInfo(0, id, &info))
        return QRectF();
    return QRectF(QPointF(info.rect.left, info.rect.top), QPointF(info.rect.right, info.rect.bottom));
}

} // namespace

class TestElementMaps : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    int m_files = 0;

    QString NewDocument()
    {
        const QString path = m_dir.filePath(QStringLiteral("doc%1.pdf").arg(++m_files));
        return ElementFixture::WriteDocument(path) ? path : QString();
    }

private slots:
    // A press on a line of the page's own text selects its block; the property map is the style at
    // the caret (the fixture's 24 pt Helvetica, black) with "element_type" 2.
    void textBlockMapOfARealPage()
    {
        ElementView view;
        QVERIFY(view.Open(NewDocument()));
        ElementModule& elements = view.Elements();
        view.Click(view.PageToViewport(ElementFixture::TextPoint()));
        QTRY_COMPARE(elements.GetSelectedElementKind(), int(PDFCORE_ELEMENT_TEXT_BLOCK));

        const QVariantMap map = view.View().GetElementProperty();
        QCOMPARE(map.value(QStringLiteral("element_type")).toInt(), 2);
        QVERIFY2(std::abs(map.value(QStringLiteral("font_size")).toFloat() - 24.0f) < 0.5f,
                 qPrintable(map.value(QStringLiteral("font_size")).toString()));
        QVERIFY(map.value(QStringLiteral("font_name"))
                    .toString()
                    .contains(QStringLiteral("Helvetica"), Qt::CaseInsensitive));
        for (const char* key : {"red", "green", "blue"})
            QCOMPARE(map.value(QLatin1String(key)).toFloat(), 0.0f);
        // Every key of a text style is there.
        for (const char* key : {"font_name", "font_local_name", "font_size", "red", "green", "blue", "bold",
                                "italic", "underline", "strikethrough", "superscript", "subscript",
                                "char_scale", "char_spacing", "alignment", "line_gap", "para_gap"})
            QVERIFY2(map.contains(QLatin1String(key)), key);
        QCOMPARE(MakeTextBlockPropertyMap(&view.Document(), 1), map);
    }

    // Without a text caret on the page (no block being edited) the map is empty, so the side page
    // shows its empty page.
    void textBlockMapWithoutCaretIsEmpty()
    {
        ElementView view;
        QVERIFY(view.Open(NewDocument()));
        QVERIFY(MakeTextBlockPropertyMap(&view.Document(), 1).isEmpty());
        QVERIFY(MakeTextBlockPropertyMap(&view.Document(), 2).isEmpty());
        QVERIFY(MakeTextBlockPropertyMap(nullptr, 1).isEmpty());
        // A block selected and then left loses its caret.
        view.Elements().SelectElement(1, TextBlock(0));
        view.Elements().SetTextBlockFocus(ElementFixture::TextPoint());
        QVERIFY(!MakeTextBlockPropertyMap(&view.Document(), 1).isEmpty());
        view.Elements().SelectElement(0, PDFCORE_PAGE_ELEMENT{});
        QVERIFY(MakeTextBlockPropertyMap(&view.Document(), 1).isEmpty());
        QVERIFY(view.View().GetElementProperty().isEmpty());
    }

    // The image map: its size on the page and its opacity; empty while the crop frame is shown.
    void imageMap()
    {
        ElementView view;
        QVERIFY(view.Open(NewDocument()));
        ElementModule& elements = view.Elements();
        PDFCORE_PAGE_ELEMENT image{};
        image.kind = PDFCORE_ELEMENT_IMAGE;
        image.index = ElementFixture::ImageAt(view.Document(), 0, ElementFixture::ImageRect().center());
        elements.SelectElement(1, image);
        elements.SetSelectedImageOpacity(0.5f);
        const QVariantMap map = view.View().GetElementProperty();
        QCOMPARE(map.value(QStringLiteral("element_type")).toInt(), 1);
        QCOMPARE(map.value(QStringLiteral("image_size")).toSizeF(), QSizeF(200, 100));
        QVERIFY(std::abs(map.value(QStringLiteral("image_opacity")).toFloat() - 0.5f) < 0.01f);
        QCOMPARE(MakeImagePropertyMap(&view.Document(), 1, image), map);
        elements.CropSelectedImage();
        QVERIFY(view.View().GetElementProperty().isEmpty());
    }

    // A link is added over the rectangle of two page points whichever corners they are, with the
    // map's action and border; an empty map or an action the module cannot make adds nothing.
    void addLinkFromProperties_data()
    {
        QTest::addColumn<QPointF>("first");
        QTest::addColumn<QPointF>("second");
        QTest::addColumn<QVariantMap>("props");
        QTest::addColumn<bool>("added");
        const QVariantMap web = WebLink(QStringLiteral("https://example.org/added"));
        QTest::newRow("top left to bottom right") << QPointF(50, 600) << QPointF(250, 640) << web << true;
        QTest::newRow("bottom right to top left") << QPointF(250, 640) << QPointF(50, 600) << web << true;
        QTest::newRow("bottom left to top right") << QPointF(50, 640) << QPointF(250, 600) << web << true;
        QTest::newRow("cancelled dialog") << QPointF(50, 600) << QPointF(250, 640) << QVariantMap() << false;
        QTest::newRow("unknown action") << QPointF(50, 600) << QPointF(250, 640)
                                        << QVariantMap{{QStringLiteral("action_type"), 3}} << false;
    }

    void addLinkFromProperties()
    {
        QFETCH(QPointF, first);
        QFETCH(QPointF, second);
        QFETCH(QVariantMap, props);
        QFETCH(bool, added);
        ElementView view;
        QVERIFY(view.Open(NewDocument()));
        const PDFCORE_PAGE_ELEMENT link =
            view.Elements().AddLinkFromProperties(1, QPolygonF(QVector<QPointF>{first, second}), props);
        QCOMPARE(ElementModule::IsValidElement(link), added);
        if (!added)
            return;
        QCOMPARE(link.kind, int(PDFCORE_ELEMENT_LINK));
        QCOMPARE(LinkRect(view.Document(), link.id), QRectF(first, second).normalized());
        const QVariantMap back = MakeLinkPropertyMap(&view.Document(), 1, link.id);
        QCOMPARE(back.value(QStringLiteral("link_url")).toString(),
                 QStringLiteral("https://example.org/added"));
        QCOMPARE(back.value(QStringLiteral("red")).toFloat(), 1.0f);
    }

    // Rewriting a link answers what the engine answered: a link that is gone is not reported as
    // rewritten.
    void updateLinkAnswersTheEngine()
    {
        ElementView view;
        QVERIFY(view.Open(NewDocument()));
        PdfDocument& doc = view.Document();
        const std::vector<PDFCORE_LINK_INFO> links = doc.GetLinkInfoList(0);
        QCOMPARE(int(links.size()), 1);
        const PDFCORE_OBJECT_ID id = links.front().id;
        QVERIFY(UpdateLinkFromProperties(&doc, 1, id, WebLink(QStringLiteral("https://example.org/new"))));
        QCOMPARE(MakeLinkPropertyMap(&doc, 1, id).value(QStringLiteral("link_url")).toString(),
                 QStringLiteral("https://example.org/new"));
        QVERIFY(!UpdateLinkFromProperties(&doc, 1, id, QVariantMap()));
        QVERIFY(doc.DeleteLink(0, id));
        QVERIFY(!UpdateLinkFromProperties(&doc, 1, id, WebLink(QStringLiteral("https://example.org/gone"))));
    }
};

KVTEST_MAIN(TestElementMaps)
#include "element_maps.moc"
