#pragma once
// The print engine behind the print dialog: opens the document a second time in the print
// library and makes one sheet side at a time from the dialog's PrintSettings: drawn into an image
// at one pixel per point for the preview, or composed into a print job (a PDF file, or a printer
// queue fed with that file once the job is complete) whose sheets carry the document's own page
// content. Both run on worker threads and report by signals.

#include "oxpdf_global.h"
#include "printlayout.h"

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QPixmap>

#include <atomic>
#include <mutex>
#include <thread>

class QPainter;
struct PDFPRINT_DOC_S;
struct PDFPRINT_PAGE_S;

class OXPDF_EXPORT CPrintRender : public QObject
{
    Q_OBJECT
public:
    explicit CPrintRender(QObject* parent = nullptr);
    ~CPrintRender() override;

    bool LoadDocument(const QString& path, const QString& password);
    int GetPageCount() const;
    // The size of a 0-based page in points as it is shown, or an empty size when it cannot be read.
    QSizeF PageSize(int page);

    // Asks for the preview of one sheet side; returns at once. A request made while a preview is
    // being drawn waits, and only the latest waiting request is drawn.
    void RenderPageToWidget(int sheet, const PrintSettings& settings);
    QPixmap GetPreviewPixmap() const;
    QImage GetPreviewImage() const;

    // Starts the print job; returns at once.
    void RenderPageToDevice(const PrintSettings& settings);
    void CancelRender();
    // Whether the last job ended because it was cancelled (nothing was printed then).
    bool IsJobCancelled() const { return m_jobCancelled.load(); }

    // Whether a job of these settings carries the document's own page content; else its sheets
    // are pictures at the job's resolution (a gray PDF file: it has no printer to ask for gray).
    static bool JobIsVectors(const PrintSettings& settings);
    // The file the engine prints from.
    QString DocumentPath() const { return m_path; }

    // Device resolution of print jobs in dots per inch (300 unless set).
    void SetResolution(int dpi);
    int GetResolution() const { return m_resolution; }

signals:
    void SignalPageRenderToWidgetFinished(bool bSuccess);
    void SignalPageRenderToDeviceProgress(int nValue, int nCount);
    void SignalPageRenderToDeviceFinished(bool bSuccess);

private:
    bool PrintToDevice(const PrintSettings& settings);
    // The job at path as sheets composed of the document's own pages (vectors), or as pictures of
    // the sheets drawn at the job's resolution; false when it failed or was cancelled. undrawn tells
    // whether the vector job failed at a page that cannot be drawn at all.
    bool WriteVectorJob(const QString& path, const PrintSettings& settings, bool* undrawn);
    bool WriteRasterJob(const QString& path, const QString& title, const PrintSettings& settings);
    bool RenderSheetToImage(int sheet, const PrintSettings& settings);
    bool RenderSheetToPage(QPainter& painter, int sheet, float scale, const PrintSettings& settings);
    bool DrawSheet(QPainter& painter, int sheet, const PrintSettings& settings, int flags, float scale,
                   bool onPrinter, const QRect& paper);
    // False when the page could not be drawn: a sheet with a blank in its place is no printed sheet.
    bool DrawPage(QPainter& painter, const PrintCell& cell, int flags, const QRect& paper,
                  const std::atomic<bool>& stop);
    void DrawPageText(QPainter& painter, PDFPRINT_PAGE_S* page, const PrintCell& cell);
    void DrawFrame(QPainter& painter, const QRect& rect);
    void PreviewLoop();

    QString m_path;
    PDFPRINT_DOC_S* m_doc = nullptr;
    QByteArray m_buffer;
    int m_pageCount = 0;
    int m_resolution = 300;
    std::atomic<bool> m_cancel{false};
    std::atomic<bool> m_closing{false};
    std::atomic<bool> m_jobCancelled{false};
    mutable std::mutex m_previewMutex;
    QImage m_preview;
    std::mutex m_libraryMutex;

    // Preview requests: the one waiting, and whether a worker is drawing.
    std::mutex m_requestMutex;
    bool m_previewBusy = false;
    bool m_hasRequest = false;
    int m_requestSheet = 0;
    PrintSettings m_requestSettings;
    std::thread m_previewThread;
    std::thread m_deviceThread;
};
