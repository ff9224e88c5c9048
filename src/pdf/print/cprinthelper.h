#pragma once
// A second, simpler way to print a document: Qt's own print or print preview dialog and a painter
// on the printer, with the pages rendered by the document core.

#include "oxpdf_global.h"

#include <QObject>

#include <memory>

class PdfDocument;
class QPainter;
class QPrinter;
class QWidget;

class OXPDF_EXPORT CPrintHelper : public QObject
{
    Q_OBJECT

public:
    explicit CPrintHelper(QObject* parent = nullptr);
    ~CPrintHelper() override;

    void Print(const QString& path, const QString& password, QWidget* parent);
    void Preview(const QString& path, const QString& password, QWidget* parent);

    // Opens the document to print; false when one is held already or it cannot be read.
    bool LoadDocument(const QString& path, const QString& password);
    int GetPageCount() const;

public slots:
    void SlotPrintDocument(QPrinter* printer);
    void SlotPrintPage(int index, QPainter* painter, QPrinter* printer);

private:
    std::unique_ptr<PdfDocument> m_document;
};
