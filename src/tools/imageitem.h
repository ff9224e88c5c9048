#pragma once
// One image of the Image to PDF list: its source file, its output PDF and its conversion state.

#include "kvtools_global.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

class KVTOOLS_EXPORT ImageItem
{
public:
    void SetSourceFile(const QString& path);
    void SetOutputFile(const QString& path);
    void SetImage(const QVariant& image);

    QVariant image;
    bool loaded = false;
    // Its thumbnail is being read.
    bool reading = false;
    QString outputName;
    QString outputPath;
    QString sourcePath;
    QString sourceName;
    QDateTime addedTime;
    QDateTime modifiedTime;
    qint64 size = 0;
    int state = 0;
    // Why the last run failed for this image, or what it left out of it (frames of an animation).
    QString note;
};
