#pragma once
// The print dialog: printer, paper, copies, orientation, pages, placement of pages on the sheets,
// two-sided printing, grayscale and annotations, with a live preview of each sheet. The print
// engine draws the preview and runs the job on its own threads.

#include "oxpdf_global.h"
#include "printlayout.h"
#include "printsettings.h"
#include "separatorline.h"

#include <qwkdialog.h>

#include <QMargins>
#include <QPageSize>
#include <QPrinter>
#include <QVariant>

#include <functional>
#include <memory>

class CElidedLabel;
class CPageEditor;
class CPrintRender;
class PrintProgressWidget;
class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;

// Opens the print dialog for the document at path over window; current page is 0-based. When the
// file printed is a copy, documentPath is the document's own file: its name is shown and given to
// the queue, and a PDF file is offered beside it.
OXPDF_EXPORT void ShowPrintDialog(const QString& path, const QString& password, QWidget* window,
                                  int currentPage, const QString& documentPath = QString());

// The remembered print choices (print/record.ini in the application's cache folder).
OXPDF_EXPORT QVariant GetPrintRecordValue(const QString& key);
OXPDF_EXPORT void SetPrintRecordValue(const QString& key, const QVariant& value);

class OXPDF_EXPORT PdfPrintBox : public QWKDialog
{
    Q_OBJECT

public:
    explicit PdfPrintBox(QWidget* parent = nullptr);
    ~PdfPrintBox() override;

    bool Init(QWidget* window, const QString& path, const QString& password, int currentPage,
              const QString& documentPath = QString());
    PrintSettings GetPrintSettings() const;
    QList<int> GetPrintPages() const;
    bool ParseCustomRange(QList<int>& pages, int pageCount) const;
    void BuildSheets();
    // Multiple mode: how the sheet lies and its columns and rows, as the job prints them.
    SheetGrid GetMultipleGrid() const;
    const QList<QVector<int>>& GetSheets() const { return m_sheets; }
    CPrintRender* GetRender() const { return m_render.get(); }

    // The list entry that writes the job into a PDF file instead of a printer.
    static QString FilePrinterName();

    // For tests only: while set, the printer list holds these names (in place of the system's),
    // and the printer properties dialog is answered by the function (true: confirmed).
    static void SetPrintersForTest(const QStringList* printers);
    using PropertiesAnswer = std::function<bool(QPrinter* printer)>;
    static void SetPropertiesAnswer(PropertiesAnswer answer);
    // For tests only: the free bytes of a folder, in place of the file system's answer.
    using FreeSpaceSource = std::function<qint64(const QString& folder)>;
    static void SetFreeSpaceForTest(FreeSpaceSource source);

public slots:
    void SlotRefreshPage();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void done(int result) override;

private slots:
    void SlotPrinterChanged(int index);
    void SlotClickedPrinterSet();
    void SlotClickedMargin();
    void SlotOrientationChanged(int index);
    void SlotCopiesChanged(int copies);
    void SlotRadioRangeChanged(bool checked);
    void SlotRangeClicked(QAbstractButton* button);
    void SlotSizeClicked(QAbstractButton* button);
    void SlotRangeEditingFinished();
    void SlotRangeChanged(int index);
    void SlotReverseChanged(bool checked);
    void SlotModeClicked(QAbstractButton* button);
    void SlotRadioSizeChanged(bool checked);
    void SlotSheetChanged(int index);
    void SlotHSheetChanged(int value);
    void SlotVSheetChanged(int value);
    void SlotOrderChanged(int index);
    void SlotSubsetChanged(int index);
    void SlotBindingChanged(int index);
    void SlotChkSideChanged(bool checked);
    void SlotChkImageChanged(bool checked);
    void SlotClickedTop();
    void SlotClickedPre();
    void SlotClickedNext();
    void SlotClickedBottom();
    void SlotClickedPrint();
    void SlotPageRenderToWidgetFinished(bool ok);
    void SlotPageRenderToDeviceProgress(int value, int count);
    void SlotPageRenderToDeviceFinished(bool ok);
    void SlotCancelPrint();
    void SlotCloseProgressWidget();

private:
    void InitView();
    QWidget* BuildPreviewColumn();
    QWidget* BuildOptionsColumn();
    QWidget* BuildSizePage();
    QWidget* BuildMultiplePage();
    QWidget* BuildBookletPage();
    void InitConnect();
    bool InitPrinters();
    void FillPapers();
    void TakePrinterMargins();
    bool LoadPrinterDefaults();
    void ReadPrinter(const QPrinter& printer);
    void WritePrinter(QPrinter* printer) const;
    QPrinter::DuplexMode GetDuplexMode() const;
    bool ShowPrinterProperties(QWidget* owner, const QString& printerName);
    QPageSize SelectedPaper() const;
    void ApplyDuplexRule();
    void ShowSheetLayout();
    void RebuildAndRefresh();
    void UpdatePreviewImage();
    void ShowProgressWidget();
    bool HasRoomForJob(const PrintSettings& settings);
    void ShowSheet(int number);

    std::unique_ptr<CPrintRender> m_render;
    PrintProgressWidget* m_progress = nullptr;
    QMargins m_margins{25, 25, 25, 25};
    int m_currentPage = 0;
    QList<QVector<int>> m_sheets;
    QList<QPageSize> m_papers;
    QString m_documentPath;
    // While a booklet is chosen, the two-sided controls show the booklet's own values; the user's
    // are kept here.
    bool m_bookletShown = false;
    bool m_ownDuplex = false;
    int m_ownFlip = 0;
    // The orientation the user (or the printer's settings) chose. The orientation list shows the
    // sheets' own, which a booklet or a preset count of pages per sheet may turn; this one holds
    // for one page per sheet and custom grids, and breaks a preset's ties.
    int m_ownOrientation = 0;
    // The columns and rows a preset count names or the user typed for a custom grid. The boxes
    // show the grid as laid out, which a preset count may turn with the sheet.
    int m_ownColumns = 1;
    int m_ownRows = 2;
    // The grid the sheets are laid out in: a change of paper, orientation or auto rotation can
    // turn a preset grid, and the sheets are then built again before they are shown.
    SheetGrid m_builtGrid{0, 1, 2};

    QButtonGroup* m_modeGroup = nullptr;
    QButtonGroup* m_sizeGroup = nullptr;
    QButtonGroup* m_rangeGroup = nullptr;

    CElidedLabel* m_nameLabel = nullptr;
    QLabel* m_previewLabel = nullptr;
    CPageEditor* m_pageEditor = nullptr;
    QPushButton* m_topButton = nullptr;
    QPushButton* m_preButton = nullptr;
    QPushButton* m_nextButton = nullptr;
    QPushButton* m_bottomButton = nullptr;

    QComboBox* m_printerList = nullptr;
    QPushButton* m_setButton = nullptr;
    QComboBox* m_paperList = nullptr;
    QPushButton* m_marginButton = nullptr;
    QSpinBox* m_copiesBox = nullptr;
    QCheckBox* m_collateCheck = nullptr;
    QComboBox* m_orientationList = nullptr;
    QCheckBox* m_centerCheck = nullptr;
    QCheckBox* m_rotateCheck = nullptr;
    QCheckBox* m_grayCheck = nullptr;
    QRadioButton* m_customRadio = nullptr;
    QLineEdit* m_rangeEdit = nullptr;
    QLabel* m_totalLabel = nullptr;
    QLabel* m_tipIcon = nullptr;
    QComboBox* m_subsetList = nullptr;
    QCheckBox* m_reverseCheck = nullptr;
    QStackedWidget* m_modeStack = nullptr;
    QRadioButton* m_customScaleRadio = nullptr;
    QSpinBox* m_scaleBox = nullptr;
    QComboBox* m_perSheetList = nullptr;
    QSpinBox* m_columnsBox = nullptr;
    QSpinBox* m_rowsBox = nullptr;
    QComboBox* m_orderList = nullptr;
    QCheckBox* m_borderCheck = nullptr;
    QComboBox* m_bookletSubsetList = nullptr;
    QComboBox* m_bindingList = nullptr;
    QCheckBox* m_duplexCheck = nullptr;
    QComboBox* m_flipList = nullptr;
    QCheckBox* m_annotationCheck = nullptr;
    QCheckBox* m_imageCheck = nullptr;
    QComboBox* m_resolutionList = nullptr;
    QLabel* m_dpiLabel = nullptr;
    QPushButton* m_cancelButton = nullptr;
    QPushButton* m_printButton = nullptr;
};
