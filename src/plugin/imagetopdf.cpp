/*
 * Turns picture files into one PDF inside the MuPDF context the caller lends. For each input, run
 * has loadPictures make image handles and addPage put each handle on a new last page. Failures
 * travel as PluginError: with several inputs run turns them into notices, with one it lets them
 * through. The document goes to a staged path, which is committed once the save has succeeded.
 * gifFrames parses the raw bytes itself, only to tell how many frames were left out.
 */
#include "imagetopdf.h"

#include "mucontext.h"
#include "outputstage.h"
#include "plugincommandline.h"

#include <QFileInfo>
#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

namespace {

// The largest page side a PDF reader must accept, in points.
constexpr float kMaxSide = 14400.0f;

// Where the picture's own orientation (a camera's EXIF tag) puts its stored pixels: a map of the
// unit square onto itself, flipped and turned counter-clockwise as the picture asks, in page space.
fz_matrix orientation(int code, bool* turned)
{
    // MuPDF's codes: 1 to 4 turn by 0, 90, 180, 270 degrees; 5 to 8 mirror first, then turn likewise.
    *turned = false;
    if (code < 2 || code > 8)
        return fz_identity;
    fz_matrix m = fz_identity;
    if (code >= 5)
        m = fz_make_matrix(-1, 0, 0, 1, 1, 0);
    // Both groups of four share one table: code 6 gives (6 - 1) % 4 = 1, a mirror and then 90
    // degrees. An odd quarter exchanges width and height, which addPage must know.
    const int quarter = (code - 1) % 4;
    *turned = quarter % 2 == 1;
    // Each entry turns about the origin and shifts the square back to 0..1: the second maps (x, y)
    // to (1 - y, x), so corner (0, 0) lands on (1, 0).
    static const fz_matrix turns[4] = {
        {1, 0, 0, 1, 0, 0}, {0, 1, -1, 0, 1, 0}, {-1, 0, 0, -1, 1, 1}, {0, -1, 1, 0, 0, 1}};
    // fz_concat applies its first argument first. With the order reversed, codes 6 and 8 would
    // come out as each other.
    return fz_concat(m, turns[quarter]);
}

// A blank value gives 0, which stands for the picture's own size. The upper limit matches
// kMaxSide: 5080 / 25.4 * 72 = 14400 points, so a requested size needs no shrinking in addPage.
int readMillimetres(const PluginCommandLine& command, const QString& key)
{
    const QString text = command.option(key).trimmed();
    if (text.isEmpty())
        return 0;
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < 0 || value > 5080)
        throw PluginError(
            QStringLiteral("The page %1 \"%2\" is not a size from 0 to 5080 mm.").arg(key, text));
    return value;
}

// The pictures of one file: every page of a TIFF, the first frame of any other kind. *frames is the
// number of frames the file holds (an animated GIF has several, of which only the first is read).
std::vector<FzImagePtr> loadPictures(MuContext& mu, const QString& path, int* frames)
{
    const QString name = QFileInfo(path).fileName();
    if (!QFileInfo(path).isFile())
        throw PluginError(QStringLiteral("The file %1 does not exist.").arg(name));
    fz_context* ctx = mu.ctx();
    const QByteArray file = path.toUtf8();
    const QString unreadable = QStringLiteral("%1 is not a readable picture").arg(name);
    fz_buffer* raw = nullptr;
    mu.run(unreadable, [&] { raw = fz_read_file(ctx, file.constData()); });
    // Owned at once, as later steps can throw. data below points into this buffer and is no copy,
    // so the buffer must live until the last use of data.
    FzBufferPtr buffer = mu.own<fz_buffer, fz_drop_buffer>(raw);
    unsigned char* data = nullptr;
    const size_t length = fz_buffer_storage(ctx, raw, &data);
    // The format check looks at eight bytes; for a shorter file the rest stay zero instead of
    // being read past its end.
    unsigned char head[8] = {};
    std::memcpy(head, data, std::min<size_t>(length, 8));
    int kind = FZ_IMAGE_UNKNOWN;
    mu.run(unreadable, [&] { kind = fz_recognize_image_format(ctx, head); });

    std::vector<FzImagePtr> pictures;
    int count = 1;
    if (kind == FZ_IMAGE_TIFF)
        mu.run(unreadable, [&] { count = fz_load_tiff_subimage_count(ctx, data, length); });
    *frames =
        kind == FZ_IMAGE_GIF
            ? ImageToPdf::gifFrames(QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(length)))
            : count;
    // A single picture stays encoded: the image holds its own reference to the file's buffer and
    // so outlives the local one.
    if (count <= 1) {
        fz_image* image = nullptr;
        mu.run(unreadable, [&] { image = fz_new_image_from_buffer(ctx, raw); });
        pictures.push_back(mu.own<fz_image, fz_drop_image>(image));
    } else {
        for (int i = 0; i < count; ++i) {
            fz_image* image = nullptr;
            mu.run(QStringLiteral("Page %1 of %2 is not a readable picture").arg(i + 1).arg(name), [&] {
                // Each TIFF page is decoded to its own pixmap. The image keeps a reference to it,
                // so this one is dropped whether or not the image could be made.
                fz_pixmap* pix = fz_load_tiff_subimage(ctx, data, length, i);
                fz_try(ctx)
                {
                    image = fz_new_image_from_pixmap(ctx, pix, nullptr);
                }
                fz_always(ctx)
                {
                    fz_drop_pixmap(ctx, pix);
                }
                fz_catch(ctx)
                {
                    fz_rethrow(ctx);
                }
            });
            pictures.push_back(mu.own<fz_image, fz_drop_image>(image));
        }
    }
    // addPage divides by both sides to find the scale, so an empty picture has to stop here.
    for (const FzImagePtr& image : pictures) {
        if (image->w <= 0 || image->h <= 0)
            throw PluginError(QStringLiteral("%1 is not a readable picture.").arg(name));
    }
    return pictures;
}

// Adds one page holding image to doc, of the page size asked for (0 x 0: the picture's own).
void addPage(MuContext& mu, pdf_document* doc, fz_image* image, int widthMm, int heightMm,
             const QString& name)
{
    fz_context* ctx = mu.ctx();
    const bool original = widthMm == 0;
    int xres = 96;
    int yres = 96;
    fz_image_resolution(image, &xres, &yres);
    // Pixels become points, 72 to the inch: 3000 pixels at 300 dpi are 720 points. A resolution
    // that is not positive counts as 96.
    float pictureW = float(image->w) * 72.0f / float(xres > 0 ? xres : 96);
    float pictureH = float(image->h) * 72.0f / float(yres > 0 ? yres : 96);
    bool turned = false;
    int code = 0;
    mu.run(QStringLiteral("%1 is not a readable picture").arg(name),
           [&] { code = fz_image_orientation(ctx, image); });
    const fz_matrix orient = orientation(code, &turned);
    // Must come before the page size and the fit, which are worked out from the picture as it is
    // seen, not as it is stored.
    if (turned)
        std::swap(pictureW, pictureH);
    float pageW = original ? pictureW : float(widthMm) * 72.0f / 25.4f;
    float pageH = original ? pictureH : float(heightMm) * 72.0f / 25.4f;
    // One factor for both sides keeps the shape: 20000 x 10000 points gives min(0.72, 1.44) = 0.72
    // and a page of 14400 x 7200.
    if (original && (pageW > kMaxSide || pageH > kMaxSide)) {
        const float shrink = std::min(kMaxSide / pageW, kMaxSide / pageH);
        pageW *= shrink;
        pageH *= shrink;
    }
    // Scale the picture to fit the page, keeping its proportions, and centre it.
    const float fit = std::min(pageW / pictureW, pageH / pictureH);
    const float drawW = pictureW * fit;
    const float drawH = pictureH * fit;
    const float x = (pageW - drawW) / 2.0f;
    const float y = (pageH - drawH) / 2.0f;

    mu.run(QStringLiteral("Cannot add %1 to the PDF").arg(name), [&] {
        pdf_obj* resources = nullptr;
        fz_buffer* contents = nullptr;
        pdf_obj* page = nullptr;
        // fz_try is built on setjmp: without fz_var, values assigned inside it could be lost when
        // an error jumps to fz_always, and the objects would not be released.
        fz_var(resources);
        fz_var(contents);
        fz_var(page);
        fz_try(ctx)
        {
            pdf_obj* ref = pdf_add_image(ctx, doc, image);
            resources = pdf_new_dict(ctx, doc, 1);
            pdf_obj* xobjects = pdf_dict_put_dict(ctx, resources, PDF_NAME(XObject), 1);
            pdf_dict_puts_drop(ctx, xobjects, "Im0", ref);
            contents = fz_new_buffer(ctx, 64);
            // PDF paints an image on the unit square. The orientation acts within that square
            // first; then the square is stretched to the drawn size and moved into place.
            const fz_matrix m = fz_concat(orient, fz_make_matrix(drawW, 0, 0, drawH, x, y));
            fz_append_printf(ctx, contents, "q %g %g %g %g %g %g cm /Im0 Do Q\n", m.a, m.b, m.c, m.d, m.e,
                             m.f);
            page = pdf_add_page(ctx, doc, fz_make_rect(0, 0, pageW, pageH), 0, resources, contents);
            // pdf_add_page only makes the page object. It joins the page tree here, and -1 puts it
            // last, which keeps the input order.
            pdf_insert_page(ctx, doc, -1, page);
        }
        fz_always(ctx)
        {
            pdf_drop_obj(ctx, page);
            fz_drop_buffer(ctx, contents);
            pdf_drop_obj(ctx, resources);
        }
        fz_catch(ctx)
        {
            fz_rethrow(ctx);
        }
    });
}

} // namespace

// Steps from block to block without decoding pixels. Cut-off or unknown data ends the walk, and
// the frames counted so far are returned.
int ImageToPdf::gifFrames(const QByteArray& gif)
{
    const auto* p = reinterpret_cast<const unsigned char*>(gif.constData());
    const int size = gif.size();
    if (size < 13 || !gif.startsWith("GIF"))
        return 0;
    // Skips a run of data sub-blocks (each a length byte and that many bytes, ended by a zero).
    auto skipBlocks = [&](int at) {
        // With a length of 3 at offset 20 and the zero at 24, the result is 25. Without a closing
        // zero the result lies past the end, which stops the main loop.
        while (at < size && p[at] != 0)
            at += p[at] + 1;
        return at + 1;
    };
    int at = 13;
    // The low three bits n mean 2^(n+1) colours of three bytes: 7 gives 3 << 8 = 768 bytes to step
    // over.
    if (p[10] & 0x80)
        at += 3 << ((p[10] & 7) + 1);
    int frames = 0;
    while (at < size) {
        const unsigned char block = p[at];
        if (block == 0x3B)
            break;
        if (block == 0x21) {
            at = skipBlocks(at + 2);
        } else if (block == 0x2C) {
            // The descriptor takes ten bytes, its flags in the last; one cut short is not counted.
            if (at + 10 > size)
                break;
            ++frames;
            const unsigned char flags = p[at + 9];
            at += 10;
            if (flags & 0x80)
                at += 3 << ((flags & 7) + 1);
            at = skipBlocks(at + 1); // after the LZW code size
        } else {
            break;
        }
    }
    return frames;
}

QStringList ImageToPdf::run(MuContext& mu, const PluginCommandLine& command, OutputStage& stage)
{
    const int widthMm = readMillimetres(command, QStringLiteral("width"));
    const int heightMm = readMillimetres(command, QStringLiteral("height"));
    if ((widthMm == 0) != (heightMm == 0))
        throw PluginError(
            QStringLiteral("The page size %1 x %2 mm is not valid.").arg(widthMm).arg(heightMm));

    fz_context* ctx = mu.ctx();
    pdf_document* raw = nullptr;
    mu.run(QStringLiteral("Cannot make the PDF"), [&] { raw = pdf_create_document(ctx); });
    PdfDocPtr doc = mu.ownDoc(raw);

    // In a batch, a picture that cannot be read is left out and named; the others still convert.
    QStringList notices;
    QString firstFailure;
    const QList<PluginInput>& inputs = command.inputs();
    for (int i = 0; i < inputs.size(); ++i) {
        const QString name = QFileInfo(inputs.at(i).path).fileName();
        try {
            int frames = 1;
            // The whole file is loaded before its first page is added, so a TIFF with one
            // unreadable page is left out whole.
            const std::vector<FzImagePtr> pictures = loadPictures(mu, inputs.at(i).path, &frames);
            for (const FzImagePtr& image : pictures)
                addPage(mu, doc.get(), image.get(), widthMm, heightMm, name);
            if (frames > int(pictures.size()))
                notices << QStringLiteral("note=%1;Only the first of the %2 frames of %3 was converted.")
                               .arg(i)
                               .arg(frames)
                               .arg(name);
        } catch (const PluginError& e) {
            if (inputs.size() == 1)
                throw;
            if (firstFailure.isEmpty())
                firstFailure = e.message();
            notices << QStringLiteral("skipped=%1;%2").arg(i).arg(e.message());
        }
    }
    // Counted in the document itself, so it is zero when all inputs were skipped and also when
    // there were none.
    int pages = 0;
    mu.run(QStringLiteral("Cannot make the PDF"), [&] { pages = pdf_count_pages(ctx, doc.get()); });
    if (pages == 0)
        throw PluginError(QStringLiteral("None of the pictures could be read (%1).").arg(firstFailure));

    pdf_write_options options{};
    options.do_garbage = 1;
    options.do_compress = 1;
    options.do_compress_images = 1;
    options.do_compress_fonts = 1;
    const QString staged = stage.stagedPath(QStringLiteral("pictures.pdf"));
    mu.savePdf(doc.get(), staged, options);
    stage.commitFile(staged);
    return notices;
}
