/*
 * Runs the page that turns a list of pictures into PDF files. AddFile checks each path and feeds a
 * model that is created on first use, and the model's count signal switches between the empty page
 * and the work page. Start validates the name and folder, collects the options and hands them to
 * the list view, whose finish signal unlocks the controls again. The enabled and visible states of
 * the widgets double as the page's state: GetOptions and IsProcessing read them, so changing them
 * elsewhere alters what a run receives.
 */
#include "image2pdftool.h"

#include "basepdfitem.h"
#include "cfilelistbox.h"
#include "cimagelistmodel.h"
#include "cimagelistview.h"
#include "cprocessbox.h"
#include "toolpageparts.h"

#include <cclearedit.h>
#include <cfilechooser.h>
#include <cgareportmanager.h>
#include <cimagebutton.h>
#include <customintvalidator.h>
#include <oxmessagebox.h>

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {

// The edit starts hidden because only the custom page size uses it. The validator restricts typing
// to 1 to 5080; text set from code does not pass through it. The validator is a child of the edit
// and is deleted with it.
QLineEdit* MakeSizeEdit(QWidget* parent, const QString& text)
{
    auto* edit = NameToolWidget(new QLineEdit(text, parent), "line_edit", false);
    edit->setFixedSize(75, 24);
    auto* validator = new CustomIntValidator(edit);
    validator->setRange(1, 5080);
    edit->setValidator(validator);
    edit->setAttribute(Qt::WA_MacShowFocusRect, false);
    edit->hide();
    return edit;
}

// The grid has no parent yet; it gets an owner when the caller adds it to the page layout.
QGridLayout* MakeGrid()
{
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(6);
    grid->setContentsMargins(0, 0, 0, 0);
    return grid;
}

} // namespace

Image2PDFTool::Image2PDFTool(QWidget* parent) : BasePDFTool(parent)
{
    InitView();
    // The folder is remembered as well as shown, so AddFile can later tell a folder set by the
    // page from one the user picked. This runs before InitConnect and so triggers none of the
    // page's slots.
    m_pageFolder = DefaultToolOutputFolder();
    m_folder->setText(m_pageFolder);
    InitConnect();
    UpdateText();
}

void Image2PDFTool::InitView()
{
    m_stack = BuildToolStack(this, &m_empty, 16, 0, false);
    m_menus = BuildToolMenus(this);
    // The work page takes the stack as its parent and creates the two radio buttons, so it has to
    // come after the stack and before the button group is filled.
    m_stack->addWidget(InitWorkPage());
    m_outputGroup.setExclusive(true);
    m_outputGroup.addButton(m_same, 1);
    m_outputGroup.addButton(m_custom, 2);
}

QWidget* Image2PDFTool::InitWorkPage()
{
    auto* page = new QWidget(m_stack);
    auto* layout = new QVBoxLayout(page);
    layout->setSpacing(8);
    layout->setContentsMargins(0, 0, 0, 8);
    m_panel = new QWidget(page);
    m_panel->setObjectName(QStringLiteral("widget_panel"));
    auto* panel = new QVBoxLayout(m_panel);
    panel->setAlignment(Qt::AlignTop);
    panel->setSpacing(0);
    panel->setContentsMargins(0, 0, 0, 0);
    auto* tools = new QHBoxLayout;
    tools->setSpacing(1);
    tools->setContentsMargins(8, 8, 8, 0);
    m_add = NameToolWidget(new CImageButton(m_panel), "button_add");
    m_add->setMinimumWidth(120);
    m_add->setFixedHeight(28);
    tools->addWidget(m_add);
    m_addArrow = NameToolWidget(new QPushButton(m_panel), "button_menu");
    m_addArrow->setFixedSize(21, 28);
    tools->addWidget(m_addArrow);
    tools->addSpacing(8);
    m_clear = NameToolWidget(new CImageButton(m_panel), "btn_clear");
    m_clear->setMinimumWidth(80);
    m_clear->setFixedHeight(28);
    tools->addWidget(m_clear);
    tools->addSpacing(8);
    m_count = NameToolWidget(new QLabel(m_panel), "label_gray", false);
    m_count->setAlignment(Qt::AlignCenter);
    tools->addWidget(m_count);
    tools->addStretch();
    m_sort = NameToolWidget(new CImageButton(m_panel), "button_sort", false);
    m_sort->setFixedHeight(32);
    auto* down = NameToolWidget(new QLabel(m_sort), "label_menudown", false);
    down->setFixedSize(12, 12);
    // The arrow is placed by the button's own layout, so it is only added when the button has one.
    if (m_sort->layout())
        m_sort->layout()->addWidget(down);
    tools->addWidget(m_sort);
    panel->addLayout(tools);
    m_view = new CImageListView(m_panel);
    panel->addWidget(m_view, 1);
    layout->addWidget(m_panel, 1);
    layout->addSpacing(8);

    auto* options = MakeGrid();
    options->setAlignment(Qt::AlignLeft);
    m_methodTitle = NameToolWidget(new QLabel(page), "label_normal", false);
    options->addWidget(m_methodTitle, 0, 0);
    m_method = MakeToolCombo(page, 200);
    // The empty entries fix the number and order of choices, and UpdateText names them later. The
    // code works with the index: 0 makes one PDF per image, 1 makes a single PDF.
    m_method->addItems({QString(), QString()});
    m_method->setCurrentIndex(0);
    options->addWidget(m_method, 1, 0);
    m_sizeTitle = NameToolWidget(new QLabel(page), "label_normal", false);
    options->addWidget(m_sizeTitle, 0, 1);
    auto* sizeRow = new QHBoxLayout;
    sizeRow->setSpacing(4);
    sizeRow->setContentsMargins(0, 0, 0, 0);
    m_size = MakeToolCombo(page, 120);
    // Index 0 keeps the original size, 1 and 2 are A4 portrait and landscape, and 3 is custom.
    // GetOptions and SlotSizeMethodChanged rely on these positions.
    m_size->addItems({QString(), QString(), QString(), QString()});
    m_size->setCurrentIndex(0);
    sizeRow->addWidget(m_size);
    m_width = MakeSizeEdit(page, QStringLiteral("210"));
    sizeRow->addWidget(m_width);
    m_keep = NameToolWidget(new QPushButton(page), "button_keep");
    m_keep->setFixedSize(24, 24);
    m_keep->setCheckable(true);
    m_keep->hide();
    sizeRow->addWidget(m_keep);
    m_height = MakeSizeEdit(page, QStringLiteral("297"));
    sizeRow->addWidget(m_height);
    m_mm = NameToolWidget(new QLabel(QStringLiteral("mm"), page), "label_normal", false);
    m_mm->setFixedHeight(20);
    m_mm->hide();
    sizeRow->addWidget(m_mm);
    options->addLayout(sizeRow, 1, 1);
    layout->addLayout(options);

    auto* output = MakeGrid();
    m_outputTitle = NameToolWidget(new QLabel(page), "label_normal", false);
    output->addWidget(m_outputTitle, 0, 0, 1, 2);
    // The name edit covers the same two grid cells as the radio buttons below, so only one of the
    // two sets may be visible at a time; SlotMethodchanged swaps them.
    m_fileName = NameToolWidget(new CClearEdit(page), "line_edit", false);
    m_fileName->setFocusPolicy(Qt::ClickFocus);
    m_fileName->setFixedHeight(24);
    m_fileName->setMinimumWidth(200);
    m_fileName->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_fileName->hide();
    output->addWidget(m_fileName, 1, 0, 1, 2);
    m_same = NameToolWidget(new QRadioButton(page), "radio_button", false);
    m_same->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_same->setChecked(true);
    output->addWidget(m_same, 1, 0);
    m_custom = NameToolWidget(new QRadioButton(page), "radio_button", false);
    m_custom->setAttribute(Qt::WA_MacShowFocusRect, false);
    output->addWidget(m_custom, 1, 1);
    m_folderTitle = NameToolWidget(new QLabel(page), "label_normal", false);
    m_folderTitle->hide();
    output->addWidget(m_folderTitle, 0, 2, 1, 2);
    m_folder = NameToolWidget(new QLineEdit(page), "line_edit", false);
    m_folder->setFocusPolicy(Qt::ClickFocus);
    m_folder->setFixedHeight(24);
    m_folder->setEnabled(false);
    m_folder->setAttribute(Qt::WA_MacShowFocusRect, false);
    auto* folderBox = new QHBoxLayout(m_folder);
    folderBox->setContentsMargins(0, 0, 4, 0);
    folderBox->setAlignment(Qt::AlignRight);
    // The browse button is a child of the folder edit, so disabling the edit disables the button
    // too.
    m_browse = NameToolWidget(new QPushButton(m_folder), "button_browse");
    m_browse->setFixedSize(20, 20);
    folderBox->addWidget(m_browse);
    output->addWidget(m_folder, 1, 2);
    output->setColumnStretch(2, 1);
    m_start = NameToolWidget(new QPushButton(page), "button_ok");
    m_start->setMinimumWidth(120);
    m_start->setFixedHeight(40);
    output->addWidget(m_start, 0, 3, 2, 1);
    // Cancel shares its grid cell with Start, and SetProcessing shows exactly one of them.
    m_cancel = NameToolWidget(new QPushButton(page), "button_cancel");
    m_cancel->setMinimumWidth(120);
    m_cancel->setFixedHeight(40);
    m_cancel->hide();
    output->addWidget(m_cancel, 0, 3, 2, 1);
    layout->addLayout(output);
    return page;
}

void Image2PDFTool::InitConnect()
{
    ConnectToolAddControls(this, m_menus,
                           {{m_empty.drop, nullptr}, {m_empty.add, m_empty.menu}, {m_add, m_addArrow}},
                           QStringLiteral("Image Files (%1);;All Files (*.*)")
                               .arg(BasePDFItem::ImageSuffixes(true).join(QLatin1Char(' '))),
                           BasePDFItem::ImageSuffixes(true));
    connect(m_clear, &QPushButton::clicked, this, &Image2PDFTool::SlotClickedClear);
    connect(m_sort, &QPushButton::clicked, this, &Image2PDFTool::SlotClickedSort);
    connect(m_menus.sort, &QMenu::triggered, this, &Image2PDFTool::SlotSortMenuTriggered);
    connect(m_method, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &Image2PDFTool::SlotMethodchanged);
    connect(m_size, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &Image2PDFTool::SlotSizeMethodChanged);
    connect(m_width, &QLineEdit::textChanged, this, &Image2PDFTool::SlotSizeChanged);
    connect(m_height, &QLineEdit::textChanged, this, &Image2PDFTool::SlotSizeChanged);
    connect(m_keep, &QPushButton::clicked, this, &Image2PDFTool::SlotKeepClicked);
    connect(&m_outputGroup, QOverload<QAbstractButton*, bool>::of(&QButtonGroup::buttonToggled), this,
            &Image2PDFTool::SlotOutputButtonToggled);
    connect(m_browse, &QPushButton::clicked, this, &Image2PDFTool::SlotClickedBrowse);
    connect(m_start, &QPushButton::clicked, this, &Image2PDFTool::SlotClickedStart);
    connect(m_cancel, &QPushButton::clicked, this, &Image2PDFTool::SlotClickedCancel);
    // Qt runs direct connections in the order they were made, so this slot unlocks the page before
    // the signal is passed on. Listeners of the outer signal then find IsProcessing already false.
    connect(m_view, &CImageListView::SignalProcessFinished, this, &Image2PDFTool::SlotProcessFinished);
    connect(m_view, &CImageListView::SignalProcessFinished, this, &BasePDFTool::SignalProcessFinished);
    connect(m_view, &CImageListView::SignalOpenPdf, this, &BasePDFTool::SignalOpenPdf);
}

// Gives null until the first AddFile call has created the model, so callers test the result.
CImageListModel* Image2PDFTool::Model() const
{
    return qobject_cast<CImageListModel*>(m_view->model());
}

bool Image2PDFTool::IsProcessing()
{
    // The method box serves as the busy flag: SetProcessing disables it for the length of a run.
    // Disabling it for another reason would make the page look busy.
    return !m_method->isEnabled();
}

// Returns true when the picture is in the list afterwards, including one that was there already,
// so a duplicate is not counted as refused. An empty or missing path and an unsupported suffix
// give false. The other two parameters are not used for pictures.
bool Image2PDFTool::AddFile(const QString& path, const QString&, bool)
{
    if (!Model()) {
        // The model is made before the path is checked, so even a refused first file leaves an
        // empty model behind. The signals are connected before any item goes in, so that the first
        // count change can reach the page.
        auto* model = new CImageListModel(this);
        connect(model, &CImageListModel::SignalItemCountChanged, this, &Image2PDFTool::SlotItemCountChanged);
        connect(model, &CImageListModel::SignalSelectItem, m_view, &CImageListView::SlotSelectItem);
        m_view->setModel(model);
    }
    if (path.isEmpty() || !QFileInfo::exists(path))
        return false;
    if (Model()->Contains(path))
        return true;
    // QFileInfo::suffix returns the part after the last dot without the dot, and the comparison
    // ignores case, so "photo.JPG" matches a "jpg" entry.
    if (!BasePDFItem::ImageSuffixes(false).contains(QFileInfo(path).suffix(), Qt::CaseInsensitive))
        return false;
    Model()->AddItem(path);
    // Only an empty name is filled, which keeps what the user typed. For "scan.page1.png" the name
    // becomes "scan.page1". The field is filled even while hidden, so a name is ready when the
    // user switches to a single PDF.
    if (m_fileName->text().trimmed().isEmpty())
        m_fileName->setText(QFileInfo(path).completeBaseName());
    // Until the user chooses a folder, output goes beside the first picture.
    if (m_folder->text() == m_pageFolder && Model()->rowCount() == 1) {
        // Both copies are updated together, so the comparison above still holds after the list is
        // cleared, and the next first picture moves the folder again. Once the user picks another
        // folder the two differ and the choice stays.
        m_pageFolder = QFileInfo(path).absolutePath();
        m_folder->setText(m_pageFolder);
    }
    return true;
}

void Image2PDFTool::AddFiles(const QStringList& paths)
{
    // Files that AddFile turns down are gathered over the whole batch and reported once.
    ShowToolRefusedFiles(this, AddEachToolFile(this, paths));
}

void Image2PDFTool::SlotClickedSort()
{
    if (!sender())
        return;
    PopToolMenu(m_sort, m_menus.sort, 0);
}

void Image2PDFTool::SlotItemCountChanged()
{
    UpdateItemCount();
}

void Image2PDFTool::UpdateItemCount()
{
    const int count = Model() ? Model()->rowCount() : 0;
    // Index 1 is the work page added in InitView; with no pictures the page falls back to index 0,
    // the empty one.
    m_stack->setCurrentIndex(count > 0 ? 1 : 0);
    m_count->setText(QObject::tr("%1 images added").arg(count));
}

void Image2PDFTool::SlotClickedClear()
{
    // Only the answer 3 clears the list; any other result leaves it alone. The model is tested as
    // well because none exists before the first AddFile.
    if (OxMessageBox::information(true, this, window(), QString(),
                                  QObject::tr("Are you sure to clear all images?"), QString(),
                                  QMessageBox::Cancel | QMessageBox::Yes, 332) == 3 &&
        Model())
        Model()->Clear();
}

// The clicked action is ignored: the key and the direction are both read from the checked actions,
// so a change of either one sorts by the current pair.
void Image2PDFTool::SlotSortMenuTriggered(QAction*)
{
    const bool descending = m_menus.orders[1]->isChecked();
    if (CImageListModel* model = Model()) {
        // The cases follow the order of the key actions in the menu. With no key checked the index
        // is -1, and the list keeps its order.
        switch (m_menus.keys.indexOf(m_menus.keys[0]->actionGroup()->checkedAction())) {
        case 0:
            model->SortByAddedTime(descending);
            break;
        case 1:
            model->SortByModifiedTime(descending);
            break;
        case 2:
            model->SortByName(descending);
            break;
        case 3:
            model->SortBySize(descending);
            break;
        default:
            break;
        }
    }
    UpdateSortText();
}

void Image2PDFTool::UpdateSortText()
{
    UpdateToolMenuTexts(m_menus, m_menus.keys.indexOf(m_menus.keys[0]->actionGroup()->checkedAction()));
}

// A single PDF needs a name and always an explicit folder, so the name edit replaces the radio
// buttons and the folder is enabled. With one PDF per image the folder is open only while the
// custom button is checked.
void Image2PDFTool::SlotMethodchanged()
{
    const bool all = m_method->currentIndex() != 0;
    m_outputTitle->setText(all ? QObject::tr("File Name") : QObject::tr("Output"));
    m_fileName->setVisible(all);
    m_same->setVisible(!all);
    m_custom->setVisible(!all);
    m_folderTitle->setVisible(all);
    m_folder->setEnabled(all || m_custom->isChecked());
}

void Image2PDFTool::SlotSizeMethodChanged()
{
    const bool custom = m_size->currentIndex() == 3;
    for (QWidget* widget : std::initializer_list<QWidget*>{m_width, m_keep, m_height, m_mm})
        widget->setVisible(custom);
}

void Image2PDFTool::SlotKeepClicked()
{
    QString tip = QObject::tr("Lock aspect ratio");
    // The clicked signal arrives after the button has toggled, so checked means the lock was just
    // switched on.
    if (m_keep->isChecked()) {
        const double w = m_width->text().toDouble();
        const double h = m_height->text().toDouble();
        // A zero or empty side would give a useless ratio or a division by zero, so the earlier
        // ratio is kept. With 210 and 297 the ratio is about 0.707.
        if (w > 0 && h > 0)
            m_ratio = w / h;
        tip = QObject::tr("Unlock aspect ration");
    }
    m_keep->setToolTip(tip);
}

void Image2PDFTool::SlotSizeChanged(const QString&)
{
    if (!m_keep->isChecked())
        return;
    // Each edit's change sets the other one. With signals blocked, the computed value does not
    // call this slot again and overwrite what the user is typing.
    const QSignalBlocker blockWidth(m_width);
    const QSignalBlocker blockHeight(m_height);
    // The result is cut to whole millimetres: with the ratio of 210 to 297, a width of 105 gives
    // 148.5 and shows 148.
    if (sender() == m_width)
        m_height->setText(QString::number(qint64(m_width->text().toDouble() / m_ratio)));
    else
        m_width->setText(QString::number(qint64(m_height->text().toDouble() * m_ratio)));
}

void Image2PDFTool::SlotOutputButtonToggled(QAbstractButton* button, bool checked)
{
    // Toggling one button of the exclusive group also toggles the other, so following the custom
    // button alone covers both directions.
    if (button == m_custom)
        m_folder->setEnabled(checked);
}

void Image2PDFTool::SlotClickedBrowse()
{
    BrowseToolOutputFolder(this, m_folder);
}

// Reads the run's settings from the widgets as they stand, so it has to be called before
// SetProcessing locks them.
QVariantMap Image2PDFTool::GetOptions() const
{
    // Indexed by the page size choice: entry 0 gives 0 by 0 for the original size, 1 gives 210 by
    // 297 and 2 gives 297 by 210. Custom, index 3, reads the edits instead, and an empty edit
    // counts as 0.
    static const int widths[] = {0, 210, 297};
    static const int heights[] = {0, 297, 210};
    const int size = m_size->currentIndex();
    QVariantMap options;
    options.insert(QStringLiteral("method"), m_method->currentIndex());
    options.insert(QStringLiteral("fileName"),
                   m_fileName->isVisibleTo(this) ? m_fileName->text() : QString());
    // The bound keeps an index of -1, which a combo box reports when nothing is selected, inside
    // the table.
    options.insert(QStringLiteral("width"), size == 3 ? m_width->text().toInt() : widths[qBound(0, size, 2)]);
    options.insert(QStringLiteral("height"),
                   size == 3 ? m_height->text().toInt() : heights[qBound(0, size, 2)]);
    // A disabled folder edit means output beside each source file, which is passed on as an empty
    // path.
    options.insert(QStringLiteral("outputPath"), m_folder->isEnabled() ? m_folder->text() : QString());
    return options;
}

bool Image2PDFTool::CheckFileName()
{
    // The name matters only when all images go into one PDF; otherwise the edit is hidden and its
    // text is not checked.
    if (!m_fileName->isVisibleTo(this))
        return true;
    return CheckToolFileName(this, m_fileName, m_errorTip);
}

void Image2PDFTool::SlotClickedStart()
{
    if (!CheckFileName())
        return;
    QString reason;
    // The folder is prepared only when it will be used. On failure the reason is shown and the run
    // does not begin, with the controls still unlocked.
    if (m_folder->isEnabled() && !PrepareToolOutputFolder(m_folder->text(), &reason)) {
        ShowToolErrorTip(this, m_errorTip, reason, true);
        return;
    }
    // The options are gathered before SetProcessing disables the folder edit; in the reverse order
    // GetOptions would see it disabled and return an empty output path. When the view refuses to
    // start, the page stays idle and no start signal is sent.
    if (!m_view->StartProcess(GetOptions()))
        return;
    SetProcessing(true);
    ShowProcessBox(true);
    emit SignalProcessStarted();
    OxBase::CGaReportManager::getInstance(nullptr)->SendGaReport(QStringLiteral("Image_to_PDF"), QString(),
                                                                 false);
}

// Locks the inputs for a run and restores them afterwards. Restoring cannot simply enable
// everything, because the size edits and the folder depend on the current choices.
void Image2PDFTool::SetProcessing(bool busy)
{
    m_start->setVisible(!busy);
    m_cancel->setVisible(busy);
    m_method->setEnabled(!busy);
    m_size->setEnabled(!busy);
    for (QWidget* widget : std::initializer_list<QWidget*>{m_width, m_keep, m_height})
        widget->setEnabled(!busy && m_size->currentIndex() == 3);
    // The list keeps its images and their order while they are converted.
    for (QWidget* widget :
         std::initializer_list<QWidget*>{m_fileName, m_same, m_custom, m_add, m_addArrow, m_clear, m_sort})
        widget->setEnabled(!busy);
    // With one PDF per image the folder comes back only if the custom button is checked, matching
    // SlotMethodchanged; GetOptions would otherwise pass a folder although "Same as source file"
    // is selected.
    if (m_method->currentIndex() == 0)
        m_folder->setEnabled(!busy && !m_same->isChecked());
    else
        m_folder->setEnabled(!busy);
}

void Image2PDFTool::ShowProcessBox(bool show)
{
    ShowToolProcessBox(m_panel, m_processBox, show);
}

void Image2PDFTool::resizeEvent(QResizeEvent* event)
{
    // The box exists only once it has been needed, so it may be null here. It does not follow the
    // panel's size by itself.
    if (m_processBox && m_processBox->isVisible())
        m_processBox->FitToParent();
    QWidget::resizeEvent(event);
}

void Image2PDFTool::SlotClickedCancel()
{
    // The queue is held while the question is open and must be released whatever the answer is.
    // Only the answer 1 is passed on as a confirmed cancel.
    m_view->HoldQueue();
    m_view->ReleaseQueue(AskToolCancel(this) == 1);
}

void Image2PDFTool::SlotProcessFinished()
{
    // The controls and the overlay are restored first, so the page is usable again by the time
    // failures are reported.
    SetProcessing(false);
    ShowProcessBox(false);
    ShowToolRunFailures(this, m_view->Failures());
}

// Sets the texts in place and leaves the selections alone, so it can run again at a later time.
// Texts that depend on state, such as the output title and the lock's tip, repeat the conditions
// used in SlotMethodchanged and SlotKeepClicked and must be changed together with them.
void Image2PDFTool::UpdateText()
{
    m_empty.hint->setText(QObject::tr("Drag & drop files here or click to open"));
    m_empty.add->setText(QObject::tr("Add Files"));
    m_add->setText(QObject::tr("Add Files"));
    m_clear->setText(QObject::tr("Clear All"));
    m_sort->setText(QObject::tr("Sort by"));
    m_methodTitle->setText(QObject::tr("Method"));
    m_method->setItemText(0, QObject::tr("Each Image as A PDF"));
    m_method->setItemText(1, QObject::tr("All Images as One PDF"));
    m_sizeTitle->setText(QObject::tr("Page Size"));
    const QStringList sizes{QObject::tr("Original"), QObject::tr("A4 Portrait"), QObject::tr("A4 Landscape"),
                            QObject::tr("Custom")};
    for (int i = 0; i < 4; ++i)
        m_size->setItemText(i, sizes[i]);
    m_outputTitle->setText(m_method->currentIndex() != 0 ? QObject::tr("File Name") : QObject::tr("Output"));
    m_folderTitle->setText(QObject::tr("Output"));
    m_keep->setToolTip(m_keep->isChecked() ? QObject::tr("Unlock aspect ration")
                                           : QObject::tr("Lock aspect ratio"));
    m_same->setText(QObject::tr("Same as source file"));
    m_custom->setText(QObject::tr("Custom"));
    m_start->setText(QObject::tr("Start"));
    m_cancel->setText(QObject::tr("Cancel"));
    // Before the first AddFile there is no model, and the count is left blank on the work page,
    // which is not shown then.
    if (Model())
        m_count->setText(QObject::tr("%1 images added").arg(Model()->rowCount()));
    if (m_processBox)
        m_processBox->SetText(QObject::tr("Converting, please wait..."));
    UpdateSortText();
}
