// The print dialog's page list, sheet list, preview and sheet navigation.
#include "pdfprintbox.h"

#include "common/cpageeditor.h"
#include "cprintrender.h"
#include "pagerange.h"
#include "printlayout.h"

#include <celidedlabel.h>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>
#include <QSpinBox>

// Turns the dialog's choices into a page list, then into the sheet sides in m_sheets, and previews
// one side at a time. The navigation buttons go through ShowSheet to SlotRefreshPage, which builds
// the sheets again if a preset grid has turned and then asks the engine for a picture;
// SlotPageRenderToWidgetFinished puts that picture on the label. The page editor counts sheets
// from 1, m_sheets and the engine from 0.
bool PdfPrintBox::ParseCustomRange(QList<int>& pages, int pageCount) const
{
    const QString text = m_rangeEdit->text().trimmed();
    // Cleared before the check, so text that is no page range leaves no old pages behind.
    pages.clear();
    if (!IsPageRangeText(text))
        return false;
    return ParsePageRange(text, pages, 1, pageCount);
}

QList<int> PdfPrintBox::GetPrintPages() const
{
    PrintPageChoice choice;
    choice.pageCount = m_render ? m_render->GetPageCount() : 0;
    choice.range = qMax(0, m_rangeGroup->checkedId());
    choice.currentPage = m_currentPage;
    // Custom pages are numbered from 1 and BuildPrintPages makes them 0-based: pages 3, 4 and 5
    // with the even subset become the single entry 3.
    if (choice.range == 3)
        ParseCustomRange(choice.customPages, choice.pageCount);
    choice.subset = m_subsetList->currentIndex();
    choice.reverse = m_reverseCheck->isChecked();
    return BuildPrintPages(choice);
}

SheetGrid PdfPrintBox::GetMultipleGrid() const
{
    SheetGrid grid;
    grid.orientation = m_ownOrientation;
    grid.columns = m_ownColumns;
    grid.rows = m_ownRows;
    // A preset count is laid the way round that prints the pages largest, judged by the first page
    // printed; a custom grid is printed as typed, on the sheet as chosen.
    const bool custom = m_perSheetList->currentIndex() == 5;
    if (custom || !m_render)
        return grid;
    const QList<int> pages = GetPrintPages();
    if (pages.isEmpty())
        return grid;
    const QPageSize paper = SelectedPaper();
    if (!paper.isValid())
        return grid;
    // Two A4 portrait pages on A4 with margins of 25 and no auto rotation: one column of two rows
    // prints at scale 0.47, two columns on a landscape sheet at 0.65, so the sheet turns. With
    // auto rotation both reach 0.65 and the chosen grid stays.
    return FitSheetGrid(paper.sizePoints(), m_margins, grid, m_rotateCheck->isChecked(),
                        m_render->PageSize(pages.first()));
}

void PdfPrintBox::BuildSheets()
{
    SheetChoice choice;
    choice.mode = qMax(0, m_modeGroup->checkedId());
    m_builtGrid = GetMultipleGrid();
    choice.columns = m_builtGrid.columns;
    choice.rows = m_builtGrid.rows;
    choice.order = m_orderList->currentIndex();
    choice.binding = m_bindingList->currentIndex();
    choice.bookletSubset = m_bookletSubsetList->currentIndex();
    m_sheets = BuildPrintSheets(GetPrintPages(), choice);
    // Moves the editor back before the count shrinks: at sheet 8 with 4 sheets left, 7 >= 4
    // returns it to 1.
    if (m_pageEditor->GetCurrentPage() - 1 >= m_sheets.size())
        m_pageEditor->SetCurrentPage(1);
    m_pageEditor->SetPageCount(m_sheets.size());
    ShowSheetLayout();
}

void PdfPrintBox::SlotRefreshPage()
{
    if (m_modeGroup->checkedId() == 1) {
        const SheetGrid grid = GetMultipleGrid();
        // The cells of a side depend on columns and rows, not on orientation: two pages in one
        // column fill cells 0 and 2, in two columns cells 0 and 1.
        if (grid.columns != m_builtGrid.columns || grid.rows != m_builtGrid.rows)
            BuildSheets();
        // The same grid may turn with the sheet.
        m_builtGrid = grid;
    }
    ShowSheetLayout();
    if (m_render)
        m_render->RenderPageToWidget(m_pageEditor->GetCurrentPage() - 1, GetPrintSettings());
}

void PdfPrintBox::SlotPageRenderToWidgetFinished(bool ok)
{
    if (ok)
        UpdatePreviewImage();
}

void PdfPrintBox::UpdatePreviewImage()
{
    if (!m_render)
        return;
    const QPixmap source = m_render->GetPreviewPixmap();
    if (source.isNull())
        return;
    const qreal ratio =
        QApplication::primaryScreen() ? QApplication::primaryScreen()->devicePixelRatio() : 1.0;
    const QSize fit = source.size().scaled(m_previewLabel->size(), Qt::KeepAspectRatio);
    if (fit.isEmpty())
        return;
    // The canvas is sized in device pixels, so a 300 x 424 fit at ratio 2 gets 600 x 848, while
    // the painter still works in label coordinates.
    QPixmap canvas(qRound(fit.width() * ratio), qRound(fit.height() * ratio));
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawPixmap(QRect(QPoint(0, 0), fit), source);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setPen(QColor(QStringLiteral("#C2C5CA")));
    // One less each way, because drawRect's right and bottom lines fall one pixel beyond the given
    // size.
    painter.drawRect(QRect(0, 0, fit.width() - 1, fit.height() - 1));
    painter.end();
    m_previewLabel->setPixmap(canvas);
}

void PdfPrintBox::resizeEvent(QResizeEvent* event)
{
    m_nameLabel->setMaximumWidth(width() / 2);
    UpdatePreviewImage();
    QWKDialog::resizeEvent(event);
}

void PdfPrintBox::ShowSheet(int number)
{
    m_pageEditor->SetCurrentPage(number);
    SlotRefreshPage();
}

void PdfPrintBox::SlotClickedTop()
{
    if (m_pageEditor->GetCurrentPage() != 1)
        ShowSheet(1);
}

void PdfPrintBox::SlotClickedPre()
{
    const int old = m_pageEditor->GetCurrentPage();
    const int next = qMax(1, old - 1);
    if (next != old)
        ShowSheet(next);
}

void PdfPrintBox::SlotClickedNext()
{
    const int old = m_pageEditor->GetCurrentPage();
    // With no sheets this gives 0, which the check below rejects.
    const int next = qMin(m_sheets.size(), old + 1);
    if (next != old && next >= 1)
        ShowSheet(next);
}

void PdfPrintBox::SlotClickedBottom()
{
    const int count = m_sheets.size();
    if (count >= 1 && m_pageEditor->GetCurrentPage() != count)
        ShowSheet(count);
}
