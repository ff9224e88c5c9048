#pragma once
// The value record of one print request: the print dialog fills it from its controls each time it
// asks for a preview or a print, and the print engine reads its own copy.

#include <QList>
#include <QMargins>
#include <QSize>
#include <QString>
#include <QVector>

struct PrintSettings
{
    QString printerName;  // printer as the system lists it
    QString outputFile;   // when not empty, the job is written to this PDF file instead
    QString documentName; // the job's name for the queue; the printed file's name when empty
    int copies = 1;
    bool collate = false;
    bool grayscale = false;
    int mode = 0; // 0 Size, 1 Multiple, 2 Booklet
    bool autoCenter = true;
    bool autoRotate = false;
    bool duplex = false;
    int flipEdge = 0;           // 0 long edge, 1 short edge
    QList<QVector<int>> sheets; // per sheet side: page index, -1 empty cell, -2 no cell
    QSize paperSize;            // points, portrait
    int paperId = 0;            // the paper's numeric id (QPageSize::windowsId)
    QMargins margins;           // points, for portrait
    int orientation = 0;        // 0 portrait, 1 landscape
    int sizing = 0;             // Size mode: 0 Fit, 1 Actual Size, 2 Shrink Oversized, 3 Custom Scale
    int scalePercent = 100;     // Custom Scale, 1 to 999
    int columns = 2;            // Multiple mode
    int rows = 2;
    bool pageBorder = false;
    int bookletSubset = 0; // 0 both sides, 1 front sides only, 2 back sides only
    bool printAnnotations = true;
};
