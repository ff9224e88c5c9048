/*
 * Lets the user choose a paper size, an orientation and the pages to apply them to, with a preview
 * of the result. The widgets hold the state: GetTargetSize derives the size from them, and
 * SlotRefreshBox uses it to update the caption and the preview. Page images are requested through
 * SignalGetPageThumb, except for the first, which Init receives. Sizes in the form are whole
 * millimetres, while the document's page sizes are converted from points. The caller runs Init
 * first and reads GetPageSize and GetPageSet once the dialog is accepted.
 */
#include "pagesizebox.h"

#include "common/cpageeditor.h"
#include "cpdfcore.h"
#include "dialogparts.h"
#include "pagerangecontrols.h"
#include "pdfdocument.h"

#include <customintvalidator.h>
#include <qwkdialogbar.h>

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {

// Runs parallel to StandardPaperSizes: 13 names for 13 sizes in the same order. A format added to
// one list must be added at the same place in the other.
const char* const kPaperNames[] = {"A0", "A1", "A2", "A3", "A4", "A5", "A6",
                                   "B1", "B2", "B3", "B4", "B5", "B6"};
// Position of A4 in both lists; it is the initial choice and the fallback for an invalid combo
// index.
constexpr int kA4 = 4;
constexpr float kPointsPerMillimetre = 2.83465f;

enum SizeMode
{
    kFixedSize = 0,
    kCustomSize = 1,
};

// The lock's state outlives a dialog but not the process; only an accepted dialog changes it.
bool g_rememberedLock = false;

QLabel* MakeHeading(const QString& text, QWidget* parent)
{
    return MakeDialogHeading(text, 22, parent);
}

// The validator covers typed input only, as setText bypasses it. The field starts disabled because
// Fixed Size is the initial mode.
QLineEdit* MakeSizeEdit(QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QStringLiteral("line_edit"));
    edit->setFixedSize(75, 24);
    edit->setValidator(new CustomIntValidator(1, PageSizeBox::kMaxSideMm, edit));
    edit->setEnabled(false);
    return edit;
}

// The row has no parent until it is added to the grid, which then owns it.
QHBoxLayout* IndentedRow(int spacing)
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(20, 0, 0, 0);
    row->setSpacing(spacing);
    return row;
}

QString SizeText(const QSize& size)
{
    return QStringLiteral("%1 x %2 mm").arg(size.width()).arg(size.height());
}

QString CaptionText(const QSize& size)
{
    return QObject::tr("Adjust Page Size:") + QLatin1Char(' ') + SizeText(size);
}

} // namespace

// Built at the first call and kept for the rest of the process, so the reference stays valid. Each
// size is portrait, with the shorter side as width; GetTargetSize swaps the sides for landscape.
const QList<QSize>& StandardPaperSizes()
{
    static const QList<QSize> sizes{{841, 1189}, {594, 841}, {420, 594},  {297, 420}, {210, 297},
                                    {148, 210},  {105, 148}, {707, 1000}, {500, 707}, {353, 500},
                                    {250, 353},  {176, 250}, {125, 176}};
    return sizes;
}

// Adding 0.499 before the cast rounds a positive length to the nearest millimetre: 595 points are
// about 209.90 mm, and 210.40 is cut to 210. A plain cast would give 209.
int PointsToMillimetres(float points)
{
    return int(points / kPointsPerMillimetre + 0.499f);
}

// Not rounded, unlike the opposite direction: 210 mm become about 595.28 points.
double MillimetresToPoints(double millimetres)
{
    return millimetres * double(kPointsPerMillimetre);
}

// The range controls are created before BuildForm runs, which places their widgets in the grid.
// ConnectForm comes after it because it needs the finished widgets.
PageSizeBox::PageSizeBox(QWidget* parent)
    : QWKDialog(parent), m_range(std::make_unique<PageRangeControls>(this))
{
    BuildForm();
    ConnectForm();
    // These filters let eventFilter take wheel events away from the two combos.
    m_fixedCombo->installEventFilter(this);
    m_range->SubsetCombo()->installEventFilter(this);
    setFocusPolicy(Qt::ClickFocus);
    m_preview->setFocus();
    m_keepButton->setChecked(g_rememberedLock);
    // setChecked does not emit clicked, so the slot is called by hand. The size fields are still
    // empty, so at this point it only sets the tooltip; Init calls it again when there are sizes
    // to take a ratio from.
    SlotKeepClicked();
}

PageSizeBox::~PageSizeBox() = default;

void PageSizeBox::BuildForm()
{
    QWidget* content = contentWidget();
    // In this grid, column 0 holds the preview in rows 0 to 14, the caption in row 15 and the
    // navigation in row 16. BuildSettings fills column 3 beside it.
    QGridLayout* grid = MakePageDialogGrid(this, QObject::tr("Page Size"), 17);
    m_preview = MakePagePreview(QSize(328, 444), content);
    grid->addWidget(m_preview, 0, 0, 15, 1);
    m_caption = MakeDialogLabel("label_gray", QString(), content);
    m_caption->setFixedHeight(20);
    m_caption->setAlignment(Qt::AlignCenter);
    grid->addWidget(m_caption, 15, 0);

    auto* navigation = new QHBoxLayout;
    navigation->setSpacing(2);
    navigation->setContentsMargins(0, 0, 0, 16);
    navigation->addStretch();
    // QT_TRANSLATE_NOOP only marks the tips for translation in the QObject context; QObject::tr in
    // the loop looks them up there at run time.
    const struct
    {
        const char* name;
        const char* tip;
    } buttons[] = {{"box_top", QT_TRANSLATE_NOOP("QObject", "First Page")},
                   {"box_pre", QT_TRANSLATE_NOOP("QObject", "Previous Page")},
                   {"box_next", QT_TRANSLATE_NOOP("QObject", "Next Page")},
                   {"box_bottom", QT_TRANSLATE_NOOP("QObject", "Last Page")}};
    // The array order fixes the m_navigation indexes ConnectForm relies on: 0 first, 1 previous, 2
    // next, 3 last. The page editor goes in before index 2 and so sits in the middle.
    for (int i = 0; i < 4; ++i) {
        if (i == 2) {
            m_pageEditor = new CPageEditor(content);
            m_pageEditor->setFixedHeight(24);
            navigation->addWidget(m_pageEditor);
        }
        m_navigation[i] = MakeIconButton(buttons[i].name, QObject::tr(buttons[i].tip), content);
        navigation->addWidget(m_navigation[i]);
    }
    navigation->addStretch();
    grid->addLayout(navigation, 16, 0);

    BuildSettings(grid);

    grid->addLayout(MakeApplyRow(&m_cancel, &m_apply, content), 16, 3);
    QMetaObject::connectSlotsByName(this);
}

void PageSizeBox::BuildSettings(QGridLayout* grid)
{
    QWidget* content = contentWidget();
    grid->addWidget(MakeHeading(QObject::tr("Original Page Size"), content), 0, 3);
    m_currentSize = MakeDialogLabel("label_normal", QString(), content);
    grid->addWidget(m_currentSize, 1, 3);
    grid->addWidget(MakeHeading(QObject::tr("Adjust Page"), content), 2, 3);

    m_sizeGroup = new QButtonGroup(this);
    m_sizeGroup->setExclusive(true);
    auto* fixed = new QRadioButton(QObject::tr("Fixed Size"), content);
    auto* custom = new QRadioButton(QObject::tr("Custom"), content);
    fixed->setObjectName(QStringLiteral("radio_button"));
    custom->setObjectName(QStringLiteral("radio_button"));
    // The ids are the SizeMode values that GetTargetSize and SlotSizeClicked compare against.
    m_sizeGroup->addButton(fixed, kFixedSize);
    m_sizeGroup->addButton(custom, kCustomSize);
    fixed->setChecked(true);
    grid->addWidget(fixed, 3, 3);

    m_fixedCombo = new QComboBox(content);
    m_fixedCombo->setObjectName(QStringLiteral("combo_box"));
    m_fixedCombo->setFixedHeight(24);
    m_fixedCombo->setItemDelegate(new QStyledItemDelegate(m_fixedCombo));
    // Rows are added in list order, so the combo's current index is also the index into
    // StandardPaperSizes.
    for (int i = 0; i < StandardPaperSizes().size(); ++i) {
        const QSize size = StandardPaperSizes()[i];
        m_fixedCombo->addItem(QStringLiteral("%1 (%2 x %3 mm)")
                                  .arg(QLatin1String(kPaperNames[i]))
                                  .arg(size.width())
                                  .arg(size.height()));
    }
    // No slot is connected yet, so this does not start a refresh, which would use m_landscape
    // before it exists.
    m_fixedCombo->setCurrentIndex(kA4);
    QHBoxLayout* fixedRow = IndentedRow(0);
    fixedRow->addWidget(m_fixedCombo);
    grid->addLayout(fixedRow, 4, 3);
    grid->addWidget(custom, 5, 3);

    QHBoxLayout* customRow = IndentedRow(4);
    m_widthEdit = MakeSizeEdit(content);
    m_heightEdit = MakeSizeEdit(content);
    m_keepButton = new QPushButton(content);
    m_keepButton->setObjectName(QStringLiteral("button_keep"));
    m_keepButton->setFixedSize(24, 24);
    m_keepButton->setCheckable(true);
    // Clicking the lock leaves the focus in the size field, so the click does not end the editing
    // there.
    m_keepButton->setFocusPolicy(Qt::NoFocus);
    m_keepButton->setEnabled(false);
    m_mmLabel = MakeDialogLabel("label_normal", QObject::tr("mm"), content);
    m_mmLabel->setFixedHeight(20);
    m_mmLabel->setAlignment(Qt::AlignCenter);
    m_mmLabel->setEnabled(false);
    customRow->addWidget(m_widthEdit);
    customRow->addWidget(m_keepButton);
    customRow->addWidget(m_heightEdit);
    customRow->addWidget(m_mmLabel);
    customRow->addStretch();
    grid->addLayout(customRow, 6, 3);

    grid->addWidget(MakeHeading(QObject::tr("Orientation"), content), 7, 3);
    auto* back = new QWidget(content);
    back->setObjectName(QStringLiteral("widget_back"));
    back->setAttribute(Qt::WA_StyledBackground);
    auto* orientationRow = new QHBoxLayout(back);
    orientationRow->setSpacing(4);
    orientationRow->setContentsMargins(4, 4, 4, 4);
    m_orientationGroup = new QButtonGroup(this);
    m_orientationGroup->setExclusive(true);
    auto* portrait = new QPushButton(QObject::tr("Portrait"), back);
    portrait->setObjectName(QStringLiteral("button_portrait"));
    m_landscape = new QPushButton(QObject::tr("Landscape"), back);
    m_landscape->setObjectName(QStringLiteral("button_landscape"));
    for (QPushButton* button : {portrait, m_landscape}) {
        button->setFixedHeight(28);
        button->setCheckable(true);
        orientationRow->addWidget(button);
    }
    m_orientationGroup->addButton(portrait, 0);
    m_orientationGroup->addButton(m_landscape, 1);
    portrait->setChecked(true);
    grid->addWidget(back, 8, 3);

    grid->addWidget(MakeHeading(QObject::tr("Page Range"), content), 9, 3);
    grid->addWidget(m_range->AllRadio(), 10, 3);
    grid->addWidget(m_range->CustomRadio(), 11, 3);
    grid->addLayout(m_range->RangeRow(), 12, 3);
    grid->addWidget(m_range->SubsetCombo(), 13, 3);
    // The expanding spacer takes up spare height and keeps the settings together at the top of
    // their column.
    grid->addItem(new QSpacerItem(10, 10, QSizePolicy::Minimum, QSizePolicy::Expanding), 14, 3);
}

void PageSizeBox::ConnectForm()
{
    // buttonClicked reports the user's clicks, not setChecked calls, so code that checks a button
    // has to update the dependent widgets itself.
    connect(m_sizeGroup, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
            &PageSizeBox::SlotSizeClicked);
    connect(m_orientationGroup, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
            &PageSizeBox::SlotOrientationClicked);
    connect(m_range->Group(), QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
            &PageSizeBox::SlotPageClicked);
    connect(m_apply, &QPushButton::clicked, this, &PageSizeBox::SlotApplyClicked);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_fixedCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &PageSizeBox::SlotFixedSizeChanged);
    connect(m_navigation[0], &QPushButton::clicked, this, &PageSizeBox::SlotClickedTop);
    connect(m_navigation[1], &QPushButton::clicked, this, &PageSizeBox::SlotClickedPre);
    connect(m_navigation[2], &QPushButton::clicked, this, &PageSizeBox::SlotClickedNext);
    connect(m_navigation[3], &QPushButton::clicked, this, &PageSizeBox::SlotClickedBottom);
    connect(m_pageEditor, &CPageEditor::SignalCurrentPageChanged, this, &PageSizeBox::SlotRefreshBox);
    // textChanged arrives with every keystroke and keeps a locked partner field in step. The
    // preview waits for editingFinished, so a page image is not requested for each digit.
    for (QLineEdit* edit : {m_widthEdit, m_heightEdit}) {
        connect(edit, &QLineEdit::editingFinished, this, &PageSizeBox::SlotRefreshBox);
        connect(edit, &QLineEdit::textChanged, this, &PageSizeBox::SlotSizeChanged);
    }
    connect(m_keepButton, &QPushButton::clicked, this, &PageSizeBox::SlotKeepClicked);
}

void PageSizeBox::Init(CPdfCore* core, const QVariantMap& pageSet, const QVariant& thumb)
{
    // Set before PageSizeMm is called below, which reads the page size through m_core.
    m_core = core;
    // The 0-based index of the first chosen page; its size fills the form, and the page editor
    // shows it as first + 1.
    const int first = m_range->Init(core, pageSet);
    m_caption->setText(CaptionText(StandardPaperSizes()[kA4]));
    const QSize pageMm = PageSizeMm(first);
    m_currentSize->setText(SizeText(pageMm));
    {
        // The page's own size goes into both fields; the lock must not rewrite either of them.
        const QSignalBlocker blockWidth(m_widthEdit);
        const QSignalBlocker blockHeight(m_heightEdit);
        m_widthEdit->setText(QString::number(pageMm.width()));
        m_heightEdit->setText(QString::number(pageMm.height()));
    }
    // A lock carried over from an earlier dialog takes its ratio from this page, now that both
    // fields are filled.
    if (m_keepButton->isChecked())
        SlotKeepClicked();
    m_pageEditor->SetPageCount(m_range->PageCount());
    m_pageEditor->SetCurrentPage(first + 1);
    // A newly built form stands at A4 portrait, so this matches what GetTargetSize would answer.
    DrawPreview(thumb, StandardPaperSizes()[kA4]);
}

// Whole millimetres, not points, with the orientation already applied.
QSizeF PageSizeBox::GetPageSize() const
{
    return QSizeF(GetTargetSize());
}

// Reading the set also stores the lock's state for the next dialog. It should therefore be called
// only after the dialog was accepted, or a cancelled one would change the remembered state.
QVariantMap PageSizeBox::GetPageSet() const
{
    g_rememberedLock = m_keepButton->isChecked();
    return m_range->GetPageSet();
}

QSize PageSizeBox::GetTargetSize() const
{
    // A combo index out of range, such as -1, falls back to A4. An empty custom field counts as 0,
    // which TargetSizeIsValid refuses later.
    QSize size = m_sizeGroup->checkedId() == kFixedSize
                     ? StandardPaperSizes().value(m_fixedCombo->currentIndex(), StandardPaperSizes()[kA4])
                     : QSize(m_widthEdit->text().toInt(), m_heightEdit->text().toInt());
    if (m_landscape->isChecked())
        size.transpose();
    return size;
}

// The index is 0-based, so callers holding a page number subtract one. Without a document the
// answer is 0 x 0.
QSize PageSizeBox::PageSizeMm(int index) const
{
    PdfDocument* document = m_core ? m_core->GetDocument() : nullptr;
    if (!document)
        return QSize(0, 0);
    const PDFCORE_PAGE_SIZE size = document->GetPageSize(index);
    return QSize(PointsToMillimetres(size.width), PointsToMillimetres(size.height));
}

// Draws a white page with the target's proportions, centres the page image on it and adds a
// border. If thumb holds no image, the blank page with its border is still shown.
void PageSizeBox::DrawPreview(const QVariant& thumb, const QSize& sizeMm)
{
    // Leaves 24 px of the preview free in each direction. An area of 304 x 420 gives A4 a page of
    // about 296 x 420.
    const QSize area = m_preview->size() - QSize(24, 24);
    // A side the lock wrote as 0 still shows a sliver rather than nothing.
    const QSize page =
        sizeMm.expandedTo(QSize(1, 1)).scaled(area, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal ratio = screen ? screen->devicePixelRatio() : 1.0;
    // The pixmap is sized in device pixels, but setDevicePixelRatio lets the painter work in
    // logical ones. At a ratio of 2, a page of 296 x 420 gets 592 x 840 pixels and stays sharp.
    QPixmap pixmap(qRound(page.width() * ratio), qRound(page.height() * ratio));
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    const QImage image = thumb.value<QImage>();
    if (!image.isNull()) {
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        // The image keeps its own proportions, so the page may show white bands. A square image on
        // a page of 296 x 420 becomes 296 x 296 and starts 62 px from the top.
        const QSize fitted = image.size().scaled(page, Qt::KeepAspectRatio);
        const QRect target(QPoint((page.width() - fitted.width()) / 2, (page.height() - fitted.height()) / 2),
                           fitted);
        painter.drawImage(target, image);
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(QColor(QStringLiteral("#0A7CFE")), 0));
    // drawRect puts its right and bottom lines one pixel beyond the rectangle's size, so without
    // the -1 they would fall outside the pixmap.
    painter.drawRect(QRect(QPoint(0, 0), page).adjusted(0, 0, -1, -1));
    painter.end();
    m_preview->setPixmap(pixmap);
}

void PageSizeBox::SlotSizeClicked(QAbstractButton* button)
{
    const bool custom = m_sizeGroup->id(button) == kCustomSize;
    m_fixedCombo->setEnabled(!custom);
    // The pointers have different types, so the list's type is spelled out; it could not be
    // deduced from them.
    for (QWidget* widget :
         std::initializer_list<QWidget*>{m_widthEdit, m_heightEdit, m_keepButton, m_mmLabel})
        widget->setEnabled(custom);
    SlotRefreshBox();
}

void PageSizeBox::SlotOrientationClicked(QAbstractButton*)
{
    SlotRefreshBox();
}

void PageSizeBox::SlotPageClicked(QAbstractButton* button)
{
    // No refresh is needed, as the page range affects neither the target size nor the previewed
    // page.
    m_range->OnPageClicked(button);
}

void PageSizeBox::SlotFixedSizeChanged(int)
{
    SlotRefreshBox();
}

void PageSizeBox::ShowPage(int pageNo)
{
    // Asking for the page already shown ends here, so its image is not requested again.
    if (pageNo == m_pageEditor->GetCurrentPage())
        return;
    m_pageEditor->SetCurrentPage(pageNo);
    SlotRefreshBox();
}

void PageSizeBox::SlotClickedTop()
{
    ShowPage(1);
}

void PageSizeBox::SlotClickedBottom()
{
    // Without a document the count is 0, and qMax keeps the page number at 1.
    ShowPage(qMax(1, m_range->PageCount()));
}

void PageSizeBox::SlotClickedPre()
{
    ShowPage(qMax(1, m_pageEditor->GetCurrentPage() - 1));
}

void PageSizeBox::SlotClickedNext()
{
    // On page 5 of 5 the inner qMin gives 5, and ShowPage returns at once. A count of 0 would give
    // 0, which the outer qMax lifts to 1.
    ShowPage(qMax(1, qMin(m_range->PageCount(), m_pageEditor->GetCurrentPage() + 1)));
}

void PageSizeBox::SlotRefreshBox()
{
    const int pageNo = m_pageEditor->GetCurrentPage();
    m_currentSize->setText(SizeText(PageSizeMm(pageNo - 1)));
    const QSize target = GetTargetSize();
    m_caption->setText(CaptionText(target));
    QVariant thumb;
    // The receiver writes the image into thumb while the signal is being emitted, so it must be
    // connected directly. If nobody fills it, the preview shows a blank page.
    emit SignalGetPageThumb(pageNo, thumb);
    DrawPreview(thumb, target);
}

// Tests the size after the orientation swap; both sides have the same limits, so the swap does not
// affect the answer.
bool PageSizeBox::TargetSizeIsValid() const
{
    const QSize size = GetTargetSize();
    return size.width() >= 1 && size.width() <= kMaxSideMm && size.height() >= 1 &&
           size.height() <= kMaxSideMm;
}

void PageSizeBox::SlotApplyClicked()
{
    // The lock writes sizes the fields' validators never see: 0 mm, or more than the largest page.
    if (!TargetSizeIsValid()) {
        m_range->ShowError(QObject::tr("Please enter a width and a height from 1 to %1 mm.").arg(kMaxSideMm),
                           true);
        return;
    }
    // The range is checked only after the size has passed, so one error is shown at a time.
    // CheckApply shows its own message and the dialog stays open.
    if (m_range->CheckApply())
        accept();
}

void PageSizeBox::SlotSizeChanged(const QString& text)
{
    if (!m_keepButton->isChecked())
        return;
    // Both fields are silenced because setText emits textChanged: the partner would otherwise call
    // this slot again and recompute the field being typed in.
    const QSignalBlocker blockWidth(m_widthEdit);
    const QSignalBlocker blockHeight(m_heightEdit);
    const double value = text.toDouble();
    // sender() tells which field was edited, so this slot works only when called through a signal.
    // With a ratio of 210 / 297, a width of 105 gives 148.5, cut to a height of 148; typing 148 as
    // the height gives 104.6, cut to a width of 104.
    if (sender() == m_widthEdit)
        m_heightEdit->setText(QString::number(int(value / m_ratio)));
    else
        m_widthEdit->setText(QString::number(int(value * m_ratio)));
}

void PageSizeBox::SlotKeepClicked()
{
    // The tooltip names what the next click will do, not the current state.
    if (!m_keepButton->isChecked()) {
        m_keepButton->setToolTip(QObject::tr("Lock aspect ratio"));
        return;
    }
    const double width = m_widthEdit->text().toDouble();
    const double height = m_heightEdit->text().toDouble();
    // Fields of 210 and 297 store about 0.707. If either is empty or 0 the earlier ratio stays, so
    // no zero or infinite ratio is stored here.
    if (width > 0 && height > 0)
        m_ratio = width / height;
    m_keepButton->setToolTip(QObject::tr("Unlock aspect ration"));
}

bool PageSizeBox::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true swallows the event, so turning the wheel over a combo does not change its
    // choice by accident. Other events take the normal path.
    if (event->type() == QEvent::Wheel && (watched == m_fixedCombo || watched == m_range->SubsetCombo()))
        return true;
    return QWKDialog::eventFilter(watched, event);
}
