// Draws the pictures of the default-viewer guide (two steps and the arrow) into both skins:
//   assoc_pictures <repo>/res/skin
// Build: g++ -std=c++17 -fPIC assoc_pictures.cpp $(pkg-config --cflags --libs Qt5Gui) -o assoc_pictures
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

// The colours of one skin. main fills both palettes by position, so a field added or moved here
// must be added or moved in both lists as well, or the colours shift to the wrong parts.
struct Palette
{
    QColor bg, panel, border, text, sub, accent, accentText, select;
};

// Draws one button and leaves its own pen and font on the painter. Step1 and Step2 call it last,
// so nothing drawn afterwards depends on them.
static void Button(QPainter& p, QRectF r, const QString& t, const Palette& c, bool primary, bool ring)
{
    QPainterPath path;
    path.addRoundedRect(r, 5, 5);
    // drawPath fills with the current brush as well as stroking. Frame leaves the brush of its
    // dots on the painter, and without this reset that colour would cover the fill below.
    p.setBrush(Qt::NoBrush);
    p.fillPath(path, primary ? c.accent : c.bg);
    p.setPen(QPen(primary ? c.accent : c.border, 1));
    p.drawPath(path);
    QFont f = p.font();
    f.setPixelSize(11);
    f.setBold(primary);
    p.setFont(f);
    p.setPen(primary ? c.accentText : c.text);
    p.drawText(r, Qt::AlignCenter, t);
    if (ring) {
        p.setPen(QPen(QColor(255, 140, 0), 2.5));
        p.setBrush(Qt::NoBrush);
        // The ring lies 5 px outside the button. In Step2 the button spans x 88 to 188, so the
        // ring runs from 83 to 193, clear of Cancel, which ends at 78, and of the window edge at
        // 198.
        p.drawRoundedRect(r.adjusted(-5, -5, 5, 5), 8, 8);
    }
}

// Draws the mock window that both steps build on. It has to come first, because the panel fill
// would cover whatever was drawn inside it earlier.
static void Frame(QPainter& p, QRectF r, const QString& title, const Palette& c)
{
    QPainterPath path;
    path.addRoundedRect(r, 8, 8);
    p.setBrush(Qt::NoBrush);
    p.fillPath(path, c.panel);
    p.setPen(QPen(c.border, 1));
    p.drawPath(path);
    p.setPen(c.border);
    p.drawLine(QPointF(r.left(), r.top() + 26), QPointF(r.right(), r.top() + 26));
    QFont f = p.font();
    f.setPixelSize(11);
    f.setBold(true);
    p.setFont(f);
    p.setPen(c.text);
    p.drawText(QRectF(r.left() + 10, r.top(), r.width() - 20, 26), Qt::AlignVCenter, title);
    for (int i = 0; i < 3; ++i) {
        p.setBrush(c.border);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(r.right() - 14 - i * 12, r.top() + 13), 3.5, 3.5);
    }
}

static QImage Step1(const Palette& c)
{
    QImage img(204, 257, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Frame(p, QRectF(6, 20, 192, 220), "Korvan", c);
    // document icon
    QRectF doc(72, 66, 60, 76);
    QPainterPath d;
    d.moveTo(doc.topLeft());
    d.lineTo(doc.right() - 16, doc.top());
    d.lineTo(doc.right(), doc.top() + 16);
    d.lineTo(doc.bottomRight());
    d.lineTo(doc.bottomLeft());
    d.closeSubpath();
    p.fillPath(d, c.bg);
    p.setPen(QPen(c.border, 1.2));
    p.drawPath(d);
    QRectF tag(doc.left() - 8, doc.top() + 40, 44, 18);
    QPainterPath t;
    t.addRoundedRect(tag, 3, 3);
    p.fillPath(t, QColor(226, 59, 59));
    QFont f = p.font();
    f.setPixelSize(10);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(tag, Qt::AlignCenter, "PDF");
    for (int i = 0; i < 3; ++i) {
        p.setPen(QPen(c.sub, 2));
        // The first line stops at x 114 and the other two at 122; the last sits at y 96, above the
        // tag's top at 106.
        p.drawLine(QPointF(doc.left() + 10, doc.top() + 14 + i * 8),
                   QPointF(doc.right() - 18 + (i ? 8 : 0), doc.top() + 14 + i * 8));
    }
    f.setPixelSize(10);
    f.setBold(false);
    p.setFont(f);
    p.setPen(c.sub);
    p.drawText(QRectF(16, 150, 172, 30), Qt::AlignCenter | Qt::TextWordWrap, "application/pdf");
    Button(p, QRectF(42, 194, 120, 28), "Set as Default", c, true, true);
    return img;
}

static QImage Step2(const Palette& c)
{
    QImage img(204, 257, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Frame(p, QRectF(6, 20, 192, 220), "Open With", c);
    const char* apps[] = {"Document Viewer", "Korvan", "Image Viewer", "Web Browser"};
    QFont f = p.font();
    f.setPixelSize(11);
    for (int i = 0; i < 4; ++i) {
        // Rows are 28 px high and 32 apart: the tops fall at 54, 86, 118 and 150, so the last row
        // ends at 178, above the button ring that starts at 193.
        QRectF row(14, 54 + i * 32, 176, 28);
        if (i == 1) {
            QPainterPath s;
            s.addRoundedRect(row, 4, 4);
            p.fillPath(s, c.select);
        }
        QRectF icon(row.left() + 8, row.top() + 6, 16, 16);
        QPainterPath ic;
        ic.addRoundedRect(icon, 3, 3);
        p.fillPath(ic, i == 1 ? c.accent : c.border);
        // f is shared by the four rows, so bold is set on each pass; otherwise the rows after the
        // highlighted one would stay bold.
        f.setBold(i == 1);
        p.setFont(f);
        p.setPen(c.text);
        p.drawText(row.adjusted(32, 0, 0, 0), Qt::AlignVCenter, apps[i]);
    }
    Button(p, QRectF(16, 198, 62, 28), "Cancel", c, false, false);
    Button(p, QRectF(88, 198, 100, 28), "Set as Default", c, true, true);
    return img;
}

static QImage Arrow(const Palette& c)
{
    QImage img(40, 32, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(c.accent, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(6, 16), QPointF(32, 16));
    p.drawLine(QPointF(24, 8), QPointF(33, 16));
    p.drawLine(QPointF(24, 24), QPointF(33, 16));
    return img;
}

int main(int argc, char** argv)
{
    // Text drawing needs the font support that comes with the application object, so it must exist
    // before the first picture is painted.
    QGuiApplication app(argc, argv);
    const QString root = argv[1];
    Palette light{QColor("#ffffff"), QColor("#f7f8fa"), QColor("#d5d8de"), QColor("#1f2329"),
                  QColor("#8f959e"), QColor("#E0383E"), Qt::white,         QColor("#FDECEC")};
    Palette dark{QColor("#2b2d31"), QColor("#36383d"), QColor("#55585e"), QColor("#e8eaed"),
                 QColor("#9aa0a6"), QColor("#E0383E"), Qt::white,         QColor("#3D2224")};
    for (auto [name, c] : {std::pair<QString, Palette>{"light", light}, {"dark", dark}}) {
        const QString dir = root + "/" + name + "/resoures/main/assoc";
        // mkpath creates missing parents and accepts a folder that is already there, so a repeated
        // run replaces the pictures.
        QDir().mkpath(dir);
        Step1(c).save(dir + "/img_step1.png");
        Step2(c).save(dir + "/img_step2.png");
        Arrow(c).save(dir + "/img_to.png");
    }
}
