/*
 * Makes a PDF smaller by storing its pictures as JPEG, scaled down where they are too large, and
 * then rewriting the file. run opens the document, has shrinkPictures replace picture streams in
 * memory unless the level switches that off, saves with MuPDF into the work folder and passes that
 * file to QpdfPacker. A picture that cannot be read, or whose new data is not smaller than a known
 * old length, stays as it was. If the finished file is no smaller than the input, a copy of the
 * input is committed instead.
 */
#include "pdfcompressor.h"

#include "jpegencoder.h"
#include "mucontext.h"
#include "outputstage.h"
#include "plugincommandline.h"
#include "qpdfpacker.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Pixels of one picture, top row first, n bytes per pixel (1 grey or 3 RGB).
struct Picture
{
    int w = 0;
    int h = 0;
    int n = 0;
    // Rows follow each other without padding, so the size is w * h * n.
    std::vector<unsigned char> samples;
};

// Area-average scaling down to w x h.
Picture shrink(const Picture& in, int w, int h)
{
    Picture out;
    out.w = w;
    out.h = h;
    out.n = in.n;
    out.samples.resize(size_t(w) * size_t(h) * size_t(in.n));
    std::vector<double> sum(size_t(in.n));
    for (int y = 0; y < h; ++y) {
        // Output row y averages the input rows from y0 up to, but not including, y1. Going from 10
        // rows to 4, these are rows 0-1, 2-4, 5-6 and 7-9, so no input row is lost or counted
        // twice. The 64-bit product keeps large pictures from overflowing.
        const int y0 = int(qint64(y) * in.h / h);
        // At least one row is taken. If h were larger than in.h, a span could otherwise be empty
        // and the area below 0.
        const int y1 = std::max(y0 + 1, int(qint64(y + 1) * in.h / h));
        for (int x = 0; x < w; ++x) {
            const int x0 = int(qint64(x) * in.w / w);
            const int x1 = std::max(x0 + 1, int(qint64(x + 1) * in.w / w));
            std::fill(sum.begin(), sum.end(), 0.0);
            for (int sy = y0; sy < y1; ++sy) {
                const unsigned char* row =
                    in.samples.data() + (size_t(sy) * size_t(in.w) + size_t(x0)) * size_t(in.n);
                for (int sx = x0; sx < x1; ++sx, row += in.n) {
                    for (int c = 0; c < in.n; ++c)
                        sum[size_t(c)] += row[c];
                }
            }
            const double area = double(y1 - y0) * double(x1 - x0);
            unsigned char* dst = out.samples.data() + (size_t(y) * size_t(w) + size_t(x)) * size_t(in.n);
            // The mean of values from 0 to 255 stays in that range, so the rounded result fits a
            // byte without clamping.
            for (int c = 0; c < in.n; ++c)
                dst[c] = static_cast<unsigned char>(std::lround(sum[size_t(c)] / area));
        }
    }
    return out;
}

// What findPictures notes about a picture stream, so that shrinkPictures can decide without going
// back to its dictionary.
struct Candidate
{
    int num = 0;
    // Also true for JPEG 2000 data (JPXDecode).
    bool jpeg = false;
    // Stored size in bytes as the dictionary gives it; 0 when it gives none.
    qint64 length = 0;
};

// The picture streams worth looking at, leaving out masks of other pictures and colour-key masks.
QList<Candidate> findPictures(MuContext& mu, pdf_document* doc)
{
    fz_context* ctx = mu.ctx();
    int count = 0;
    mu.run(QStringLiteral("Cannot read the file"), [&] { count = pdf_xref_len(ctx, doc); });
    QSet<int> masks;
    QList<Candidate> pictures;
    // Object 0 is the head of the free list, so the numbers start at 1.
    for (int num = 1; num < count; ++num) {
        int isPicture = 0;
        int keep = 0;
        int smask = 0;
        int mask = 0;
        int jpeg = 0;
        int length = 0;
        // fz_var keeps these values dependable after a long jump out of fz_try; without it a local
        // changed inside the block could come back with an old value.
        fz_var(isPicture);
        fz_var(keep);
        fz_var(smask);
        fz_var(mask);
        fz_var(jpeg);
        fz_var(length);
        // A broken object is simply left as it is.
        fz_try(ctx)
        {
            // The reference, not the loaded dictionary: only a reference knows it has a stream.
            pdf_obj* obj = pdf_new_indirect(ctx, doc, num, 0);
            fz_try(ctx)
            {
                if (pdf_is_stream(ctx, obj) &&
                    pdf_name_eq(ctx, pdf_dict_get(ctx, obj, PDF_NAME(Subtype)), PDF_NAME(Image))) {
                    isPicture = 1;
                    // An ImageMask is a stencil painted in the current colour, and a Mask array
                    // lists exact sample values to hide. JPEG shifts sample values, so both kinds
                    // are kept as they are.
                    keep = pdf_dict_get_bool(ctx, obj, PDF_NAME(ImageMask)) ||
                           pdf_is_array(ctx, pdf_dict_get(ctx, obj, PDF_NAME(Mask)));
                    smask = pdf_to_num(ctx, pdf_dict_get(ctx, obj, PDF_NAME(SMask)));
                    // Mask may be an array or a reference to a stream, and only a reference has an
                    // object number to record.
                    mask = pdf_is_indirect(ctx, pdf_dict_get(ctx, obj, PDF_NAME(Mask)))
                               ? pdf_to_num(ctx, pdf_dict_get(ctx, obj, PDF_NAME(Mask)))
                               : 0;
                    // Filters are listed in decoding order, so the last one tells how the picture
                    // itself is coded: for [ASCII85Decode DCTDecode] that is DCTDecode.
                    pdf_obj* filter = pdf_dict_get(ctx, obj, PDF_NAME(Filter));
                    if (pdf_is_array(ctx, filter))
                        filter = pdf_array_get(ctx, filter, pdf_array_len(ctx, filter) - 1);
                    jpeg = pdf_name_eq(ctx, filter, PDF_NAME(DCTDecode)) ||
                           pdf_name_eq(ctx, filter, PDF_NAME(JPXDecode));
                    length = pdf_dict_get_int(ctx, obj, PDF_NAME(Length));
                }
            }
            fz_always(ctx)
            {
                pdf_drop_obj(ctx, obj);
            }
            fz_catch(ctx)
            {
                fz_rethrow(ctx);
            }
        }
        fz_catch(ctx)
        {
            // Only the picture flag is cleared; mask numbers found before the error still count
            // below.
            isPicture = 0;
        }
        if (smask)
            masks.insert(smask);
        if (mask)
            masks.insert(mask);
        if (isPicture && !keep)
            pictures.append({num, jpeg != 0, length});
    }
    // This needs a second pass, because a mask can have a lower object number than the picture
    // that names it and is then already in the list.
    QList<Candidate> result;
    for (const Candidate& c : pictures) {
        if (!masks.contains(c.num))
            result.append(c);
    }
    return result;
}

// The pixels of picture num as grey or RGB; false when it cannot be read (it is then left alone).
bool readPicture(MuContext& mu, pdf_document* doc, int num, Picture* picture)
{
    fz_context* ctx = mu.ctx();
    fz_pixmap* pix = nullptr;
    int failed = 0;
    fz_var(pix);
    fz_try(ctx)
    {
        pdf_obj* ref = pdf_new_indirect(ctx, doc, num, 0);
        fz_image* image = nullptr;
        fz_var(image);
        fz_try(ctx)
        {
            image = pdf_load_image(ctx, doc, ref);
            // Without a sub-area or a matrix the picture is decoded whole and at its full size.
            pix = fz_get_pixmap_from_image(ctx, image, nullptr, nullptr, nullptr, nullptr);
            const int colorants = pix->n - pix->alpha;
            const bool grey = colorants == 1 && fz_colorspace_is_gray(ctx, pix->colorspace);
            const bool rgb = colorants == 3 && fz_colorspace_is_rgb(ctx, pix->colorspace);
            // Other colour spaces, such as CMYK, and pixmaps with alpha become RGB, since the
            // picture is later stored as DeviceGray or DeviceRGB.
            if ((!grey && !rgb) || pix->alpha) {
                fz_pixmap* converted = fz_convert_pixmap(ctx, pix, fz_device_rgb(ctx), nullptr, nullptr,
                                                         fz_default_color_params, 0);
                fz_drop_pixmap(ctx, pix);
                pix = converted;
            }
        }
        fz_always(ctx)
        {
            fz_drop_image(ctx, image);
            pdf_drop_obj(ctx, ref);
        }
        fz_catch(ctx)
        {
            fz_rethrow(ctx);
        }
    }
    fz_catch(ctx)
    {
        failed = 1;
    }
    if (failed || !pix)
        return false;
    // Owned from here on, so both returns below drop the pixmap. This stands outside fz_try, where
    // destructors run as usual.
    FzPixmapPtr owned = mu.own<fz_pixmap, fz_drop_pixmap>(pix);
    if (pix->n != 1 && pix->n != 3)
        return false;
    picture->w = pix->w;
    picture->h = pix->h;
    picture->n = pix->n;
    picture->samples.resize(size_t(pix->w) * size_t(pix->h) * size_t(pix->n));
    // Copied row by row, because the pixmap's stride may be larger than w * n while picture has no
    // padding.
    for (int y = 0; y < pix->h; ++y)
        std::copy_n(pix->samples + size_t(y) * size_t(pix->stride), size_t(pix->w) * size_t(pix->n),
                    picture->samples.data() + size_t(y) * size_t(pix->w) * size_t(pix->n));
    return true;
}

// Changes object num in place, so whatever refers to the picture shows the new one without being
// touched. The dictionary entries have to follow the new data, or a reader would decode it with
// the old size or colours.
void replacePicture(MuContext& mu, pdf_document* doc, int num, const Picture& picture, const QByteArray& jpeg)
{
    fz_context* ctx = mu.ctx();
    mu.run(QStringLiteral("Cannot store a smaller picture"), [&] {
        pdf_obj* ref = pdf_new_indirect(ctx, doc, num, 0);
        fz_buffer* buffer = nullptr;
        fz_var(buffer);
        fz_try(ctx)
        {
            buffer = fz_new_buffer_from_copied_data(
                ctx, reinterpret_cast<const unsigned char*>(jpeg.constData()), size_t(jpeg.size()));
            // The last argument marks the data as already compressed, so Filter has to be set here
            // to match it.
            pdf_update_stream(ctx, doc, ref, buffer, 1);
            pdf_dict_put(ctx, ref, PDF_NAME(Filter), PDF_NAME(DCTDecode));
            // These two described the old data. The pixels from readPicture are already decoded,
            // so a Decode array left behind would be applied a second time.
            pdf_dict_del(ctx, ref, PDF_NAME(DecodeParms));
            pdf_dict_del(ctx, ref, PDF_NAME(Decode));
            pdf_dict_put_int(ctx, ref, PDF_NAME(Width), picture.w);
            pdf_dict_put_int(ctx, ref, PDF_NAME(Height), picture.h);
            pdf_dict_put_int(ctx, ref, PDF_NAME(BitsPerComponent), 8);
            pdf_dict_put(ctx, ref, PDF_NAME(ColorSpace),
                         picture.n == 1 ? PDF_NAME(DeviceGray) : PDF_NAME(DeviceRGB));
        }
        fz_always(ctx)
        {
            fz_drop_buffer(ctx, buffer);
            pdf_drop_obj(ctx, ref);
        }
        fz_catch(ctx)
        {
            fz_rethrow(ctx);
        }
    });
}

// The largest page side of the document, in points.
float largestPageSide(MuContext& mu, pdf_document* doc, int pageCount)
{
    fz_context* ctx = mu.ctx();
    float side = 0;
    for (int i = 0; i < pageCount; ++i) {
        fz_rect box = fz_empty_rect;
        mu.run(QStringLiteral("Cannot read page %1").arg(i + 1), [&] {
            pdf_page* page = pdf_load_page(ctx, doc, i);
            fz_try(ctx)
            {
                box = pdf_bound_page(ctx, page);
            }
            fz_always(ctx)
            {
                fz_drop_page(ctx, &page->super);
            }
            fz_catch(ctx)
            {
                fz_rethrow(ctx);
            }
        });
        // Taking the larger of both sides gives the same value for a page turned by 90 degrees.
        side = std::max({side, box.x1 - box.x0, box.y1 - box.y0});
    }
    return side;
}

void shrinkPictures(MuContext& mu, pdf_document* doc, int pageCount, const PdfCompressor::Level& level)
{
    // The most pixels a side may have: the largest page side at the level's resolution. For A4,
    // 842 points high, 150 dpi gives 842 / 72 * 150 = 1754.2, rounded up to 1755. The size at
    // which a picture is placed on its page is not looked at, and 16 is the floor for tiny pages.
    const int limit =
        std::max(16, int(std::ceil(largestPageSide(mu, doc, pageCount) / 72.0f * float(level.dpi))));
    for (const Candidate& candidate : findPictures(mu, doc)) {
        Picture picture;
        if (!readPicture(mu, doc, candidate.num, &picture))
            continue;
        // A picture within the limit goes on only if it was JPEG already; it then keeps its size
        // and is encoded again at the level's quality.
        const bool large = picture.w > limit || picture.h > limit;
        if (!large && !candidate.jpeg)
            continue; // drawings and screenshots stay sharp and lossless
        if (large) {
            // One factor for both sides keeps the shape: with a limit of 1755, 3510 x 2000 becomes
            // 1755 x 1000. A very thin picture keeps at least one pixel across.
            const double scale = double(limit) / double(std::max(picture.w, picture.h));
            picture = shrink(picture, std::max(1, int(std::lround(picture.w * scale))),
                             std::max(1, int(std::lround(picture.h * scale))));
        }
        const QByteArray jpeg = JpegEncoder::encode(picture.samples.data(), picture.w, picture.h, picture.n,
                                                    picture.w * picture.n, level.quality);
        // With a length of 0 there is nothing to compare, so the new data is taken.
        if (candidate.length > 0 && jpeg.size() >= candidate.length)
            continue;
        replacePicture(mu, doc, candidate.num, picture, jpeg);
    }
}

} // namespace

// Case and outer spaces do not matter. An unknown name returns false and leaves *level untouched.
// "low" has a dpi of 0, which run takes as leaving the pictures alone.
bool PdfCompressor::levelFromName(const QString& name, Level* level)
{
    const QString n = name.trimmed().toLower();
    if (n == QLatin1String("low"))
        *level = Level{0, 0};
    else if (n == QLatin1String("medium"))
        *level = Level{150, 70};
    else if (n == QLatin1String("high"))
        *level = Level{96, 50};
    else
        return false;
    return true;
}

void PdfCompressor::run(MuContext& mu, const PluginCommandLine& command, OutputStage& stage)
{
    Level level;
    const QString levelName = command.option(QStringLiteral("level"));
    // A missing option counts as "medium"; the message still quotes what was typed.
    if (!levelFromName(levelName.isEmpty() ? QStringLiteral("medium") : levelName, &level))
        throw PluginError(QStringLiteral("The compression level \"%1\" is not offered.").arg(levelName));
    const QString input = command.inputs().first().path;
    PdfDocPtr doc = mu.openPdf(input, command.password(0));
    const int count = mu.pageCount(doc.get(), input);
    if (level.dpi > 0)
        shrinkPictures(mu, doc.get(), count, level);

    // MuPDF drops the /Encrypt dictionary when it collects garbage in an encrypted file but still
    // writes the streams encrypted, which gives a file of blank pages. So an encrypted file is saved
    // in the clear inside the private work folder, and qpdf encrypts the result as the source was.
    const bool encrypted = doc->crypt != nullptr;
    pdf_write_options options{};
    // Level 3 drops unused objects, renumbers the rest and merges identical ones.
    options.do_garbage = 3;
    options.do_compress = 1;
    options.do_compress_images = 1;
    options.do_compress_fonts = 1;
    options.do_encrypt = encrypted ? PDF_ENCRYPT_NONE : PDF_ENCRYPT_KEEP;
    const QString saved = stage.workDir() + QStringLiteral("/saved.pdf");
    mu.savePdf(doc.get(), saved, options);
    // Nothing below needs the document, so its memory is released before the packing starts.
    doc.reset();
    // Object streams (which this MuPDF does not write) pack the many small objects of a text document.
    const QString staged = stage.stagedPath(QStringLiteral("compressed.pdf"));
    if (encrypted) {
        const QString why = QpdfPacker::packEncryptedAs(saved, staged, input, command.password(0));
        // The unencrypted copy is removed before the outcome is checked, so it does not outlive a
        // failure either. An empty text means success.
        QFile::remove(saved);
        if (!why.isEmpty())
            throw PluginError(QStringLiteral("%1 cannot be compressed with its encryption kept: %2.")
                                  .arg(QFileInfo(input).fileName(), why));
    } else if (!QpdfPacker::pack(saved, staged, QString()) && !QFile::rename(saved, staged)) {
        // Reached when packing failed and the rename did too; without encryption, the file MuPDF
        // saved is a full result by itself and may take the packed one's place.
        throw PluginError(QStringLiteral("Cannot write the compressed file."));
    }
    if (QFileInfo(staged).size() >= QFileInfo(input).size()) {
        // QFile::copy does not overwrite, so the larger result has to go first. An equal size
        // counts as no gain.
        QFile::remove(staged);
        if (!QFile::copy(input, staged))
            throw PluginError(QStringLiteral("Cannot copy %1.").arg(QFileInfo(input).fileName()));
    }
    stage.commitFile(staged);
}
