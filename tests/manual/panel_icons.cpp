// Draws the pictures of the annotation tool panels into both skins:
//   panel_icons <repo>/res
// skin/<skin>/resoures/mainbox/side/<name>.png: the comment and text toolbars' buttons, the note
// editor's close and delete buttons (drawn dark in both skins: the note is yellow in both), the
// preset colour buttons color_0 to color_6, the custom and no-fill buttons, the shape buttons, the
// alignment, script, indent and spacing icons of the text panels and the opacity slider's
// checkerboard. Line drawings on a 24 x 24 grid written at
// 32 x 32 pixels, like the view's menu icons.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

namespace {

// One line drawing: the file name without its extension, and the SVG elements that Svg wraps into
// a complete document.
struct Picture
{
    const char* name;
    // Coordinates run from 0 to 24. An element without a stroke of its own inherits the skin's
    // stroke colour from the root element, and stroke='A' asks for the accent colour instead.
    const char* body;
};

// "A" is the accent colour of the skin, "C" the stroke colour.
const Picture kIcons[] = {
    {"icon_copy", "<rect x='8' y='8' width='12' height='13' rx='1'/><path d='M16 8V4H4v13h4'/>"},
    {"icon_note", "<path d='M5 4h14v11l-5 5H5z'/><path d='M14 20v-5h5M8 9h8M8 12h5'/>"},
    {"icon_property", "<path d='M4 7h10M18 7h2M4 17h2M10 17h10'/><circle cx='16' cy='7' r='2'/><circle "
                      "cx='8' cy='17' r='2'/>"},
    {"icon_cut",
     "<circle cx='7' cy='17' r='3'/><circle cx='17' cy='17' r='3'/><path d='M9 15L18 4M15 15L6 4'/>"},
    {"icon_line", "<path d='M5 19L19 5'/>"},
    {"icon_arrow", "<path d='M5 19L19 5M11 5h8v8'/>"},
    {"icon_rect", "<rect x='4' y='6' width='16' height='12' rx='1'/>"},
    {"icon_oval", "<ellipse cx='12' cy='12' rx='8.5' ry='6.5'/>"},
    {"icon_polygon", "<path d='M12 4l8 6-3 9H7l-3-9z'/>"},
    {"icon_lines", "<path d='M4 18l5-9 5 6 6-10'/>"},
    {"icon_align_left", "<path d='M4 6h16M4 10h10M4 14h16M4 18h10'/>"},
    {"icon_align_center", "<path d='M4 6h16M7 10h10M4 14h16M7 18h10'/>"},
    {"icon_align_right", "<path d='M4 6h16M10 10h10M4 14h16M10 18h10'/>"},
    {"icon_align_justify", "<path d='M4 6h16M4 10h16M4 14h16M4 18h16'/>"},
    {"icon_increase", "<path d='M3 19l5-13 5 13M4.8 14.5h6.4'/><path d='M16 9h6M19 6v6' stroke='A'/>"},
    {"icon_decrease", "<path d='M3 19l5-13 5 13M4.8 14.5h6.4'/><path d='M16 9h6' stroke='A'/>"},
    {"icon_bold", "<path d='M7 4h6a4 4 0 0 1 0 8H7zM7 12h7a4 4 0 0 1 0 8H7z' stroke-width='2.4'/>"},
    {"icon_italic", "<path d='M10 4h8M6 20h8M14 4l-4 16'/>"},
    {"icon_underline", "<path d='M7 4v7a5 5 0 0 0 10 0V4'/><path d='M5 20h14'/>"},
    {"icon_strike",
     "<path d='M16 7a4 3 0 0 0-4-2.5c-2.5 0-4 1.3-4 3s1.5 2.5 4 3'/><path d='M8 17a4 3 0 0 0 4 "
     "2.5c2.5 0 4-1.3 4-3 0-.9-.4-1.6-1-2'/><path d='M4 12h16'/>"},
    {"icon_font_color", "<path d='M6 15l6-12 6 12M8 11h8'/>"},
    {"icon_superscript",
     "<path d='M4 9l8 10M12 9l-8 10'/><path d='M15 5.5a2 2 0 1 1 3.2 1.6L15 10h4' stroke='A'/>"},
    {"icon_subscript",
     "<path d='M4 5l8 10M12 5l-8 10'/><path d='M15 15.5a2 2 0 1 1 3.2 1.6L15 20h4' stroke='A'/>"},
    {"icon_indent_decrease",
     "<path d='M4 5h16M11 10h9M11 14h9M4 19h16'/><path d='M8 9l-3 3 3 3' stroke='A'/>"},
    {"icon_indent_increase",
     "<path d='M4 5h16M11 10h9M11 14h9M4 19h16'/><path d='M4 9l3 3-3 3' stroke='A'/>"},
    {"icon_line_gap",
     "<path d='M10 6h10M10 12h10M10 18h10'/><path d='M5 4v16M3 6l2-2 2 2M3 18l2 2 2-2' stroke='A'/>"},
    {"icon_paragraph_gap",
     "<path d='M4 4h16M4 7.5h10M4 16.5h16M4 20h10'/><path d='M18 9.5v5M16.5 11l1.5-1.5 1.5 "
     "1.5M16.5 13l1.5 1.5 1.5-1.5' stroke='A'/>"},
    {"icon_char_scale",
     "<path d='M5 4h14M12 4v11'/><path d='M4 19h16M6 17l-2 2 2 2M18 17l2 2-2 2' stroke='A'/>"},
    {"icon_char_gap",
     "<path d='M3 15l3.5-9 3.5 9M4.2 12h4.6M14 6v9h3a2.2 2.2 0 0 0 0-4.5h-3M14 10.5h2.6a2.2 2.2 0 "
     "0 0 0-4.5H14'/><path d='M5 19.5h14M7 18l-2 1.5 2 1.5M17 18l2 1.5-2 1.5' stroke='A'/>"},
};

// The preset table of the colour rows: black, yellow, blue, orange, red, green, purple.
const char* const kPresets[] = {"#000000", "#FFF066", "#51A8FF", "#FF9F0A", "#FF685F", "#68DE64", "#AF60FF"};

// Draws an SVG text into a square image. Text that doesn't parse gives a null image, which the
// save step in main treats as a failure, so a broken drawing ends the run with code 1.
QImage Render(const QString& svg, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it must be cleared before the drawing, which covers
    // only part of it.
    image.fill(Qt::transparent);
    QSvgRenderer renderer(svg.toUtf8());
    if (!renderer.isValid())
        return QImage();
    QPainter painter(&image);
    // Without a target rectangle the drawing is stretched over the whole image. At size 32 one
    // grid unit becomes 1.33 pixels, and the stroke width of 1.5 becomes 2 pixels.
    renderer.render(&painter);
    return image;
}

QString Svg(const char* body, const QString& color, const QString& accent)
{
    QString text = QString::fromLatin1(body);
    // The quotes are part of the search text, so only a whole attribute value is replaced and path
    // data is left alone: stroke='A' becomes stroke='#ff9f0a' in the light skin. A body without
    // that mark can be given an empty accent.
    text.replace(QLatin1String("'A'"), QStringLiteral("'%1'").arg(accent));
    // The root element sets colour, width and round ends for all shapes, and fill='none' keeps
    // closed shapes as outlines. Passing both values to one arg call fills the markers in a single
    // pass, so a percent sign in the body can't be taken for a marker.
    return QStringLiteral(
               "<svg xmlns='http://www.w3.org/2000/svg' width='32' height='32' viewBox='0 0 24 24' "
               "fill='none' stroke='%1' stroke-width='1.5' stroke-linecap='round' "
               "stroke-linejoin='round'>%2</svg>")
        .arg(color, text);
}

// A round swatch with a thin ring that keeps light colours visible on a light panel and dark ones on
// a dark panel.
QImage Swatch(const QColor& color, const QColor& ring)
{
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ring, 1.5));
    p.setBrush(color);
    // The disc is 26 pixels wide with a margin of 3. The ring is centred on its edge and reaches
    // 0.75 pixels further out, so it isn't clipped by the image border.
    p.drawEllipse(QRectF(3, 3, 26, 26));
    return image;
}

// The same disc and ring as Swatch, but filled with a colour wheel around the centre (16, 16).
QImage Custom(const QColor& ring)
{
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QConicalGradient hues(16, 16, 0);
    // Seven stops for six hues: k % 6 gives the last stop the hue of the first, so the wheel
    // closes without a seam. For k = 2 both position and hue are 1/3, which is green; for k = 6
    // the position is 1 and the hue 0, red again.
    for (int k = 0; k <= 6; ++k)
        hues.setColorAt(k / 6.0, QColor::fromHsvF((k % 6) / 6.0, 0.85, 1.0));
    p.setPen(QPen(ring, 1.5));
    p.setBrush(hues);
    p.drawEllipse(QRectF(3, 3, 26, 26));
    return image;
}

// Draws a red slash over a swatch in the panel's face colour. Its ends lie about 11.3 pixels from
// the centre, inside the disc's radius of 13.
QImage NoFill(const QColor& face, const QColor& ring)
{
    QImage image = Swatch(face, ring);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(230, 56, 62), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8, 24), QPointF(24, 8));
    return image;
}

// Squares of 4 pixels, chosen by whether the sum of column and row is odd: pixel (5, 2) gives 1 +
// 0 and takes a, pixel (5, 6) gives 1 + 1 and takes b. Four squares per side, an even number, let
// the tile repeat without a break in the pattern.
QImage Checkerboard(const QColor& a, const QColor& b)
{
    QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            image.setPixelColor(x, y, ((x / 4) + (y / 4)) % 2 ? a : b);
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        QTextStream(stderr) << "usage: panel_icons <repo>/res\n";
        return 2;
    }
    const QString res = QString::fromLocal8Bit(argv[1]);
    // The colours that differ between the skins: stroke and accent go to the line drawings, ring
    // to all round buttons, face to the no-fill button and the check pair to the slider's
    // background.
    struct Skin
    {
        const char* name;
        const char* stroke;
        const char* accent;
        const char* ring;
        const char* face;
        const char* checkA;
        const char* checkB;
    };
    const Skin skins[] = {{"light", "#3c3c43", "#ff9f0a", "#c8cad0", "#ffffff", "#e3e4e8", "#ffffff"},
                          {"dark", "#e6e6ea", "#ffb340", "#5e6169", "#28292e", "#3a3c42", "#28292e"}};
    int written = 0;
    // Counts a picture only after it has been written. A null image is refused first, so a failed
    // rendering and a failed write look the same to the callers.
    const auto save = [&written](const QImage& image, const QString& path) {
        if (image.isNull() || !image.save(path))
            return false;
        ++written;
        return true;
    };
    for (const Skin& skin : skins) {
        const QString folder =
            QStringLiteral("%1/skin/%2/resoures/mainbox/side/").arg(res, QLatin1String(skin.name));
        // QImage::save doesn't create folders, so the path must exist before the first picture. An
        // existing folder is no error.
        QDir().mkpath(folder);
        // The first failure ends the program with code 1, and pictures written before it stay on
        // disk.
        for (const Picture& icon : kIcons)
            if (!save(Render(Svg(icon.body, QLatin1String(skin.stroke), QLatin1String(skin.accent)), 32),
                      folder + QLatin1String(icon.name) + ".png"))
                return 1;
        // The note editor is yellow in both skins.
        if (!save(Render(Svg("<path d='M7 7l10 10M17 7L7 17'/>", QStringLiteral("#3c3c43"), QString()), 32),
                  folder + "note_close.png") ||
            !save(Render(Svg("<path d='M5 7h14M10 7V4h4v3M7 7l1 13h8l1-13M10 11v6M14 11v6'/>",
                             QStringLiteral("#3c3c43"), QString()),
                         32),
                  folder + "note_delete.png"))
            return 1;
        // The index is both the position in kPresets and the number in the file name, so
        // reordering the table changes what each file shows: color_2.png is #51A8FF. The limit of
        // 7 must match the table's length.
        for (int i = 0; i < 7; ++i)
            if (!save(Swatch(QColor(QLatin1String(kPresets[i])), QColor(QLatin1String(skin.ring))),
                      folder + QStringLiteral("color_%1.png").arg(i)))
                return 1;
        if (!save(Custom(QColor(QLatin1String(skin.ring))), folder + "color_custom.png") ||
            !save(NoFill(QColor(QLatin1String(skin.face)), QColor(QLatin1String(skin.ring))),
                  folder + "color_none.png") ||
            !save(Checkerboard(QColor(QLatin1String(skin.checkA)), QColor(QLatin1String(skin.checkB))),
                  folder + "slider_bk.png"))
            return 1;
    }
    // Each skin gets 29 icons, 2 note buttons, 7 presets and 3 further pictures, so a full run
    // reports 82.
    QTextStream(stdout) << written << " pictures\n";
    return 0;
}
