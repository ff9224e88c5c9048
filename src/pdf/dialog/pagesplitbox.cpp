/*
 * Lets the user place split lines as movable widgets over a preview of one page and turns their
 * pixel positions into page points when asked. Init has to come before any line can exist: it
 * builds the area that parents the lines and triggers the first line of each direction. Two lists,
 * one per direction, and the current line are the shared state; adding, deleting and clearing
 * change them and switch the tool buttons to match. The range controls choose and check the pages,
 * and Apply closes the dialog only when their check passes.
 */
#include "pagesplitbox.h"

#include "cpdfcore.h"
#include "dialogparts.h"
#include "pagerangecontrols.h"
#include "pdfdocument.h"

#include <cmoveableframe.h>
#include <linewrappedcheckbox.h>
#include <qwkdialogbar.h>

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Directions travel as plain ints because the header only forward-declares CMoveableFrame, so its
// methods cannot name the enum.
constexpr int kHorizontal = CMoveableFrame::Horizontal;
constexpr int kVertical = CMoveableFrame::Vertical;
// A line is 6 px thick; its position is the middle of its drawn stroke.
constexpr int kLineThickness = 6;
// Subtracted when a line is placed and added when it is read, so both sides must use it: a line
// meant for 200 is moved to 198 and reads back as 200.
constexpr int kLineOffset = 2;
// Property of the page area holding the previewed page's index; LinePoints needs it to look up the
// size in points.
const char kPageIndex[] = "page_index";

int LinePosition(const QWidget* line, int direction)
{
    return (direction == kHorizontal ? line->y() : line->x()) + kLineOffset;
}

} // namespace

// The smallest entry of positions must be 0, as AddLine passes it, because the result is summed up
// from gaps counted from there. With extent 400, {0} gives 200, {0, 200} gives 300 and {0, 200,
// 300} gives 100.
int NewSplitLinePosition(int extent, QList<int> positions)
{
    std::sort(positions.begin(), positions.end());
    positions.append(extent);
    const int n = positions.size();
    if (n <= 2)
        return extent / 2;
    // Turns sorted positions into gap widths in place. Going upwards, the right neighbour still
    // holds its position when it is read; the last entry stays the extent and is no gap, so the
    // loops below stop before it.
    for (int i = 0; i < n - 1; ++i)
        positions[i] = positions[i + 1] - positions[i];
    int widest = 0;
    // The >= lets the later of equal gaps win: {0, 200} in 400 has the gaps 200 and 200, and the
    // second is cut.
    for (int i = 1; i < n - 1; ++i)
        if (positions[i] >= positions[widest])
            widest = i;
    // The gaps before the widest one add up to its start.
    int before = 0;
    for (int i = 0; i < widest; ++i)
        before += positions[i];
    return before + positions[widest] / 2;
}

PageSplitBox::PageSplitBox(QWidget* parent)
    : QWKDialog(parent), m_range(std::make_unique<PageRangeControls>(this))
{
    BuildForm();
    ConnectForm();
    m_range->SubsetCombo()->installEventFilter(this);
    m_preview->setFocus();
}

// The lines are children of the page area, but deleting them here is no double deletion: a
// destroyed widget leaves its parent, and the child cleanup of the base class runs only after this
// body.
PageSplitBox::~PageSplitBox()
{
    m_current = nullptr;
    qDeleteAll(m_horizontal);
    qDeleteAll(m_vertical);
}

// The range widgets come from m_range, which the constructor therefore creates before it calls
// this; here they are only laid out.
void PageSplitBox::BuildForm()
{
    QWidget* content = contentWidget();
    QGridLayout* grid = MakePageDialogGrid(this, QObject::tr("Split Page"), 12);
    m_preview = MakePagePreview(QSize(316, 446), content);
    grid->addWidget(m_preview, 0, 0, 11, 1);

    auto* tools = new QHBoxLayout;
    tools->setSpacing(8);
    tools->setContentsMargins(0, 0, 0, 16);
    tools->addStretch();
    m_evenHorizontal = MakeIconButton(
        "button_even_h", QObject::tr("Distribute the splitting lines evenly horizontally"), content);
    m_evenVertical = MakeIconButton("button_even_v",
                                    QObject::tr("Distribute the splitting lines evenly vertically"), content);
    m_delete = MakeIconButton("split_delete", QObject::tr("Delete the splitting line"), content);
    m_clear = MakeIconButton("split_clear", QObject::tr("Clear All"), content);
    for (QPushButton* button : {m_evenHorizontal, m_evenVertical, m_delete, m_clear})
        tools->addWidget(button);
    tools->addStretch();
    grid->addLayout(tools, 11, 0);

    grid->addWidget(MakeDialogHeading(QObject::tr("Split Line"), 28, content), 0, 3);
    m_addHorizontal = MakeDialogButton("button_add", QObject::tr("Add Horizontal Line"), content,
                                       DialogButtonOptions().NoFocus());
    m_addVertical = MakeDialogButton("button_add", QObject::tr("Add Vertical Line"), content,
                                     DialogButtonOptions().NoFocus());
    grid->addWidget(m_addHorizontal, 1, 3);
    grid->addWidget(m_addVertical, 2, 3);

    grid->addWidget(MakeDialogHeading(QObject::tr("Page Range"), 28, content), 3, 3);
    grid->addWidget(m_range->AllRadio(), 4, 3);
    grid->addWidget(m_range->CustomRadio(), 5, 3);
    grid->addLayout(m_range->RangeRow(), 6, 3);
    grid->addWidget(m_range->SubsetCombo(), 7, 3);

    grid->addWidget(MakeDialogHeading(QObject::tr("Options"), 28, content), 8, 3);
    m_keep = new LineWrappedCheckBox(QObject::tr("Keep the original page after splitting"), content);
    m_keep->setObjectName(QStringLiteral("chk_box"));
    m_keep->setMaximumWidth(220);
    m_keep->setChecked(true);
    grid->addWidget(m_keep, 9, 3);
    grid->addItem(new QSpacerItem(10, 8, QSizePolicy::Minimum, QSizePolicy::Expanding), 10, 3);

    grid->addLayout(MakeApplyRow(&m_cancel, &m_apply, content), 11, 3);
    QMetaObject::connectSlotsByName(this);
}

void PageSplitBox::ConnectForm()
{
    connect(m_range->Group(), QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
            &PageSplitBox::SlotPageClicked);
    connect(m_addHorizontal, &QPushButton::clicked, this, &PageSplitBox::SlotAddHFrame);
    connect(m_addVertical, &QPushButton::clicked, this, &PageSplitBox::SlotAddVFrame);
    connect(m_delete, &QPushButton::clicked, this, &PageSplitBox::SlotDeleteClicked);
    connect(m_clear, &QPushButton::clicked, this, &PageSplitBox::SlotClearClicked);
    connect(m_evenHorizontal, &QPushButton::clicked, this, &PageSplitBox::SlotHEvenClicked);
    connect(m_evenVertical, &QPushButton::clicked, this, &PageSplitBox::SlotVEvenClicked);
    connect(m_apply, &QPushButton::clicked, this, &PageSplitBox::SlotApplyClicked);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Can be called again for another page: the old area and its lines are then replaced. core may be
// null; the preview still appears, but LinePoints then returns nothing.
void PageSplitBox::Init(CPdfCore* core, const QVariantMap& pageSet, const QVariant& thumb)
{
    m_core = core;
    const int first = m_range->Init(core, pageSet);
    PdfDocument* document = core ? core->GetDocument() : nullptr;
    const PDFCORE_PAGE_SIZE points = document ? document->GetPageSize(first) : PDFCORE_PAGE_SIZE{0, 0};
    // Leaves a 12 pixel margin on each side, which the area's geometry below adds back. A 595 x
    // 842 point page in a 316 x 446 preview fits 292 x 422 as 292 x 413, placed at (12, 17). The 1
    // x 1 minimum keeps a very narrow page from rounding down to nothing.
    const QSize area = m_preview->size() - QSize(24, 24);
    const QSize page = QSize(int(points.width), int(points.height))
                           .scaled(area, Qt::KeepAspectRatio)
                           .expandedTo(QSize(1, 1));

    // The pixmap has device pixels for a sharp picture, while its ratio lets the painter work in
    // logical ones: at ratio 2, a 292 x 413 page gets 584 x 826 pixels. The ratio must be set
    // before painting starts.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal ratio = screen ? screen->devicePixelRatio() : 1.0;
    QPixmap pixmap(qRound(page.width() * ratio), qRound(page.height() * ratio));
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::white);
    const QImage image = thumb.value<QImage>();
    if (!image.isNull()) {
        QPainter painter(&pixmap);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(QPoint(0, 0), page), image);
    }
    m_preview->setPixmap(pixmap);

    // The lines go first: they are children of the area, so deleting it alone would destroy them
    // and leave dangling pointers in the lists and in m_current.
    if (m_pageArea) {
        SlotClearClicked();
        delete m_pageArea;
    }
    m_pageArea = new QWidget(m_preview);
    m_pageArea->setProperty(kPageIndex, first);
    m_pageArea->setGeometry(area.width() / 2 - page.width() / 2 + 12,
                            area.height() / 2 - page.height() / 2 + 12, page.width(), page.height());
    m_pageArea->show();

    // The clicks fire after about 100 ms from the event loop, so the dialog starts with one line
    // of each direction, yet right after this method the lists are still empty.
    m_addHorizontal->animateClick(100);
    m_addVertical->animateClick(100);
}

// Returns the list itself, so AddLine and SlotDeleteClicked change the member through it.
QList<CMoveableFrame*>& PageSplitBox::Lines(int direction)
{
    return direction == kHorizontal ? m_horizontal : m_vertical;
}

const QList<CMoveableFrame*>& PageSplitBox::Lines(int direction) const
{
    return direction == kHorizontal ? m_horizontal : m_vertical;
}

QList<QPointF> PageSplitBox::GetHorizontalLines() const
{
    return LinePoints(kHorizontal);
}

QList<QPointF> PageSplitBox::GetVerticalLines() const
{
    return LinePoints(kVertical);
}

// Scales each pixel position by the page side over the area side: on an 842 point high page shown
// 413 pixels high, a line at 206 lies at about 420 points. The coordinate along the line is 0. The
// order is that of the list, not of the position on the page.
QList<QPointF> PageSplitBox::LinePoints(int direction) const
{
    QList<QPointF> points;
    PdfDocument* document = m_core ? m_core->GetDocument() : nullptr;
    if (!m_pageArea || !document)
        return points;
    const PDFCORE_PAGE_SIZE size = document->GetPageSize(m_pageArea->property(kPageIndex).toInt());
    const bool horizontal = direction == kHorizontal;
    const float side = horizontal ? size.height : size.width;
    const int pixels = horizontal ? m_pageArea->height() : m_pageArea->width();
    // Guards the division below.
    if (pixels <= 0)
        return points;
    for (const CMoveableFrame* line : Lines(direction)) {
        const float at = side * float(LinePosition(line, direction)) / float(pixels);
        points.append(horizontal ? QPointF(0, at) : QPointF(at, 0));
    }
    return points;
}

bool PageSplitBox::IsKeepOriginal() const
{
    return m_keep->isChecked();
}

QVariantMap PageSplitBox::GetPageSet() const
{
    return m_range->GetPageSet();
}

void PageSplitBox::SlotPageClicked(QAbstractButton* button)
{
    m_range->OnPageClicked(button);
}

// Keeps at most one line selected. Null, a widget of another class and the line already current
// change nothing.
void PageSplitBox::SetCurrentFrame(QWidget* line)
{
    auto* frame = qobject_cast<CMoveableFrame*>(line);
    if (!frame || frame == m_current)
        return;
    if (m_current) {
        m_current->SetSelected(false);
        m_current->update();
    }
    m_current = frame;
    m_current->SetSelected(true);
    m_current->update();
    m_delete->setEnabled(true);
}

// Depends on sender(), so it works only as the slot of a line's signal; called directly it has no
// sender and selects nothing.
void PageSplitBox::SlotFrameClicked()
{
    SetCurrentFrame(qobject_cast<CMoveableFrame*>(sender()));
}

void PageSplitBox::SlotDeleteClicked()
{
    if (!m_current)
        return;
    // The direction has to be read while the line still exists, since it decides which list and
    // which distribute button are affected.
    const int direction =
        m_current->GetFrameDirection() == CMoveableFrame::Horizontal ? kHorizontal : kVertical;
    QList<CMoveableFrame*>& lines = Lines(direction);
    lines.removeAll(m_current);
    (direction == kHorizontal ? m_evenHorizontal : m_evenVertical)->setEnabled(!lines.isEmpty());
    // No other line takes over the selection, so the delete button stays off until a line is
    // clicked or added.
    delete m_current;
    m_current = nullptr;
    m_delete->setEnabled(false);
    if (m_horizontal.isEmpty() && m_vertical.isEmpty())
        m_clear->setEnabled(false);
}

// Also called by Init before it drops the old page area, so it must leave no pointer to a line
// behind.
void PageSplitBox::SlotClearClicked()
{
    m_current = nullptr;
    qDeleteAll(m_horizontal);
    qDeleteAll(m_vertical);
    m_horizontal.clear();
    m_vertical.clear();
    for (QPushButton* button : {m_evenHorizontal, m_evenVertical, m_delete, m_clear})
        button->setEnabled(false);
}

void PageSplitBox::SlotAddHFrame()
{
    AddLine(kHorizontal);
}

void PageSplitBox::SlotAddVFrame()
{
    AddLine(kVertical);
}

// Puts a new line in the middle of the widest free stretch and makes it current. The limit counts
// each direction by itself, so ten horizontal lines do not block a vertical one.
void PageSplitBox::AddLine(int direction)
{
    QList<CMoveableFrame*>& lines = Lines(direction);
    if (lines.size() >= kMaxLines) {
        m_range->ShowError(QObject::tr("You can only add up to 10 lines horizontal or vertical"), true);
        return;
    }
    if (!m_pageArea)
        return;
    const bool horizontal = direction == kHorizontal;
    // The page edge at 0 counts as a cut, which NewSplitLinePosition relies on; that function
    // appends the far edge itself.
    QList<int> positions{0};
    for (const CMoveableFrame* line : lines)
        positions << LinePosition(line, direction);
    const int at = NewSplitLinePosition(horizontal ? m_pageArea->height() : m_pageArea->width(), positions);

    auto* line =
        new CMoveableFrame(horizontal ? CMoveableFrame::Horizontal : CMoveableFrame::Vertical, m_pageArea);
    connect(line, &CMoveableFrame::SignalFrameClickeded, this, &PageSplitBox::SlotFrameClicked);
    if (horizontal) {
        line->setFixedSize(m_pageArea->width(), kLineThickness);
        line->move(0, at - kLineOffset);
    } else {
        line->setFixedSize(kLineThickness, m_pageArea->height());
        line->move(at - kLineOffset, 0);
    }
    lines.append(line);
    line->show();
    SetCurrentFrame(line);
    (horizontal ? m_evenHorizontal : m_evenVertical)->setEnabled(true);
    m_clear->setEnabled(true);
}

void PageSplitBox::SlotHEvenClicked()
{
    DistributeLines(kHorizontal);
}

void PageSplitBox::SlotVEvenClicked()
{
    DistributeLines(kVertical);
}

// Divides the side into equal parts, one more than there are lines: three lines on 400 pixels get
// a step of 100 and are moved to 98, 198 and 298, which read back as 100, 200 and 300. Places go
// by order of adding, so lines first put at 200, 300 and 100 change their order on the page.
void PageSplitBox::DistributeLines(int direction)
{
    const QList<CMoveableFrame*>& lines = Lines(direction);
    if (lines.isEmpty() || !m_pageArea)
        return;
    const bool horizontal = direction == kHorizontal;
    const float step =
        float(horizontal ? m_pageArea->height() : m_pageArea->width()) / float(lines.size() + 1);
    for (int i = 0; i < lines.size(); ++i) {
        const int at = int(step * float(i + 1) - float(kLineOffset));
        lines[i]->move(horizontal ? QPoint(0, at) : QPoint(at, 0));
    }
}

// When the check fails, the dialog stays open with its lines as they are.
void PageSplitBox::SlotApplyClicked()
{
    if (m_range->CheckApply())
        accept();
}

// Swallows the wheel over the subset list, so scrolling there cannot change the chosen pages
// unnoticed. It works through the filter installed in the constructor.
bool PageSplitBox::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Wheel && watched == m_range->SubsetCombo())
        return true;
    return QWKDialog::eventFilter(watched, event);
}
