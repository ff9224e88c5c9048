#pragma once
// Qt's general image reading asks every image-format plug-in on the machine whether it knows a
// file before it uses its own PNG reader, which loads them all (tens of milliseconds) at the first
// PNG the program shows: a style-sheet icon while the first window is polished. This reader, a
// plug-in for "png" in the "imageformats" folder beside the program, answers for files that really
// are PNG, so the other plug-ins load only when a file of their format is read. It decodes plain
// 8-bit RGB and RGBA files (every picture the program ships) through libpng into the image Qt's
// reader would give; a second QImageReader for them would search the plug-ins once more, which
// costs more than decoding a small picture. Other PNG files go to Qt's own PNG reader. A file named
// .png that holds something else is left to Qt's usual search.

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
