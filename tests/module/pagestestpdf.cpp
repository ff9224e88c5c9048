/*
 * Builds small PDF files from page descriptions and writes them to disk. Build reserves object
 * numbers before filling in the bodies, because pages, their parent node and link targets refer to
 * each other by number. Writer collects the bodies, and PdfFixtures::AssemblePdf turns them into
 * the bytes of the file. NumberedPages and QuarterPage supply pages whose labels tell pages or
 * quarters apart after an edit.
 */
#include "pagestestpdf.h"

#include "pdffixtures.h"

#include <QFile>
#include <QRectF>
#include <QSaveFile>

namespace PagesTestPdf {
namespace {

// Fixed notation, because PDF numbers have no exponent form: 12.5 becomes "12.50".
QByteArray Num(double v)
{
    return QByteArray::number(v, 'f', 2);
}

// Writes corners, not a size: QRectF(10, 20, 30, 40) gives [10.00 20.00 40.00 60.00]. With y up,
// top() is the lower edge.
QByteArray RectArray(const QRectF& r)
{
    return "[" + Num(r.left()) + " " + Num(r.top()) + " " + Num(r.right()) + " " + Num(r.bottom()) + "]";
}

QByteArray Stream(const QByteArray& dict, const QByteArray& data)
{
    // Length counts the data alone, without the line break before endstream.
    return "<<" + dict + " /Length " + QByteArray::number(data.size()) + ">>\nstream\n" + data +
           "\nendstream";
}

QByteArray PageContent(const Page& page)
{
    QByteArray content;
    // Each label has its own BT and ET, so its Td starts from the page origin and not from the
    // label before. The text is not escaped and must hold no backslash or unbalanced parenthesis.
    for (const Label& label : page.labels)
        content += "BT /F1 " + Num(label.size) + " Tf " + Num(label.origin.x()) + " " +
                   Num(label.origin.y()) + " Td (" + label.text.toLatin1() + ") Tj ET\n";
    return content;
}

// Collects objects and writes them with a correct cross-reference table.
class Writer
{
public:
    // Object numbers start at 1, so the list size after the append is the new number. A reserved
    // object stays empty until Set() fills it.
    int Reserve()
    {
        m_objects.append(QByteArray());
        return m_objects.size();
    }
    void Set(int num, const QByteArray& body) { m_objects[num - 1] = body; }
    int Add(const QByteArray& body)
    {
        const int num = Reserve();
        Set(num, body);
        return num;
    }
    QByteArray Finish(int root) const { return PdfFixtures::AssemblePdf(m_objects, root); }

private:
    QList<QByteArray> m_objects;
};

QByteArray Ref(int num)
{
    return QByteArray::number(num) + " 0 R";
}

int AddSquare(Writer& w, const QRectF& r, int pageNum)
{
    // The outline is 2 wide and inset by 1, so it stays inside the box: an 80 x 60 square draws "1
    // 1 78 58 re" with two decimals each.
    const QByteArray ap =
        Stream("/Type/XObject /Subtype/Form /BBox [0 0 " + Num(r.width()) + " " + Num(r.height()) + "]",
               "1 0 0 RG 2 w 1 1 " + Num(r.width() - 2) + " " + Num(r.height() - 2) + " re S");
    const int apNum = w.Add(ap);
    return w.Add("<</Type/Annot /Subtype/Square /Rect " + RectArray(r) +
                 " /C [1 0 0] /Contents (square) /P " + Ref(pageNum) + " /AP <</N " + Ref(apNum) + ">>>>");
}

} // namespace

QByteArray Build(const QList<Page>& pages, const Options& options)
{
    Writer w;
    // The order fixes the numbers: catalog 1, root 2, font 3, then the intermediate node if there
    // is one, then the pages.
    const int catalog = w.Reserve();
    const int root = w.Reserve();
    const int font = w.Add("<</Type/Font /Subtype/Type1 /BaseFont/Helvetica /Encoding/WinAnsiEncoding>>");
    const QByteArray resources = "<</Font <</F1 " + Ref(font) + ">>>>";
    // An inherited rotation of 0 also creates the intermediate node; only a negative value leaves
    // it out.
    const bool inherit = options.inheritedRotate >= 0;
    const int parent = inherit ? w.Reserve() : root;
    // Reserved up front so that a link on an early page can point to a later one.
    QList<int> pageNums;
    for (int i = 0; i < pages.size(); ++i)
        pageNums.append(w.Reserve());
    QByteArray kids;
    for (int p = 0; p < pages.size(); ++p) {
        const Page& page = pages[p];
        const int pageNum = pageNums[p];
        const int content = w.Add(Stream("", PageContent(page)));
        QByteArray annots;
        for (const QRectF& square : page.squares)
            annots += Ref(AddSquare(w, square, pageNum)) + " ";
        for (const auto& link : page.links)
            annots += Ref(w.Add("<</Type/Annot /Subtype/Link /Rect [10 10 60 30] /Border [0 0 0] /Dest [" +
                                Ref(pageNums.value(link.first)) + " /XYZ " + Num(link.second.x()) + " " +
                                Num(link.second.y()) + " 0]>>")) +
                      " ";
        QByteArray dict = "<</Type/Page /Parent " + Ref(parent) + " /Contents " + Ref(content);
        // The MediaBox stands on the page in both layouts; only the resources move to the parent.
        dict += " /MediaBox [0 0 " + Num(page.width) + " " + Num(page.height) + "]";
        if (!inherit)
            dict += " /Resources " + resources;
        // A rotation of 0 is not written, so an inherited value stays in force.
        if (page.rotate)
            dict += " /Rotate " + QByteArray::number(page.rotate);
        if (!annots.isEmpty())
            dict += " /Annots [" + annots + "]";
        w.Set(pageNum, dict + ">>");
        kids += Ref(pageNum) + " ";
    }
    const QByteArray count = QByteArray::number(pages.size());
    if (inherit) {
        w.Set(parent, "<</Type/Pages /Parent " + Ref(root) + " /Kids [" + kids + "] /Count " + count +
                          " /Rotate " + QByteArray::number(options.inheritedRotate) + " /Resources " +
                          resources + ">>");
        // The root now has one kid but keeps the full count, because Count is the number of pages
        // below a node, not of its direct kids.
        kids = Ref(parent);
    }
    w.Set(root, "<</Type/Pages /Kids [" + kids + "] /Count " + count + ">>");
    w.Set(catalog, "<</Type/Catalog /Pages " + Ref(root) + ">>");
    return w.Finish(catalog);
}

bool Write(const QString& path, const QList<Page>& pages, const Options& options)
{
    QSaveFile file(path);
    // QSaveFile replaces the target only in commit(), so a failed write leaves no half-written
    // file under this name.
    return file.open(QIODevice::WriteOnly) && file.write(Build(pages, options)) >= 0 && file.commit();
}

QList<Page> NumberedPages(int count, double width, double height)
{
    QList<Page> pages;
    for (int n = 1; n <= count; ++n) {
        Page page;
        page.width = width;
        page.height = height;
        page.labels.append({QStringLiteral("Page%1").arg(n), QPointF(20, height - 40), 20});
        pages.append(page);
    }
    return pages;
}

// On the default 400 x 600 page "TL" starts at (88, 450) and "BR" at (288, 150).
Page QuarterPage(double width, double height)
{
    Page page;
    page.width = width;
    page.height = height;
    const double size = 20;
    // Label origins so that each label lies well inside its quarter (y up: top quarters high).
    page.labels.append({QStringLiteral("TL"), QPointF(width * 0.25 - 12, height * 0.75), size});
    page.labels.append({QStringLiteral("TR"), QPointF(width * 0.75 - 12, height * 0.75), size});
    page.labels.append({QStringLiteral("BL"), QPointF(width * 0.25 - 12, height * 0.25), size});
    page.labels.append({QStringLiteral("BR"), QPointF(width * 0.75 - 12, height * 0.25), size});
    return page;
}

} // namespace PagesTestPdf
