#pragma once
// Small one-page forms made for one case each: the widgets are given as dictionary text, so that a
// test shows the very entries (flags, options, appearances) its fault depends on.

#include <QByteArray>
#include <QList>
#include <QRectF>
#include <QString>

namespace FormCases {

struct Form
{
    // Widget dictionaries without << >>, each a field of its own (the page's annotation and the
    // form's field); "%P" stands for the page. /Type and /Subtype are added.
    QList<QByteArray> widgets;
    // Further objects (appearance streams and such), named in the widgets as "%X0", "%X1", ...
    QList<QByteArray> extras;
    QByteArray acroForm; // entries added to the form dictionary
    QByteArray page;     // entries added to the page dictionary
    // The form's fields when they are not the widgets themselves (a field whose widgets are its
    // kids): references, "%X0" and such; "%W0", "%W1", ... stand for the widgets, here and in extras.
    QByteArray fields;
};

// "[x0 y0 x1 y1]" of a rectangle given with y downwards on the 612 x 792 page.
QByteArray PdfRect(const QRectF& r);
// A stream object of the given dictionary entries and data.
QByteArray Stream(const QByteArray& dict, const QByteArray& data);
// A text field dictionary named name at r, with more entries (drawn in 12 pt Helvetica).
QByteArray TextField(const char* name, const QRectF& r, const QByteArray& extra = {});
// Writes the form; false when the file cannot be written.
bool Write(const QString& path, const Form& form);

} // namespace FormCases
