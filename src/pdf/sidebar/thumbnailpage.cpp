#include "thumbnailpage.h"

#include "cpdfcore.h"
#include "cthumbrender.h"
#include "displaymodule.h"
#include "sidebar/cthumbdelegate.h"
#include "sidebar/cthumblistmodel.h"
#include "sidebar/cthumblistview.h"
#include "sidebar/sidepageframe.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

namespace {

// The zoom slider's steps: tenths of the thumbnails' scale.
constexpr int kMinZoom = 6;
constexpr int kMaxZoom = 10;
constexpr int kStartZoom = 8;

} // namespace

ThumbnailPage::ThumbnailPage(QWidget* parent) : QWidget(parent)
{
    SidePageFrame::TitleRow title;
    QVBoxLayout* layout = SidePageFrame::MakePageLayout(this, &title);
    m_title = title.title;
    m_close = title.close;

    auto* zoomRow = new QHBoxLayout;
    zoomRow->setSpacing(4);
    zoomRow->setContentsMargins(6, 0, 6, 0);
    m_reduce = SidePageFrame::MakeButton(this, "button_reduce");
    m_slider = new QSlider(Qt::Horizontal, this);
    m_slider->setObjectName(QStringLiteral("slider_thumbnail"));
    m_slider->setMinimumHeight(24);
    m_slider->setMinimumWidth(150);
    m_slider->setRange(kMinZoom, kMaxZoom);
    m_slider->setValue(kStartZoom);
    m_enlarge = SidePageFrame::MakeButton(this, "button_enlarge");
    zoomRow->addWidget(m_reduce);
    zoomRow->addWidget(m_slider, 1);
    zoomRow->addWidget(m_enlarge);
    layout->addLayout(zoomRow);

    m_list = new CThumbListView(this);
    m_list->setObjectName(QStringLiteral("thumb_list"));
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->SetScale(float(kStartZoom) / 10.0f);
    m_list->SetPageEditLevel(m_editLevel);
    layout->addWidget(m_list);
    connect(m_close, &QPushButton::clicked, this, &ThumbnailPage::SignaleClickedClose);
    connect(m_reduce, &QPushButton::clicked, this, &ThumbnailPage::SlotClickedReduce);
    connect(m_enlarge, &QPushButton::clicked, this, &ThumbnailPage::SlotClickedEnlarge);
    connect(m_slider, &QSlider::valueChanged, this, &ThumbnailPage::SlotScaleChanged);
    connect(m_list, &CThumbListView::SignalCurrentChanged, this, &ThumbnailPage::SignalCurrentChanged);
    connect(m_list, &CThumbListView::SignalPrint, this, &ThumbnailPage::SignalPrintPage);
    connect(m_list, &CThumbListView::SignalPopupPswBox, this, &ThumbnailPage::SignalPopupPswBox);
    UpdateText();
}

ThumbnailPage::~ThumbnailPage() = default;

void ThumbnailPage::UpdateText()
{
    m_title->setText(QObject::tr("Thumbnails"));
    m_close->setToolTip(QObject::tr("Close"));
    m_reduce->setToolTip(QObject::tr("Zoom Out Thumbnails"));
    m_enlarge->setToolTip(QObject::tr("Zoom In Thumbnails"));
}

void ThumbnailPage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        UpdateText();
    QWidget::changeEvent(event);
}

void ThumbnailPage::UpdateZoomButtons()
{
    m_reduce->setEnabled(m_slider->value() > m_slider->minimum());
    m_enlarge->setEnabled(m_slider->value() < m_slider->maximum());
}

void ThumbnailPage::SlotClickedReduce()
{
    if (m_slider->value() <= m_slider->minimum())
        return;
    m_slider->setValue(m_slider->value() - 1);
    UpdateZoomButtons();
}

void ThumbnailPage::SlotClickedEnlarge()
{
    if (m_slider->value() >= m_slider->maximum())
        return;
    m_slider->setValue(m_slider->value() + 1);
    UpdateZoomButtons();
}

void ThumbnailPage::SlotScaleChanged(int value)
{
    UpdateZoomButtons();
    m_list->SetScale(float(value) / 10.0f);
}

void ThumbnailPage::SetModel(CPdfCore* core)
{
    // One model per document window: its rows belong to the first document it was built for.
    if (m_model)
        return;
    m_core = core;
    BindShownList();
}

void ThumbnailPage::BindShownList()
{
    if (!m_core || !isVisible() || m_list->model())
        return;
    // Shown with a window that opens, the list is laid out and its thumbnails in sight asked for at
    // once, so that the window's first paint shows them with the view's first page. Drawing them
    // would hold the engine while the view draws that page: they wait for it (or, for a view that
    // never draws, a moment), then come from its picture of that page and from small renders.
    DisplayModule* display = m_core->GetDisplayModule();
    if (display && display->GetViewport() && !display->IsFirstPageShown())
        m_core->GetThumbRender()->HoldUntilViewDraws();
    BindList();
    if (!m_list->model())
        return;
    m_list->LayOutNow();
    SyncCurrentRow();
    m_list->LoadVisibleThumbs();
}

CThumbListModel* ThumbnailPage::GetModel()
{
    if (!m_model && m_core) {
        m_model = new CThumbListModel(this);
        m_firstPageSize = m_model->SetupPdf(m_core);
    }
    return m_model;
}

void ThumbnailPage::BindList()
{
    if (m_list->model())
        return;
    CThumbListModel* model = GetModel();
    if (!model)
        return;
    m_list->SetPageSize(m_firstPageSize);
    m_list->SetRotation(m_rotation);
    m_list->setModel(model);
    // Pages that a page command added, pasted or moved become current here as in the grid.
    connect(model, &CThumbListModel::SignalSelectItems, m_list, &CThumbListView::SlotSelectItems,
            Qt::QueuedConnection);
    // Rebuilt rows (after a split, or an undone page step that added or removed pages) have no
    // current row: the view's page is marked again.
    connect(model, &QAbstractItemModel::modelReset, this, &ThumbnailPage::SyncCurrentRow);
}

void ThumbnailPage::SyncCurrentRow()
{
    if (!m_list->model() || m_currentPage < 1)
        return;
    const QSignalBlocker quiet(m_list);
    m_list->SetCurrentRow(m_currentPage - 1);
}

void ThumbnailPage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_list->model()) {
        SyncCurrentRow();
        return;
    }
    BindShownList();
}

void ThumbnailPage::SetRotation(int degrees)
{
    m_rotation = ((degrees % 360) + 360) % 360;
    m_list->SetRotation(m_rotation);
}

void ThumbnailPage::SetCurrentPage(int page)
{
    m_currentPage = page;
    // A hidden list catches up when shown; selecting a row fetches its picture.
    if (isVisible())
        SyncCurrentRow();
}

void ThumbnailPage::SetPageEditLevel(int level)
{
    m_editLevel = level;
    m_list->SetPageEditLevel(level);
}

QSize ThumbnailPage::GetItemSize() const
{
    CThumbDelegate tile;
    tile.SetScale(float(m_slider->value()) / 10.0f);
    tile.SetPageSize(m_firstPageSize);
    return tile.TileSize();
}
