#pragma once
// The interface through which the converter window talks to its tool pages, and the tool ids
// that number the pages, the side-bar tabs and the home-page cards alike.

#include "kvtools_global.h"

#include <QWidget>

class QListWidgetItem;

class KVTOOLS_EXPORT BasePDFTool : public QWidget
{
    Q_OBJECT
public:
    enum ToolID
    {
        kTool_Home,
        kTool_PDF2Word,
        kTool_PDF2Excel,
        kTool_PDF2PPT,
        kTool_PDF2Image,
        kTool_Office2PDF,
        kTool_Image2PDF,
        kTool_CompressPDF,
        kTool_MergePDF,
        kTool_SplitPDF
    };
    Q_ENUM(ToolID)

    explicit BasePDFTool(QWidget* parent);

    virtual int GetToolID() = 0;
    virtual bool IsProcessing() = 0;
    virtual bool AddFile(const QString& path, const QString& password, bool refresh) = 0;
    virtual void AddFiles(const QStringList& paths) = 0;
    virtual void UpdateText() = 0;
    virtual void UpdateStyle() = 0;
    virtual void RemoveItem(QListWidgetItem* item) = 0;
    virtual void OpenSourceFile(QListWidgetItem* item) = 0;
    virtual void OpenFileLocation(QListWidgetItem* item) = 0;
    virtual void MoveUp(QListWidgetItem* item) = 0;
    virtual void MoveDown(QListWidgetItem* item) = 0;

signals:
    void SignalOpenPdf(QString path, QString password);
    void SignalProcessStarted();
    void SignalProcessFinished();

protected:
    void changeEvent(QEvent* event) override;
};
