/*
 * Gives tests a document window that is really shown, small PDF documents built in memory, and a
 * record of the text a paint routine draws. The builders return bytes; WriteFile can put them on
 * disk, since Window::Open takes a path. Each builder lists its objects in order for AssemblePdf,
 * and an object's place in the list, counted from one, is the number other objects refer to it by.
 * Adding or dropping an object therefore shifts every later reference.
 */
#include "sidefixture.h"

#include "pdffixtures.h"
#include "view/cpdfwidget.h"
#include "window/mainbox.h"
#include "window/mainboxui.h"

#include <QFile>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QtTest>

namespace SideFixture {

// Fails when no MainBox comes back or the parent is not exposed in time. Opening again replaces
// the parent widget, and Ui and Core go through the box, so call them only after a successful
// Open.
bool Window::Open(const QString& path)
{
    parent = std::make_unique<QWidget>();
    parent->resize(1000, 700);
    parent->show();
    int error = -1;
    box = qobject_cast<MainBox*>(MainBox::CreatePdfBox(parent.get(), path, QVariantMap(), error));
    if (!box)
        return false;
    box->setGeometry(QRect(QPoint(0, 0), parent->size()));
    box->show();
    return QTest::qWaitForWindowExposed(parent.get());
}

const MainBoxUi& Window::Ui() const
{
    return box->UiForTest();
}

CPdfCore* Window::Core() const
{
    return Ui().pdfWidget->GetPdfCore();
}

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A short write counts as failure too, as the written count must equal the size.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A file that cannot be opened and an empty file both give an empty array.
QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Objects 3 to 5 are the pages and 6 to 9 the annotations. The first page lists 7 before 6, so its
// annotation order differs from the object order.
QByteArray CommentsPdf()
{
    // Taken at run time, so that the note's modification date falls on the current day whenever
    // the test runs.
    const QByteArray today = QDate::currentDate().toString(QStringLiteral("yyyyMMdd")).toLatin1();
    QList<QByteArray> objects;
    objects << "<< /Type /Catalog /Pages 2 0 R >>";
    objects << "<< /Type /Pages /Kids [3 0 R 4 0 R 5 0 R] /Count 3 >>";
    objects << "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Annots [7 0 R 6 0 R] >>";
    objects << "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Annots [8 0 R] >>";
    objects << "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Annots [9 0 R] >>";
    objects << "<< /Type /Annot /Subtype /Square /Rect [100 500 200 600] /C [1 0 0] /T (Alice) /Contents "
               "(Square) "
               "/M (D:20240307090500Z) >>";
    objects << "<< /Type /Annot /Subtype /Text /Rect [300 600 320 620] /C [1 1 0] /T (<b>x</b>) "
               "/Contents (Note <i>one</i>) /M (D:" +
                   today + "080910Z) >>";
    // Has no author, date or contents, unlike the square and the note.
    objects << "<< /Type /Annot /Subtype /Caret /Rect [100 100 120 120] /C [0 0 1] >>";
    objects << "<< /Type /Annot /Subtype /Circle /Rect [100 100 300 300] /C [0 0 1] /T (Bob) >>";
    return PdfFixtures::AssemblePdf(objects);
}

QByteArray AttachmentsPdf(const QList<File>& files, const File* commentFile)
{
    QList<QByteArray> objects;
    // File i takes two objects: its file specification at 5 + 2i and its stream right after. With
    // two files these are 5 to 8, and a comment file adds the annotation at 9, its specification
    // at 10 and its stream at 11.
    const int firstFile = 5;
    QByteArray names;
    // Walks backwards so that name order is the reverse of file order: two files give key1 for
    // object 7 and key2 for object 5.
    for (int i = files.size() - 1; i >= 0; --i) {
        const int spec = firstFile + 2 * i;
        names += "(key" + QByteArray::number(files.size() - i) + ") " + QByteArray::number(spec) + " 0 R ";
    }
    const int commentObject = firstFile + 2 * files.size();
    objects << "<< /Type /Catalog /Pages 2 0 R /Names << /EmbeddedFiles << /Names [ " + names + "] >> >> >>";
    objects << QByteArray(commentFile ? "<< /Type /Pages /Kids [3 0 R 4 0 R] /Count 2 >>"
                                      : "<< /Type /Pages /Kids [3 0 R] /Count 1 >>");
    objects << "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 300 300] >>";
    // Without a comment file an empty dictionary holds place 4, so the files still start at object
    // 5.
    objects << (commentFile ? "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 300 300] /Annots [" +
                                  QByteArray::number(commentObject) + " 0 R] >>"
                            : QByteArray("<< >>"));
    auto addFile = [&objects](const File& file, int stream) {
        // The name goes into a PDF literal string unescaped, so it must not contain a backslash or
        // an unbalanced parenthesis.
        objects << "<< /Type /Filespec /F (" + file.name + ") /UF (" + file.name + ") /EF << /F " +
                       QByteArray::number(stream) + " 0 R >> >>";
        objects << "<< /Type /EmbeddedFile /Length " + QByteArray::number(file.bytes.size()) +
                       " /Params << /Size " + QByteArray::number(file.bytes.size()) +
                       " /ModDate (D:20240307090500Z) >> >>\nstream\n" + file.bytes + "\nendstream";
    };
    for (int i = 0; i < files.size(); ++i)
        addFile(files[i], firstFile + 2 * i + 1);
    if (commentFile) {
        objects << "<< /Type /Annot /Subtype /FileAttachment /Rect [50 50 66 66] /Name /PushPin /FS " +
                       QByteArray::number(commentObject + 1) + " 0 R /T (Carol) >>";
        addFile(*commentFile, commentObject + 2);
    }
    return PdfFixtures::AssemblePdf(objects);
}

QByteArray ImagePdf()
{
    // The matrix scales the unit square of the image to 200 x 100 with its lower left corner at
    // (100, 642). Its top is at 742, 100 below the top of the 842 high page.
    const QByteArray content = "q 200 0 0 100 100 642 cm /Im1 Do Q";
    // The length is given because the data holds zero bytes, at which a plain C string would end:
    // 2 x 2 pixels of 3 bytes make 12.
    const QByteArray pixels("\xff\x00\x00\x00\xff\x00\x00\x00\xff\xff\xff\x00", 12);
    QList<QByteArray> objects;
    objects << "<< /Type /Catalog /Pages 2 0 R >>";
    objects << "<< /Type /Pages /Kids [3 0 R] /Count 1 >>";
    objects
        << "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Resources << /XObject << /Im1 5 0 R >> >> "
           "/Contents 4 0 R >>";
    objects << "<< /Length " + QByteArray::number(content.size()) + " >>\nstream\n" + content + "\nendstream";
    objects
        << "<< /Type /XObject /Subtype /Image /Width 2 /Height 2 /ColorSpace /DeviceRGB /BitsPerComponent 8 "
           "/Length 12 >>\nstream\n" +
               pixels + "\nendstream";
    return PdfFixtures::AssemblePdf(objects);
}

namespace {

// A paint engine that only keeps the texts drawn on it.
class TextEngine : public QPaintEngine
{
public:
    // Claiming all features keeps QPainter from emulating missing ones through other drawing
    // calls.
    TextEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
    void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
    void drawRects(const QRectF*, int) override {}
    void drawRects(const QRect*, int) override {}
    void drawLines(const QLineF*, int) override {}
    void drawLines(const QLine*, int) override {}
    void drawEllipse(const QRectF&) override {}
    void drawPoints(const QPointF*, int) override {}
    // QPainter may split one drawn string into several items, each of which becomes its own entry.
    void drawTextItem(const QPointF&, const QTextItem& item) override { texts << item.text(); }
    Type type() const override { return QPaintEngine::User; }
    QStringList texts;
};

class TextDevice : public QPaintDevice
{
public:
    QPaintEngine* paintEngine() const override { return &m_engine; }
    QStringList Texts() const { return m_engine.texts; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return 400;
        case PdmHeight:
            return 400;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        // Qt divides this metric by the same scale, so the ratio reads back as 1.0.
        case PdmDevicePixelRatioScaled:
            return int(QPaintDevice::devicePixelRatioFScale());
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        default:
            return 400;
        }
    }

private:
    // Mutable because the const paintEngine has to hand out a non-const pointer.
    mutable TextEngine m_engine;
};

} // namespace

QStringList DrawnTexts(const std::function<void(QPainter*)>& paint)
{
    TextDevice device;
    {
        // The inner scope ends the painter before the texts are read and before its device is
        // destroyed.
        QPainter painter(&device);
        paint(&painter);
    }
    return device.Texts();
}

} // namespace SideFixture
