#pragma once
// Small PDF files written byte by byte for the page-edit suites: pages of known size, rotation,
// text (Helvetica labels at known places) and square annotations with their own appearance.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QPointF>
#include <QRectF>
#include <QString>

namespace PagesTestPdf {

struct Label
{
    QString text;   // ASCII only
    QPointF origin; // baseline start, PDF user space (y up)
    double size = 24;
};

struct Page
{
    double width = 300;
    double height = 400;
    int rotate = 0; // written on the page itself
    QList<Label> labels;
    // Square annotations (PDF user space rectangles: x0, y0, x1, y1) with an appearance stream.
    QList<QRectF> squares;
    // Link annotations at the bottom-left corner, each going to (0-based page, PDF point) as /XYZ.
    QList<QPair<int, QPointF>> links;
};

struct Options
{
    // Puts the pages under an intermediate page-tree node that carries this /Rotate (and the
    // MediaBox and font resources), so the pages inherit them; -1: no intermediate node.
    int inheritedRotate = -1;
};

QByteArray Build(const QList<Page>& pages, const Options& options = {});
bool Write(const QString& path, const QList<Page>& pages, const Options& options = {});

// count pages of width x height, page n (1-based) labelled "Page<n>" near its top-left corner.
QList<Page> NumberedPages(int count, double width = 300, double height = 400);

// One page whose four quarters carry the labels "TL", "TR", "BL" and "BR" at their centres.
Page QuarterPage(double width = 400, double height = 600);

} // namespace PagesTestPdf
