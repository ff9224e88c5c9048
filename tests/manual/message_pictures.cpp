// Draws the Message Center's "Loading failed" and "No messages" pictures into both skins:
//   message_pictures <repo>/res/skin
// Each picture is drawn on a 120 x 120 grid and written as a 120 x 120 PNG in the skin's colours.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace {

// Turns two SVG templates into four PNG files, one per picture and skin. main goes through the
// skins, creates the skin's folder, replaces the colour letters in a copy of the template, wraps
// it in an svg element and renders it onto a clear image. The name becomes the file name, and
// existing files are overwritten.
struct Picture
{
    const char* name;
    const char* body;
};

// "G" is the line colour, "B" the disc behind, "A" the accent colour of the skin.
const Picture kPictures[] = {
    {"failed",
     "<circle cx='60' cy='60' r='52' fill='B'/>"
     "<rect x='30' y='36' width='60' height='46' rx='5' fill='none' stroke='G' stroke-width='4'/>"
     "<path d='M34 76l16-18 10 11 8-8 18 15' fill='none' stroke='G' stroke-width='4' "
     "stroke-linejoin='round'/>"
     "<circle cx='76' cy='48' r='5' fill='G'/>"
     "<circle cx='86' cy='82' r='13' fill='A'/>"
     "<path d='M80 76l12 12M92 76l-12 12' stroke='#FFFFFF' stroke-width='3.5' stroke-linecap='round'/>"},
    {"empty",
     "<circle cx='60' cy='60' r='52' fill='B'/>"
     "<path d='M28 62l10-24h44l10 24v20a4 4 0 0 1-4 4H32a4 4 0 0 1-4-4z' fill='none' stroke='G' "
     "stroke-width='4' stroke-linejoin='round'/>"
     "<path d='M28 62h20l4 8h16l4-8h20' fill='none' stroke='G' stroke-width='4' stroke-linejoin='round'/>"},
};

// The folder is a directory name below the root argument. The colours are inserted as they stand,
// so they must be complete SVG colour values.
struct Skin
{
    const char* folder;
    const char* line;
    const char* disc;
    const char* accent;
};

const Skin kSkins[] = {{"light", "#C8CAD0", "#EEF0F3", "#E0383E"}, {"dark", "#5E6169", "#35373C", "#EA5055"}};

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const QString root = QString::fromLocal8Bit(argv[1]);
    for (const Skin& skin : kSkins) {
        const QString folder = root + QStringLiteral("/%1/resoures/messagecenter").arg(skin.folder);
        // QImage::save does not create folders, so the path has to exist beforehand.
        QDir().mkpath(folder);
        for (const Picture& picture : kPictures) {
            QString body = QString::fromLatin1(picture.body);
            // The quotes are part of the search text. Without them, the later replacement of A
            // would also hit the A in "#C8CAD0", the line colour just inserted.
            body.replace(QStringLiteral("'G'"), QStringLiteral("'%1'").arg(skin.line));
            body.replace(QStringLiteral("'B'"), QStringLiteral("'%1'").arg(skin.disc));
            body.replace(QStringLiteral("'A'"), QStringLiteral("'%1'").arg(skin.accent));
            const QByteArray svg = QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg' width='120' "
                                                  "height='120' viewBox='0 0 120 120'>%1</svg>")
                                       .arg(body)
                                       .toUtf8();
            QSvgRenderer renderer(svg);
            QImage image(120, 120, QImage::Format_ARGB32_Premultiplied);
            // A new QImage holds undefined pixels; the clear fill leaves the corners outside the
            // disc transparent.
            image.fill(Qt::transparent);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            // Without a target rectangle the drawing fills the whole image, so one unit of the
            // viewBox is one pixel.
            renderer.render(&painter);
            // Painting has to be finished before the image is saved.
            painter.end();
            // The first failed save ends the run; pictures written before it stay.
            if (!image.save(folder + QStringLiteral("/%1.png").arg(QLatin1String(picture.name))))
                return 1;
        }
    }
    return 0;
}
