#include "imagetopdf.h"

#include "mucontext.h"
#include "outputstage.h"
#include "plugincommandline.h"

#include <QFileInfo>
#include <algorithm>
#include <utility>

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
    const int quarter = (code - 1) % 4;
    *turned = quarter % 2 == 1;
    static const fz_matrix turns[4] = {
        {1, 0, 0, 1, 0, 0}, {0, 1, -1, 0, 1, 0}, {-1, 0, 0, -1, 1, 1}, {0, -1, 1, 0, 0, 1}};
    return fz_concat(m, turns[quarter]);
}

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

} // namespace

void ImageToPdf::run(MuContext& mu, const PluginCommandLine& command, OutputStage& stage)
{
    const int widthMm = readMillimetres(command, QStringLiteral("width"));
    const int heightMm = readMillimetres(command, QStringLiteral("height"));
    if ((widthMm == 0) != (heightMm == 0))
        throw PluginError(
            QStringLiteral("The page size %1 x %2 mm is not valid.").arg(widthMm).arg(heightMm));
    const bool original = widthMm == 0;

    fz_context* ctx = mu.ctx();
    pdf_document* raw = nullptr;
    mu.run(QStringLiteral("Cannot make the PDF"), [&] { raw = pdf_create_document(ctx); });
    PdfDocPtr doc = mu.ownDoc(raw);

    for (const PluginInput& input : command.inputs()) {
        const QString name = QFileInfo(input.path).fileName();
        if (!QFileInfo(input.path).isFile())
            throw PluginError(QStringLiteral("The file %1 does not exist.").arg(name));
        const QByteArray file = input.path.toUtf8();
        fz_image* image = nullptr;
        mu.run(QStringLiteral("%1 is not a readable picture").arg(name),
               [&] { image = fz_new_image_from_file(ctx, file.constData()); });
        FzImagePtr owned = mu.own<fz_image, fz_drop_image>(image);
        if (image->w <= 0 || image->h <= 0)
            throw PluginError(QStringLiteral("%1 is not a readable picture.").arg(name));

        int xres = 96;
        int yres = 96;
        fz_image_resolution(image, &xres, &yres);
        float pictureW = float(image->w) * 72.0f / float(xres > 0 ? xres : 96);
        float pictureH = float(image->h) * 72.0f / float(yres > 0 ? yres : 96);
        bool turned = false;
        int code = 0;
        mu.run(QStringLiteral("%1 is not a readable picture").arg(name),
               [&] { code = fz_image_orientation(ctx, image); });
        const fz_matrix orient = orientation(code, &turned);
        if (turned)
            std::swap(pictureW, pictureH);
        float pageW = original ? pictureW : float(widthMm) * 72.0f / 25.4f;
        float pageH = original ? pictureH : float(heightMm) * 72.0f / 25.4f;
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
            fz_var(resources);
            fz_var(contents);
            fz_var(page);
            fz_try(ctx)
            {
                pdf_obj* ref = pdf_add_image(ctx, doc.get(), image);
                resources = pdf_new_dict(ctx, doc.get(), 1);
                pdf_obj* xobjects = pdf_dict_put_dict(ctx, resources, PDF_NAME(XObject), 1);
                pdf_dict_puts_drop(ctx, xobjects, "Im0", ref);
                contents = fz_new_buffer(ctx, 64);
                const fz_matrix m = fz_concat(orient, fz_make_matrix(drawW, 0, 0, drawH, x, y));
                fz_append_printf(ctx, contents, "q %g %g %g %g %g %g cm /Im0 Do Q\n", m.a, m.b, m.c, m.d, m.e,
                                 m.f);
                page = pdf_add_page(ctx, doc.get(), fz_make_rect(0, 0, pageW, pageH), 0, resources, contents);
                pdf_insert_page(ctx, doc.get(), -1, page);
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

    pdf_write_options options{};
    options.do_garbage = 1;
    options.do_compress = 1;
    options.do_compress_images = 1;
    options.do_compress_fonts = 1;
    const QString staged = stage.stagedPath(QStringLiteral("pictures.pdf"));
    mu.savePdf(doc.get(), staged, options);
    stage.commitFile(staged);
}
