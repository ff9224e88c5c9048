#pragma once

#include "pdfbasemodule.h"

#include <pdfcore.h>

#include <QString>

class PdfDocument;

// Adds, deletes, saves and opens the files attached to the document. Opening saves a copy under the
// application data folder and asks the listeners to open that copy.
class OXPDF_EXPORT AttachmentModule : public PdfBaseModule
{
    Q_OBJECT

public:
    explicit AttachmentModule(QObject* parent = nullptr);
    ~AttachmentModule() override;

    // Both answer whether the engine did it.
    bool AddAttachment(const QString& filePath, const QString& description);
    void DeleteAttachment(PDFCORE_OBJECT_ID id);
    bool SaveAttachment(PDFCORE_OBJECT_ID id, const QString& path);
    void OpenAttachment(PDFCORE_OBJECT_ID id);

    // The folder that opened attachments are saved in during this run (with a trailing slash).
    static QString OpenFolder();
    // An attachment's file name as it is saved for opening: at most its last 160 bytes, never a
    // path, a hidden name or a control character; empty when nothing usable is left.
    static QString OpenFileName(const QString& name);
    // Saves the embedded file into the open folder under its plain name for opening or copying; the
    // path, or empty when it has no usable name or could not be written.
    static QString SaveCopyForOpening(PdfDocument* doc, PDFCORE_OBJECT_ID id);

signals:
    void SignalAttachmentAdded(PDFCORE_OBJECT_ID object_id);
    void SignalAttachmentDeleted(PDFCORE_OBJECT_ID object_id, int nPageNo, PDFCORE_OBJECT_ID comment_id);
    void SignalAttachmentChanged(PDFCORE_OBJECT_ID object_id);
    void SignalOpenAttachment(const QString& strPath);
};
