// Draws the document view's pictures:
//   view_icons <repo>/res
// - the right-click menu icons of both skins (skin/<skin>/resoures/mainbox/menu/<name>.png and the
//   disabled twin <name>_dis.png), small line drawings on a 24 x 24 grid written at 32 x 32 pixels;
//   a normal picture that already exists (drawn for the window's menus) is kept, only its twin is added;
// - the tool and hover cursors (conf/common/cur/<name>.cur), 32 x 32 Windows cursor files drawn black
//   with a white halo, so they read on light and dark pages alike.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>
#include <QtEndian>

namespace {

// One row of the menu table. It yields <name>.png and <name>_dis.png in each skin, so a name used
// twice would make two rows share the same files.
struct Picture
{
    const char* name;
    // SVG elements in 24 x 24 coordinates, without the svg tag. Attributes use single quotes
    // because the accent marker is searched for as 'A' with its quotes.
    const char* body;
};

// "A" is the accent colour of the skin.
const Picture kMenuIcons[] = {
    {"icon_add", "<path d='M7 3h10v18l-5-4-5 4z'/><path d='M12 7v6M9 10h6'/>"},
    {"icon_edit", "<path d='M4 20h4L19 9l-4-4L4 16z'/><path d='M13 7l4 4'/>"},
    {"icon_zoomin", "<circle cx='11' cy='11' r='6.5'/><path d='M16 16l4 4M8 11h6M11 8v6'/>"},
    {"icon_zoomout", "<circle cx='11' cy='11' r='6.5'/><path d='M16 16l4 4M8 11h6'/>"},
    {"icon_display",
     "<rect x='3' y='5' width='8' height='14' rx='1'/><rect x='13' y='5' width='8' height='14' rx='1'/>"},
    {"icon_print",
     "<path d='M7 9V4h10v5'/><rect x='4' y='9' width='16' height='7' rx='1'/><path d='M7 14h10v6H7z'/>"},
    {"icon_doc", "<path d='M6 3h9l4 4v14H6z'/><path d='M12 11v6M12 8v.5'/>"},
    {"icon_paste", "<rect x='5' y='5' width='14' height='16' rx='1'/><path d='M9 5V3h6v2M9 11h6M9 15h6'/>"},
    {"icon_text", "<rect x='4' y='4' width='16' height='16' rx='1'/><path d='M8 8h8M12 8v9'/>"},
    {"icon_image", "<rect x='3' y='5' width='18' height='14' rx='1'/><path d='M3 16l5-5 4 4 3-3 6 "
                   "6'/><circle cx='16' cy='9' r='1.5'/>"},
    {"icon_link", "<path d='M10 14a4 4 0 0 0 6 0l3-3a4 4 0 0 0-6-6l-1 1'/><path d='M14 10a4 4 0 0 0-6 0l-3 "
                  "3a4 4 0 0 0 6 6l1-1'/>"},
    {"icon_exit", "<path d='M10 5H5v14h5M14 8l4 4-4 4M18 12H9'/>"},
    {"icon_copy", "<rect x='8' y='8' width='12' height='13' rx='1'/><path d='M16 8V4H4v13h4'/>"},
    {"icon_hightext",
     "<path d='M5 19h14' stroke='A' stroke-width='3'/><path d='M8 15l4-10 4 10M9.5 11.5h5'/>"},
    {"icon_underline", "<path d='M8 16l4-11 4 11M9.5 12.5h5'/><path d='M5 20h14' stroke='A'/>"},
    {"icon_strike", "<path d='M8 18l4-12 4 12M9.5 14h5'/><path d='M4 12h16' stroke='A'/>"},
    {"icon_note", "<path d='M5 4h14v11l-5 5H5z'/><path d='M14 20v-5h5M8 9h8M8 12h5'/>"},
    {"icon_delete", "<path d='M5 7h14M10 7V4h4v3M7 7l1 13h8l1-13M10 11v6M14 11v6'/>"},
    {"icon_property", "<path d='M4 7h10M18 7h2M4 17h2M10 17h10'/><circle cx='16' cy='7' r='2'/><circle "
                      "cx='8' cy='17' r='2'/>"},
    {"icon_cut",
     "<circle cx='7' cy='17' r='3'/><circle cx='17' cy='17' r='3'/><path d='M9 15L18 4M15 15L6 4'/>"},
    {"icon_select_all",
     "<path d='M4 8V4h4M16 4h4v4M20 16v4h-4M8 20H4v-4' /><path d='M8 9h8M8 12h8M8 15h5'/>"},
    {"image_rotate_right", "<path d='M18 12a6 6 0 1 1-2-4.5'/><path d='M17 3v5h-5'/>"},
    {"image_rotate_left", "<path d='M6 12a6 6 0 1 0 2-4.5'/><path d='M7 3v5h5'/>"},
    {"icon_flip_x", "<path d='M12 3v18'/><path d='M9 7L4 17h5zM15 7l5 10h-5z'/>"},
    {"icon_flip_y", "<path d='M3 12h18'/><path d='M7 9L17 4v5zM7 15l10 5v-5z'/>"},
    {"icon_order", "<rect x='8' y='8' width='12' height='12' rx='1'/><path d='M16 8V4H4v12h4'/>"},
    {"icon_front", "<rect x='4' y='4' width='10' height='10' rx='1' fill='A' fill-opacity='0.5'/><path "
                   "d='M14 10h6v10H10v-6'/>"},
    {"icon_back", "<rect x='10' y='10' width='10' height='10' rx='1' fill='A' fill-opacity='0.5'/><path "
                  "d='M10 14H4V4h10v6'/>"},
    {"icon_forward", "<path d='M12 19V7M7 11l5-5 5 5'/><path d='M5 21h14'/>"},
    {"icon_backward", "<path d='M12 5v12M7 13l5 5 5-5'/><path d='M5 3h14'/>"},
    {"icon_crop", "<path d='M7 3v14h14M3 7h14v14'/>"},
    {"icon_resize", "<rect x='4' y='4' width='16' height='16' rx='1'/><path d='M9 15l6-6M11 9h4v4'/>"},
    {"icon_opacity",
     "<circle cx='12' cy='12' r='8'/><path d='M12 4a8 8 0 0 1 0 16z' fill='A' fill-opacity='0.6'/>"},
    {"icon_save_as",
     "<path d='M5 4h11l3 3v13H5z'/><path d='M8 4v5h7V4'/><path d='M9 17l5-5 2 2-5 5H9z' stroke='A'/>"},
    {"icon_replace", "<path d='M4 9h13l-3-3M20 15H7l3 3'/>"},
    // The bookmark tree's menu.
    {"icon_rename", "<path d='M4 20h4L19 9l-4-4L4 16z'/><path d='M13 7l4 4'/>"},
    {"icon_add_sub",
     "<path d='M5 4v7a2 2 0 0 0 2 2h5'/><path d='M10 10l3 3-3 3'/><path d='M15 7h5v14l-2.5-2-2.5 "
     "2z' stroke='A'/>"},
    {"icon_set_dest",
     "<circle cx='12' cy='12' r='7'/><circle cx='12' cy='12' r='2' stroke='A'/><path d='M12 2v3M12 19v3M2 "
     "12h3M19 12h3'/>"},
    {"icon_expand_all", "<path d='M7 9l5-5 5 5M7 15l5 5 5-5'/>"},
    {"icon_collapse_all", "<path d='M7 4l5 5 5-5M7 20l5-5 5 5'/>"},
    {"icon_clear", "<path d='M4 6h10M4 11h10M4 16h6'/><path d='M15 14l5 5M20 14l-5 5' stroke='A'/>"},
};

// One row of the cursor table. The body is drawn twice, in white and in black, so it carries no
// stroke colour of its own: a colour set here would override both passes.
struct Cursor
{
    const char* name;
    const char* body;
    // The hot spot in pixels from the top left corner, on the same 32 x 32 grid as the body. It
    // has to follow the drawing: the pencil's tip is at (1, 16) and its hot spot at (0, 16), while
    // the note has it in the middle at (16, 16).
    int hotX;
    int hotY;
};

// Drawn on a 32 x 32 grid.
const Cursor kCursors[] = {
    {"note", "<path d='M7 6h18v14l-6 6H7z'/><path d='M19 26v-6h6M11 12h10M11 16h6'/>", 16, 16},
    {"link",
     "<path d='M13 18a5 5 0 0 0 7 0l4-4a5 5 0 0 0-7-7l-1 1'/><path d='M19 14a5 5 0 0 0-7 0l-4 4a5 5 0 0 0 7 "
     "7l1-1'/>",
     16, 16},
    {"pencil", "<path d='M1 16l6-4h20v8H7z'/><path d='M7 12v8M23 12v8'/>", 0, 16},
    {"add_text", "<path d='M6 1v10M1 6h10'/><path d='M15 15h12M21 15v13'/>", 6, 6},
    {"add_link",
     "<path d='M6 1v10M1 6h10'/><path d='M17 24a4 4 0 0 0 6 0l3-3a4 4 0 0 0-6-6l-1 1'/><path d='M22 19a4 4 0 "
     "0 0-6 0l-3 3a4 4 0 0 0 6 6l1-1'/>",
     6, 6},
    {"add_image",
     "<path d='M6 1v10M1 6h10'/><rect x='13' y='15' width='17' height='13' rx='1'/><path d='M13 25l5-5 4 4 "
     "3-3 5 5'/>",
     6, 6},
    {"picker", "<path d='M2 30l2-5L17 12l3 3L7 28z'/><path d='M15 10l7 7M19 13l6-6a3 3 0 0 0-4-4l-6 6'/>", 2,
     29},
    {"eraser", "<path d='M3 21l13-13 9 9-9 9H9z'/><path d='M10 14l8 8M15 28h14'/>", 6, 26},
};

// Draws an SVG text into a square picture. Text that does not parse gives a null image, and saving
// a null image fails, which is how the menu loop in main notices a broken body.
QImage Render(const QString& svg, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory, so without this the background would be random
    // pixels.
    image.fill(Qt::transparent);
    QSvgRenderer renderer(svg.toUtf8());
    if (!renderer.isValid())
        return QImage();
    QPainter painter(&image);
    // The drawing is scaled to the whole image. A menu icon goes from 24 units to 32 pixels, so
    // its 1.5 wide stroke becomes 2 pixels.
    renderer.render(&painter);
    return image;
}

// Wraps a menu body into a full SVG. Strokes without a colour of their own inherit the one set on
// the svg element; parts marked 'A' get the accent.
QString MenuSvg(const char* body, const char* color, const char* accent)
{
    QString text = QString::fromLatin1(body);
    // Matching the quotes as well keeps the replacement to whole attribute values, so a capital A
    // inside path data would stay as it is.
    text.replace(QLatin1String("'A'"), QStringLiteral("'%1'").arg(QLatin1String(accent)));
    return QStringLiteral(
               "<svg xmlns='http://www.w3.org/2000/svg' width='32' height='32' viewBox='0 0 24 24' "
               "fill='none' stroke='%1' stroke-width='1.5' stroke-linecap='round' "
               "stroke-linejoin='round'>%2</svg>")
        .arg(QLatin1String(color), text);
}

// The halo first, then the black drawing over it.
QString CursorSvg(const char* body)
{
    const QString shape = QString::fromLatin1(body);
    // arg() fills both %1 places with the same shape. The strokes are 4 and 1.6 wide, so a rim of
    // 1.2 units of white stays visible on each side of a black line.
    return QStringLiteral(
               "<svg xmlns='http://www.w3.org/2000/svg' width='32' height='32' viewBox='0 0 32 32' "
               "fill='none' stroke-linecap='round' stroke-linejoin='round'>"
               "<g stroke='#ffffff' stroke-width='4'>%1</g><g stroke='#000000' stroke-width='1.6'>%1</g>"
               "</svg>")
        .arg(shape);
}

// A 32-bit Windows cursor file: one 32 x 32 image, bottom-up BGRA rows, an all-clear AND mask.
bool WriteCursor(const QImage& source, int hotX, int hotY, const QString& path)
{
    // Render draws with premultiplied alpha, but the file stores plain colour values beside the
    // alpha. Without the conversion the half-transparent edges would come out too dark.
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    QByteArray data;
    // Both helpers write the low byte first, whatever the byte order of the machine. The value
    // 4264 (0x10A8) from put32 becomes A8 10 00 00.
    auto put16 = [&data](quint16 v) { data.append(char(v & 0xff)).append(char(v >> 8)); };
    auto put32 = [&data](quint32 v) {
        for (int i = 0; i < 4; ++i)
            data.append(char((v >> (8 * i)) & 0xff));
    };
    const int pixels = 32 * 32 * 4;
    // The mask has one bit per pixel, so a row of 32 pixels takes 4 bytes and needs no padding.
    // That makes 128 bytes, after 4096 bytes of colour.
    const int mask = 32 * 4;
    // The file header of 6 bytes: a reserved zero, type 2 for a cursor (an icon has 1) and the
    // number of images.
    put16(0);
    put16(2);
    put16(1);
    // The directory entry of 16 bytes starts here with width, height, colour count and a reserved
    // byte. In a cursor the next two fields hold the hot spot, where an icon has planes and bit
    // depth.
    data.append(char(32)).append(char(32)).append(char(0)).append(char(0));
    put16(quint16(hotX));
    put16(quint16(hotY));
    // The size of the image data, 40 + 4096 + 128 = 4264 bytes, then its offset in the file, which
    // is the 6 byte header plus the 16 byte entry. Another image in the file would move that
    // offset.
    put32(40 + pixels + mask);
    put32(22);
    // The bitmap header, which starts with its own length of 40 bytes. The fields up to the pixel
    // loop have to add up to exactly that.
    put32(40);
    put32(32);
    // Twice the picture's height, because the format counts the rows of colour and the rows of the
    // mask together.
    put32(64);
    put16(1);
    put16(32);
    put32(0);
    put32(pixels + mask);
    put32(0);
    put32(0);
    put32(0);
    put32(0);
    // Bitmap rows are stored from the bottom up, so the last scan line goes first; the other way
    // round the cursor would stand on its head.
    for (int y = 31; y >= 0; --y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        // A QRgb is 0xAARRGGBB, so writing its low byte first gives the order blue, green, red,
        // alpha.
        for (int x = 0; x < 32; ++x)
            put32(row[x]);
    }
    data.append(QByteArray(mask, '\0'));
    QFile file(path);
    // Opening for writing empties an existing file. A complete file has 22 + 4264 = 4286 bytes; a
    // failed open or a short write returns false and ends main with 1.
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

} // namespace

int main(int argc, char** argv)
{
    // Created before the arguments are read, because it takes the options meant for Qt, such as
    // -platform, out of argc and argv.
    QApplication app(argc, argv);
    if (argc < 2) {
        QTextStream(stderr) << "usage: view_icons <repo>/res\n";
        return 2;
    }
    const QString res = QString::fromLocal8Bit(argv[1]);
    struct Skin
    {
        const char* name;
        const char* normal;
        const char* disabled;
        const char* accent;
    };
    // window_icons has the same four colours per skin and also writes into the menu folder, so a
    // change here belongs there too.
    const Skin skins[] = {{"light", "#3c3c43", "#bdbdc2", "#ff9f0a"},
                          {"dark", "#e6e6ea", "#6a6a70", "#ffb340"}};
    int written = 0;
    for (const Skin& skin : skins) {
        const QString folder =
            QStringLiteral("%1/skin/%2/resoures/mainbox/menu/").arg(res, QLatin1String(skin.name));
        QDir().mkpath(folder);
        for (const Picture& icon : kMenuIcons) {
            const QString base = folder + QLatin1String(icon.name);
            // Because of this check an edited body changes only the twin until the old <name>.png
            // is deleted. icon_link and icon_delete are also drawn by window_icons, at 48 x 48; if
            // that ran first, its pictures stay.
            if (!QFileInfo::exists(base + ".png")) {
                if (!Render(MenuSvg(icon.body, skin.normal, skin.accent), 32).save(base + ".png"))
                    return 1;
                ++written;
            }
            // The disabled colour is passed as the accent too, so the twin is a single grey. It is
            // redrawn on every run.
            if (!Render(MenuSvg(icon.body, skin.disabled, skin.disabled), 32).save(base + "_dis.png"))
                return 1;
            ++written;
        }
    }
    const QString cursors = res + QStringLiteral("/conf/common/cur/");
    QDir().mkpath(cursors);
    // The cursors exist once for both skins, so they are written outside the skin loop.
    for (const Cursor& cursor : kCursors) {
        if (!WriteCursor(Render(CursorSvg(cursor.body), 32), cursor.hotX, cursor.hotY,
                         cursors + QLatin1String(cursor.name) + ".cur"))
            return 1;
        ++written;
    }
    // Counts the files written, not the rows. With 41 menu rows and 8 cursors, empty folders give
    // 41 x 4 + 8 = 172, and the next run 41 x 2 + 8 = 90.
    QTextStream(stdout) << written << " pictures\n";
    return 0;
}
