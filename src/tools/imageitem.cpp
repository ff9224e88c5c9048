/*
 * Fills an ImageItem from a path or a loaded value, leaving the old fields as they were when the
 * source file does not exist or the output path is empty.
 */
#include "imageitem.h"

#include <QFileInfo>

void ImageItem::SetSourceFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return;
    sourcePath = info.absoluteFilePath();
    sourceName = info.fileName();
    addedTime = QDateTime::currentDateTime();
    modifiedTime = info.lastModified();
    size = info.size();
}

void ImageItem::SetOutputFile(const QString& path)
{
    if (path.isEmpty())
        return;
    const QFileInfo info(path);
    outputPath = info.absoluteFilePath();
    outputName = info.fileName();
}

// Sets loaded whatever the value is, so an invalid QVariant also counts as loaded.
void ImageItem::SetImage(const QVariant& value)
{
    image = value;
    loaded = true;
}
