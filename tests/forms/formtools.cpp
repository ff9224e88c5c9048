/*
 * Helpers that load a PDF in the engine or in a live view, run outside tools and count dark
 * pixels; a failed open comes back as a null pointer or view for the caller to check.
 */
#include "formtools.h"

#include "cpdfcore.h"

#include <QApplication>
#include <QProcess>
#include <QtTest>

namespace FormTools {

std::unique_ptr<PdfDocument> Open(const QString& path)
{
    auto doc = std::make_unique<PdfDocument>(true);
    if (doc->LoadFile(path.toUtf8().constData(), "") != 0)
        return nullptr;
    return doc;
}

Opened OpenView(const QString& path)
{
    Opened o;
    auto core = std::make_unique<CPdfCore>();
    if (core->Open(path, QString()) != 0)
        return o;
    o.view = std::make_unique<CPdfWidget>();
    o.view->resize(900, 1000);
    o.view->show();
    QApplication::setActiveWindow(o.view.get());
    if (!QTest::qWaitForWindowActive(o.view.get()))
        return Opened{};
    o.view->SetupPdf(std::move(core), QVariantMap());
    // The core was moved into SetupPdf, so the local pointer is empty by now and the view has to
    // supply it.
    o.core = o.view->GetPdfCore();
    o.view->SetZoom(100);
    return o;
}

QString Run(const QString& program, const QStringList& args, int* exitCode)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(60000);
    if (exitCode)
        *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
}

int DarkPixels(const QImage& image, const QRectF& area)
{
    int dark = 0;
    // Rounded outward to whole pixels, then clipped so pixel() stays in range; an area off the
    // image counts 0.
    const QRect r = area.toAlignedRect().intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    return dark;
}

QImage Poppler(const QString& pdf)
{
    const QString base = pdf + "-render";
    // With -singlefile no page number is added, so a.pdf gives a.pdf-render.png, the name loaded
    // next.
    Run("pdftoppm", {"-r", "72", "-png", "-singlefile", pdf, base});
    return QImage(base + ".png");
}

} // namespace FormTools
