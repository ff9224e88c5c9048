/*
 * Renders chosen pages of a PDF to pictures, either stacked into one tall picture or as one file
 * per page. run reads and checks the options, opens the input and picks the mode. For the stacked
 * picture it first measures every page with pageBox, since the writer needs the final size before
 * the first row; then each page is rendered and passed on row by row through writePixmap. Pages
 * are drawn one at a time, so only one page's pixels are held by run at once. Files are staged and
 * committed at the end.
 */
#include "pdftoimage.h"

#include "imagewriter.h"
#include "mucontext.h"
#include "outputstage.h"
#include "pageranges.h"
#include "plugincommandline.h"

#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

// Blank text gives the fallback, while text that is not a whole number is an error.
int readInt(const PluginCommandLine& command, const QString& key, int fallback)
{
    const QString text = command.option(key).trimmed();
    if (text.isEmpty())
        return fallback;
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok)
        throw PluginError(QStringLiteral("The option %1 \"%2\" is not a number.").arg(key, text));
    return value;
}

// Renders one page into an RGB pixmap on white.
FzPixmapPtr renderPage(MuContext& mu, pdf_document* doc, int page, float scale)
{
    fz_context* ctx = mu.ctx();
    fz_pixmap* pix = nullptr;
    mu.run(QStringLiteral("Cannot draw page %1").arg(page + 1), [&] {
        pix = fz_new_pixmap_from_page_number(ctx, &doc->super, page, fz_scale(scale, scale),
                                             fz_device_rgb(ctx), 0);
    });
    return mu.own<fz_pixmap, fz_drop_pixmap>(pix);
}

// The pixel size a page gets at this scale (as fz_new_pixmap_from_page makes it).
fz_irect pageBox(MuContext& mu, pdf_document* doc, int page, float scale)
{
    fz_context* ctx = mu.ctx();
    fz_irect box{};
    mu.run(QStringLiteral("Cannot read page %1").arg(page + 1), [&] {
        fz_page* p = fz_load_page(ctx, &doc->super, page);
        fz_try(ctx)
        {
            // Only the bounds are computed and nothing is drawn, so measuring many pages stays
            // cheap. Scaling and rounding must match renderPage, or the canvas size would not fit
            // the rows written later.
            box = fz_round_rect(fz_transform_rect(fz_bound_page(ctx, p), fz_scale(scale, scale)));
        }
        fz_always(ctx)
        {
            fz_drop_page(ctx, p);
        }
        fz_catch(ctx)
        {
            fz_rethrow(ctx);
        }
    });
    return box;
}

// Sends a pixmap to the writer, padding each row with white up to canvasWidth. The row buffer must
// hold canvasWidth * 3 bytes, and the pixmap must not be wider than the canvas.
void writePixmap(ImageWriter& writer, fz_pixmap* pix, int canvasWidth, std::vector<unsigned char>& row)
{
    const int w = pix->w;
    const int n = pix->n;
    for (int y = 0; y < pix->h; ++y) {
        const unsigned char* src = pix->samples + size_t(y) * size_t(pix->stride);
        // A full-width RGB row already has the right layout and goes out without a copy.
        if (n == 3 && w == canvasWidth) {
            writer.writeRows(src, 1, int(pix->stride));
            continue;
        }
        // The buffer is shared between pages. On a canvas of 1000, a page 600 wide after one 800
        // wide would otherwise show the earlier page's pixels from 600 to 800.
        std::fill(row.begin(), row.end(), 255);
        for (int x = 0; x < w; ++x)
            std::memcpy(&row[size_t(x) * 3], src + size_t(x) * size_t(n), 3);
        writer.writeRows(row.data(), 1, int(row.size()));
    }
}

} // namespace

void PdfToImage::run(MuContext& mu, const PluginCommandLine& command, OutputStage& stage)
{
    ImageWriter::Format format;
    const QString formatName = command.option(QStringLiteral("format"));
    if (!ImageWriter::formatFromName(formatName.isEmpty() ? QStringLiteral("png") : formatName, &format))
        throw PluginError(QStringLiteral("The picture format \"%1\" is not offered.").arg(formatName));
    const int dpi = readInt(command, QStringLiteral("dpi"), 96);
    if (dpi < 72 || dpi > 600)
        throw PluginError(QStringLiteral("The quality %1 dpi is outside 72 to 600.").arg(dpi));
    const int method = readInt(command, QStringLiteral("method"), 1);

    const QString input = command.inputs().first().path;
    PdfDocPtr doc = mu.openPdf(input, command.password(0));
    const int count = mu.pageCount(doc.get(), input);
    const QList<int> pages = PageRanges::pages(command.option(QStringLiteral("pages")), count);
    // PDF units are 1/72 inch, so 144 dpi gives scale 2 and a 612 by 792 page becomes 1224 by 1584
    // pixels.
    const float scale = float(dpi) / 72.0f;

    // Method 0 stacks the pages; any other number gives one picture per page.
    if (method == 0) {
        // One picture: the pages top to bottom, left-aligned on a white canvas as wide as the widest.
        int width = 0;
        qint64 height = 0;
        for (int page : pages) {
            const fz_irect box = pageBox(mu, doc.get(), page, scale);
            width = std::max(width, box.x1 - box.x0);
            height += box.y1 - box.y0;
        }
        // Checked before anything is drawn, in 64 bits so that the product cannot wrap. For pages
        // of 816 by 1056 pixels, 2000 of them make 1,723,392,000 pixels and stay under the limit
        // of 2,147,483,648; 3000 make 2,585,088,000 and are refused.
        if (height > ImageWriter::maxHeight(format) || qint64(width) * height > (qint64(1) << 31))
            throw PluginError(QStringLiteral("The pages are too many for one picture at %1 dpi; choose one "
                                             "picture per page or a lower quality.")
                                  .arg(dpi));
        const QString staged = stage.stagedPath(QStringLiteral("picture.") + ImageWriter::suffix(format));
        {
            // The inner block ends the writer's life before the file is committed.
            ImageWriter writer(mu, format, staged, width, int(height), dpi);
            std::vector<unsigned char> row(size_t(width) * 3, 255);
            for (int page : pages) {
                FzPixmapPtr pix = renderPage(mu, doc.get(), page, scale);
                writePixmap(writer, pix.get(), width, row);
            }
            writer.finish();
        }
        stage.commitFile(staged);
        return;
    }

    const QString name = QFileInfo(stage.outputPath()).fileName();
    QStringList staged;
    for (int page : pages) {
        FzPixmapPtr pix = renderPage(mu, doc.get(), page, scale);
        // Files carry the page's number in the document, not its place in the selection: pages 3
        // and 5 give _3 and _5.
        const QString file = stage.stagedPath(
            QStringLiteral("%1_%2.%3").arg(name).arg(page + 1).arg(ImageWriter::suffix(format)));
        ImageWriter writer(mu, format, file, pix->w, pix->h, dpi);
        // Here the canvas is as wide as the page itself, so no white margin is added.
        std::vector<unsigned char> row(size_t(pix->w) * 3, 255);
        writePixmap(writer, pix.get(), pix->w, row);
        writer.finish();
        staged << file;
    }
    stage.commitFolder(staged);
}
