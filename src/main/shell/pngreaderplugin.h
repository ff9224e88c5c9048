#pragma once
// Qt's general image reading asks every image-format plug-in on the machine whether it knows a
// file before it uses its own PNG reader, which loads them all (tens of milliseconds) at the first
// PNG the program shows: a style-sheet icon while the first window is polished. This reader, built
// into the program as a static plug-in for "png", answers for files that really are PNG and reads
// them with Qt's own PNG reader, so the other plug-ins load only when a file of their format is read.
// A file named .png that holds something else is left to Qt's usual search.

#include <QImageIOHandler>
#include <QImageIOPlugin>

class PngReaderPlugin : public QImageIOPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QImageIOHandlerFactoryInterface_iid FILE "pngreaderplugin.json")
public:
    Capabilities capabilities(QIODevice* device, const QByteArray& format) const override;
    QImageIOHandler* create(QIODevice* device, const QByteArray& format = QByteArray()) const override;
};
