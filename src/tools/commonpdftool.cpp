/*
 * Runs the page that lists files for one tool and works through them. AddFile turns a path into a
 * row widget, and SlotClickedStart checks name and folder and starts the work. Except for merging,
 * the rows run one after another: m_runningItem names the row being waited for, and its end signal
 * reaches SlotItemProcessFinished, which moves on through StartAfter until EndRun unlocks the
 * page. For a merge, StartMerge passes the checked rows to one process and FinishMerge gives them
 * its shared outcome. While the cancel question is open, m_askingCancel holds the queue, and the
 * answer decides how it goes on.
 */
#include "commonpdftool.h"

#include "cfilelistbox.h"
#include "commonpdfitem.h"
#include "cprocessbox.h"
#include "pluginpage.h"
#include "pluginprocess.h"
#include "splitpdfitem.h"
#include "toollistdropstyle.h"
#include "toollistitem.h"
#include "toollistwidget.h"
#include "toolpageparts.h"

#include <cclearedit.h>
#include <cerrorwidget.h>
#include <cfilechooser.h>
#include <cfileutils.h>
#include <cgareportmanager.h>
#include <cimagebutton.h>
#include <cwidgetutils.h>
#include <oxmessagebox.h>
#include <pdfcore.h>
#include <pdfdocument.h>
#include <pswbox.h>

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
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

QLabel* MakeLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

QGridLayout* MakeChoiceGrid()
{
    auto* grid = new QGridLayout;
    grid->setAlignment(Qt::AlignLeft);
    grid->setHorizontalSpacing(24);
    grid->setVerticalSpacing(6);
    grid->setContentsMargins(0, 0, 0, 0);
    return grid;
}

const char* ReportEvent(int tool)
{
    switch (tool) {
    case BasePDFTool::kTool_PDF2Word:
        return "PDF_to_Word";
    case BasePDFTool::kTool_PDF2Excel:
        return "PDF_to_Excel";
    case BasePDFTool::kTool_PDF2PPT:
        return "PDF_to_Powerpoint";
    case BasePDFTool::kTool_PDF2Image:
        return "PDF_to_Image";
    case BasePDFTool::kTool_Office2PDF:
        return "Office_to_PDF";
    case BasePDFTool::kTool_CompressPDF:
        return "Compress_PDF";
    case BasePDFTool::kTool_MergePDF:
        return "Merge_PDF";
    default:
        return "Split_PDF";
    }
}

// The two row classes keep their passwords separately, so a cast finds out which one is asked.
// Another kind of row, or null, gives an empty string.
QString RowPassword(BasePDFItem* row)
{
    if (auto* common = qobject_cast<CommonPDFItem*>(row))
        return common->GetPassword();
    if (auto* split = qobject_cast<SplitPDFItem*>(row))
        return split->GetPassword();
    return QString();
}

} // namespace

// The order counts: InitToolView and UpdateText use the widgets made by InitView, and InitConnect
// comes after InitToolView, so the radio buttons set there do not yet call
// SlotOutputButtonToggled.
CommonPDFTool::CommonPDFTool(int toolId, QWidget* parent) : BasePDFTool(parent), m_toolId(toolId)
{
    InitView();
    InitToolView();
    InitConnect();
    UpdateText();
}

CommonPDFTool::CommonPDFTool(QWidget* parent) : CommonPDFTool(kTool_PDF2Word, parent) {}

CommonPDFTool::~CommonPDFTool()
{
    // The process is a child of this page and would otherwise be deleted by the base class, after
    // the members of this class are gone. Deleting null does nothing.
    delete m_mergeRun;
}

// ---- structure ----

void CommonPDFTool::InitView()
{
    // The list page is added after the stack has its empty page, which gives the two indexes
    // UpdatePage switches between: 0 for empty and 1 for the list.
    m_stack = BuildToolStack(this, &m_empty, 8, 8, true);
    m_menus = BuildToolMenus(this);
    m_stack->addWidget(InitListPage());
}

// Makes the controls of the different tools alike, with their defaults; InitToolView later hides
// those the current tool does not use. Other methods can therefore use a control such as
// m_mergeName on any page without a null check.
QWidget* CommonPDFTool::InitListPage()
{
    auto* page = new QWidget(m_stack);
    auto* layout = new QVBoxLayout(page);
    layout->setSpacing(8);
    layout->setContentsMargins(0, 0, 0, 8);

    m_panel = new QWidget(page);
    m_panel->setObjectName(QStringLiteral("widget_panel"));
    auto* panel = new QVBoxLayout(m_panel);
    panel->setSpacing(8);
    panel->setContentsMargins(8, 8, 8, 8);
    panel->setAlignment(Qt::AlignTop);
    layout->addWidget(m_panel, 1);

    auto* tools = new QHBoxLayout;
    tools->setContentsMargins(0, 0, 0, 0);
    m_add = NameToolWidget(new CImageButton(m_panel), "button_add");
    m_add->setMinimumWidth(120);
    m_add->setFixedHeight(28);
    tools->addWidget(m_add);
    m_addArrow = NameToolWidget(new QPushButton(m_panel), "button_menu");
    m_addArrow->setFixedSize(21, 28);
    tools->addWidget(m_addArrow);
    tools->addSpacing(8);
    m_clear = NameToolWidget(new CImageButton(m_panel), "btn_clear");
    m_clear->setMinimumWidth(120);
    m_clear->setFixedHeight(28);
    tools->addWidget(m_clear);
    tools->addStretch();
    m_sort = new CImageButton(m_panel);
    m_sort->setObjectName(QStringLiteral("button_sort"));
    m_sort->setFixedHeight(32);
    QLabel* down = MakeLabel(m_sort, "label_menudown");
    down->setFixedSize(12, 12);
    if (m_sort->layout())
        m_sort->layout()->addWidget(down);
    tools->addWidget(m_sort);
    panel->addLayout(tools);

    auto* head = new QWidget(m_panel);
    head->setObjectName(QStringLiteral("widget_head"));
    head->setFixedHeight(32);
    auto* headRow = new QHBoxLayout(head);
    headRow->setSpacing(1);
    headRow->setContentsMargins(12, 0, 0, 0);
    m_checkAll = new QCheckBox(head);
    m_checkAll->setObjectName(QStringLiteral("chk_box"));
    m_checkAll->setFocusPolicy(Qt::NoFocus);
    headRow->addWidget(m_checkAll);
    m_nameTitle = MakeLabel(head, "label_normal");
    m_nameTitle->setMinimumWidth(130);
    headRow->addWidget(m_nameTitle, 1);
    m_sizeTitle = MakeLabel(head, "label_normal");
    m_sizeTitle->setFixedWidth(158);
    m_sizeTitle->setAlignment(Qt::AlignCenter);
    headRow->addWidget(m_sizeTitle);
    m_rangeTitle = MakeLabel(head, "label_normal");
    m_rangeTitle->setFixedWidth(130);
    headRow->addWidget(m_rangeTitle);
    m_statusTitle = MakeLabel(head, "label_normal");
    m_statusTitle->setFixedWidth(130);
    m_statusTitle->setAlignment(Qt::AlignCenter);
    headRow->addWidget(m_statusTitle);
    m_optionsTitle = MakeLabel(head, "label_normal");
    m_optionsTitle->setFixedWidth(88);
    m_optionsTitle->setAlignment(Qt::AlignCenter);
    headRow->addWidget(m_optionsTitle);
    panel->addWidget(head);

    m_list = new ToolListWidget(m_panel);
    m_list->setObjectName(QStringLiteral("list_widget"));
    m_list->setDragEnabled(true);
    m_list->setDragDropMode(QAbstractItemView::InternalMove);
    m_list->setSortingEnabled(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setDropIndicatorShown(true);
    // setStyle does not take ownership, so the list is made the parent and the style is deleted
    // with it.
    auto* dropStyle = new ToolListDropStyle(nullptr);
    dropStyle->setParent(m_list);
    m_list->setStyle(dropStyle);
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    panel->addWidget(m_list, 1);

    m_rowMenu = new QMenu(this);
    // The positions in m_rowActions are the case numbers in SlotContextMenuTriggered and the order
    // of the texts in UpdateText. The separator before Move Up is not stored, so it does not shift
    // them.
    for (int i = 0; i < 5; ++i) {
        if (i == 3)
            m_rowMenu->addSeparator();
        m_rowActions << m_rowMenu->addAction(QString());
    }

    layout->addSpacing(8);

    // These radio buttons share one parent with those for the format and the output. The button
    // groups keep the sets apart; without them checking a level would uncheck a format.
    auto* levels = MakeChoiceGrid();
    m_levelTitle = MakeLabel(page, "label_normal");
    levels->addWidget(m_levelTitle, 0, 0, 1, 3);
    for (int i = 0; i < 3; ++i) {
        auto* radio = new QRadioButton(page);
        radio->setObjectName(QStringLiteral("radio_button"));
        radio->setChecked(i == 1);
        m_levelGroup.addButton(radio, i + 1);
        levels->addWidget(radio, 1, i);
        m_levels << radio;
    }
    layout->addLayout(levels);

    auto* formats = MakeChoiceGrid();
    m_formatTitle = MakeLabel(page, "label_normal");
    formats->addWidget(m_formatTitle, 0, 0, 1, 3);
    const QStringList formatNames{QStringLiteral("DOCX"), QStringLiteral("DOC"), QStringLiteral("RTF")};
    for (int i = 0; i < 3; ++i) {
        auto* radio = new QRadioButton(formatNames[i], page);
        radio->setObjectName(QStringLiteral("radio_button"));
        radio->setChecked(i == 0);
        m_formatGroup.addButton(radio, i + 1);
        formats->addWidget(radio, 1, i);
        m_formats << radio;
    }
    layout->addLayout(formats);

    auto* image = MakeChoiceGrid();
    for (int i = 0; i < 3; ++i) {
        m_imageTitles << MakeLabel(page, "label_normal");
        image->addWidget(m_imageTitles.last(), 0, i);
    }
    m_imageFormat = MakeToolCombo(page, 120);
    m_imageFormat->addItems(
        {QStringLiteral("PNG"), QStringLiteral("JPG"), QStringLiteral("BMP"), QStringLiteral("TIFF")});
    m_imageFormat->setCurrentIndex(0);
    image->addWidget(m_imageFormat, 1, 0);
    m_imageMethod = MakeToolCombo(page, 200);
    // The texts come from UpdateText. The index itself is the method number given to the plug-in,
    // so the order is fixed: 0 for one image of all pages, 1 for an image per page.
    m_imageMethod->addItems({QString(), QString()});
    m_imageMethod->setCurrentIndex(1);
    image->addWidget(m_imageMethod, 1, 1);
    m_imageQuality = MakeToolCombo(page, 200);
    // The resolution is kept as item data, apart from the translated text. Index 1 below therefore
    // preselects 96.
    for (int dpi : {72, 96, 200, 300, 600})
        m_imageQuality->addItem(QString(), dpi);
    m_imageQuality->setCurrentIndex(1);
    image->addWidget(m_imageQuality, 1, 2);
    layout->addLayout(image);

    auto* merge = new QVBoxLayout;
    merge->setAlignment(Qt::AlignLeft);
    merge->setSpacing(6);
    merge->setContentsMargins(0, 0, 0, 0);
    m_mergeTitle = MakeLabel(page, "label_normal");
    merge->addWidget(m_mergeTitle);
    m_mergeName = new CClearEdit(page);
    m_mergeName->setObjectName(QStringLiteral("line_edit"));
    m_mergeName->setFixedHeight(24);
    m_mergeName->setFocusPolicy(Qt::ClickFocus);
    merge->addWidget(m_mergeName);
    layout->addLayout(merge);

    auto* output = new QGridLayout;
    output->setHorizontalSpacing(16);
    output->setVerticalSpacing(6);
    output->setContentsMargins(0, 0, 0, 0);
    m_outputTitle = MakeLabel(page, "label_normal");
    output->addWidget(m_outputTitle, 0, 0);
    auto* outputRow = new QHBoxLayout;
    outputRow->setSpacing(10);
    outputRow->setContentsMargins(0, 0, 0, 0);
    m_same = new QRadioButton(page);
    m_same->setObjectName(QStringLiteral("radio_button"));
    m_same->setChecked(true);
    m_custom = new QRadioButton(page);
    m_custom->setObjectName(QStringLiteral("radio_button"));
    m_outputGroup.addButton(m_same, 1);
    m_outputGroup.addButton(m_custom, 2);
    outputRow->addWidget(m_same);
    outputRow->addWidget(m_custom);
    m_folder = new QLineEdit(page);
    m_folder->setObjectName(QStringLiteral("line_edit"));
    m_folder->setFixedHeight(24);
    m_folder->setReadOnly(true);
    m_folder->setEnabled(false);
    m_folder->setFocusPolicy(Qt::ClickFocus);
    auto* folderBox = new QHBoxLayout(m_folder);
    folderBox->setContentsMargins(0, 0, 4, 0);
    folderBox->setAlignment(Qt::AlignRight);
    // As a child of the line edit, the browse button is disabled along with it, which is how it
    // becomes unavailable for "Same as source file".
    m_browse = NameToolWidget(new QPushButton(m_folder), "button_browse");
    m_browse->setFixedSize(20, 20);
    folderBox->addWidget(m_browse);
    outputRow->addWidget(m_folder, 1);
    output->addLayout(outputRow, 1, 0);
    m_start = NameToolWidget(new QPushButton(page), "button_ok");
    m_start->setMinimumWidth(120);
    m_start->setFixedHeight(40);
    // Start and Cancel share this cell; SetProcessing shows one and hides the other.
    output->addWidget(m_start, 0, 1, 2, 1);
    m_cancel = NameToolWidget(new QPushButton(page), "button_cancel");
    m_cancel->setMinimumWidth(120);
    m_cancel->setFixedHeight(40);
    m_cancel->hide();
    output->addWidget(m_cancel, 0, 1, 2, 1);
    layout->addLayout(output);
    return page;
}

// Shows the controls of the tool and sets the output defaults. A merge has several sources and so
// no "same as source" choice: the custom folder is checked, and its field is enabled directly,
// since the toggle signal is not connected yet.
void CommonPDFTool::InitToolView()
{
    const bool pdfTo = m_toolId >= kTool_PDF2Word && m_toolId <= kTool_PDF2Image;
    const bool merge = m_toolId == kTool_MergePDF;
    m_empty.toolHint->setVisible(m_toolId == kTool_Office2PDF);
    m_sizeTitle->setVisible(m_toolId == kTool_CompressPDF);
    m_rangeTitle->setVisible(pdfTo);
    m_levelTitle->setVisible(m_toolId == kTool_CompressPDF);
    for (QRadioButton* radio : m_levels)
        radio->setVisible(m_toolId == kTool_CompressPDF);
    m_formatTitle->setVisible(m_toolId == kTool_PDF2Word);
    for (QRadioButton* radio : m_formats)
        radio->setVisible(m_toolId == kTool_PDF2Word);
    for (QLabel* title : m_imageTitles)
        title->setVisible(m_toolId == kTool_PDF2Image);
    for (QComboBox* box : {m_imageFormat, m_imageMethod, m_imageQuality})
        box->setVisible(m_toolId == kTool_PDF2Image);
    m_mergeTitle->setVisible(merge);
    m_mergeName->setVisible(merge);
    m_same->setVisible(!merge);
    m_custom->setVisible(!merge);
    if (merge)
        m_custom->setChecked(true);
    else
        m_same->setChecked(true);
    m_folder->setEnabled(merge);
    // Remembers the folder the page filled in itself, so that AddFile can tell it from one chosen
    // by the user.
    m_pageFolder = DefaultToolOutputFolder();
    m_folder->setText(m_pageFolder);
}

void CommonPDFTool::InitConnect()
{
    connect(m_checkAll, &QCheckBox::clicked, this, &CommonPDFTool::SlotClickedCheckBox);
    ConnectToolAddControls(this, m_menus,
                           {{m_empty.drop, nullptr}, {m_empty.add, m_empty.menu}, {m_add, m_addArrow}},
                           FileFilter(), QStringList());
    connect(m_clear, &QPushButton::clicked, this, &CommonPDFTool::SlotClickedClear);
    connect(m_start, &QPushButton::clicked, this, &CommonPDFTool::SlotClickedStart);
    connect(m_cancel, &QPushButton::clicked, this, &CommonPDFTool::SlotClickedCancel);
    connect(m_browse, &QPushButton::clicked, this, &CommonPDFTool::SlotClickedBrowse);
    connect(m_sort, &QPushButton::clicked, this, &CommonPDFTool::SlotClickedSort);
    connect(m_menus.sort, &QMenu::triggered, this, &CommonPDFTool::SlotSortMenuTriggered);
    connect(m_rowMenu, &QMenu::triggered, this, &CommonPDFTool::SlotContextMenuTriggered);
    connect(&m_outputGroup, QOverload<QAbstractButton*, bool>::of(&QButtonGroup::buttonToggled), this,
            &CommonPDFTool::SlotOutputButtonToggled);
    connect(m_list, &QWidget::customContextMenuRequested, this, &CommonPDFTool::SlotShowContextMenu);
}

void CommonPDFTool::UpdateText()
{
    m_empty.hint->setText(QObject::tr("Drag & drop files here or click to open"));
    m_empty.toolHint->setText(QObject::tr("Supports converting Word, Excel, and PowerPoint to PDF."));
    m_empty.add->setText(QObject::tr("Add Files"));
    m_add->setText(QObject::tr("Add Files"));
    m_clear->setText(QObject::tr("Clear Selection"));
    m_sort->setText(QObject::tr("Sort by"));
    m_nameTitle->setText(QObject::tr("File Name"));
    m_sizeTitle->setText(QObject::tr("Size (Before | After)"));
    m_rangeTitle->setText(QObject::tr("Page Range"));
    m_statusTitle->setText(QObject::tr("Status"));
    m_optionsTitle->setText(QObject::tr("Options"));
    const QStringList rowTexts{QObject::tr("Open File"), QObject::tr("Open File Location"),
                               QObject::tr("Remove from List"), QObject::tr("Move Up"),
                               QObject::tr("Move Down")};
    for (int i = 0; i < 5; ++i)
        m_rowActions[i]->setText(rowTexts[i]);
    m_levelTitle->setText(QObject::tr("Compression Level"));
    m_levels[0]->setText(QObject::tr("High"));
    m_levels[0]->setToolTip(QObject::tr("Less quality, high compression"));
    m_levels[1]->setText(QObject::tr("Medium"));
    m_levels[1]->setToolTip(QObject::tr("Good quality, good compression"));
    m_levels[2]->setText(QObject::tr("Low"));
    m_levels[2]->setToolTip(QObject::tr("High quality, less compression"));
    m_imageTitles[0]->setText(QObject::tr("Format"));
    m_imageTitles[1]->setText(QObject::tr("Method"));
    m_imageTitles[2]->setText(QObject::tr("Quality"));
    m_imageMethod->setItemText(0, QObject::tr("All Pages as One Image"));
    m_imageMethod->setItemText(1, QObject::tr("Each Page as An Image"));
    m_formatTitle->setText(QObject::tr("Format"));
    const QStringList qualities{QObject::tr("Compressed (72 DPI)"), QObject::tr("Standard (96 DPI)"),
                                QObject::tr("High (200 DPI)"), QObject::tr("HD (300 DPI)"),
                                QObject::tr("Ultra HD (600 DPI)")};
    for (int i = 0; i < 5; ++i)
        m_imageQuality->setItemText(i, qualities[i]);
    m_mergeTitle->setText(QObject::tr("File Name"));
    m_outputTitle->setText(QObject::tr("Output"));
    m_same->setText(QObject::tr("Same as source file"));
    m_custom->setText(QObject::tr("Custom"));
    m_start->setText(QObject::tr("Start"));
    m_cancel->setText(QObject::tr("Cancel"));
    if (m_processBox)
        m_processBox->SetText(QObject::tr("Converting, please wait..."));
    UpdateToolMenuTexts(m_menus, m_list->GetSortType());
}

// Collects the settings under the keys that CommonPDFItem::BuildRun reads. An empty fileName or
// outputPath makes a row use the name or folder of its own source. For PDF to Word with DOCX and
// "Same as source file" the result is format=docx with the other two empty. The options are read
// afresh for each row started; SetProcessing locks these controls, so the rows of one run get the
// same values.
QVariantMap CommonPDFTool::GetOptions()
{
    QVariantMap options;
    if (m_toolId == kTool_CompressPDF)
        options.insert(QStringLiteral("level"), m_levels[0]->isChecked()   ? QStringLiteral("high")
                                                : m_levels[1]->isChecked() ? QStringLiteral("medium")
                                                                           : QStringLiteral("low"));
    if (m_toolId == kTool_PDF2Word)
        options.insert(QStringLiteral("format"), m_formats[0]->isChecked()   ? QStringLiteral("docx")
                                                 : m_formats[1]->isChecked() ? QStringLiteral("doc")
                                                                             : QStringLiteral("rtf"));
    if (m_toolId == kTool_PDF2Image) {
        options.insert(QStringLiteral("format"), m_imageFormat->currentText().toLower());
        options.insert(QStringLiteral("method"), m_imageMethod->currentIndex());
        options.insert(QStringLiteral("dpi"), m_imageQuality->currentData(Qt::UserRole).toInt());
    }
    // isVisibleTo asks whether the field would show if the page did, so it stands for "this is the
    // merge page" even while the window is hidden.
    options.insert(QStringLiteral("fileName"),
                   m_mergeName->isVisibleTo(this) ? m_mergeName->text() : QString());
    options.insert(QStringLiteral("outputPath"), m_custom->isChecked() ? m_folder->text() : QString());
    return options;
}

void CommonPDFTool::SlotOutputButtonToggled(QAbstractButton* button, bool checked)
{
    if (button == m_custom)
        m_folder->setEnabled(checked);
}

void CommonPDFTool::SlotClickedBrowse()
{
    BrowseToolOutputFolder(this, m_folder);
}

void CommonPDFTool::resizeEvent(QResizeEvent* event)
{
    if (m_processBox && m_processBox->isVisible())
        m_processBox->FitToParent();
    QWidget::resizeEvent(event);
}

// ---- files ----

bool CommonPDFTool::IsProcessing()
{
    // There is no separate flag: the state is read back from a control that SetProcessing
    // disables. m_mergeName and m_same therefore have to stay in its list, and nothing else may
    // disable them, or the delete button of the rows stops working.
    return m_toolId == kTool_MergePDF ? !m_mergeName->isEnabled() : !m_same->isEnabled();
}

// Gives null for a number outside the list or an item without a row widget; the loops over the
// list skip such rows.
BasePDFItem* CommonPDFTool::ItemAt(int row) const
{
    QListWidgetItem* item = m_list->item(row);
    return item ? qobject_cast<BasePDFItem*>(m_list->itemWidget(item)) : nullptr;
}

bool CommonPDFTool::ContainsFile(const QString& path)
{
    for (int i = 0; i < m_list->count(); ++i) {
        BasePDFItem* row = ItemAt(i);
        if (row && OxBase::CFileUtils::IsTheSameFile(path, row->GetFilePath()))
            return true;
    }
    return false;
}

// A file already in the list counts as added and returns true; false means that no row could be
// made for it. With refresh false the caller has to update the page and the check box itself, as
// AddFiles does at its end.
bool CommonPDFTool::AddFile(const QString& path, const QString& password, bool refresh)
{
    if (!path.isEmpty() && ContainsFile(path))
        return true;
    BasePDFItem* row = m_toolId == kTool_Office2PDF ? CreateOfficeItem(path) : CreatePdfItem(path, password);
    if (!row)
        return false;
    auto* item = new ToolListItem(nullptr);
    item->setSizeHint(QSize(500, m_toolId == kTool_SplitPDF ? 68 : 36));
    // With sorting enabled, QListWidget puts an item in its sorted place as it is added, so the
    // values it can be compared by are set before addItem. The widget can be attached only
    // afterwards, when the item has an index.
    item->setData(256, row->GetAddTime());
    item->setData(257, row->GetModifyTime());
    item->setData(258, row->GetFileName());
    item->setData(259, row->GetFileSize());
    m_list->addItem(item);
    m_list->setItemWidget(item, row);
    // The first file names the merged result: a.pdf gives a_Merged. Later files leave the name
    // alone unless the field is empty again.
    if (m_mergeName->text().trimmed().isEmpty())
        m_mergeName->setText(QFileInfo(path).completeBaseName() + QStringLiteral("_Merged"));
    // Until the user chooses a folder, output goes beside the first file.
    if (m_folder->text() == m_pageFolder && m_list->count() == 1) {
        // Both are changed together, so the folder still counts as the page's own and follows the
        // first file again after the list was emptied. Once the user has picked /out, the text no
        // longer equals m_pageFolder and stays.
        m_pageFolder = QFileInfo(path).absolutePath();
        m_folder->setText(m_pageFolder);
    }
    if (refresh) {
        UpdatePage();
        UpdateCheckAllState();
    }
    return true;
}

// Opens the document once to find out whether it loads, which password it needs and how many pages
// it has. Null means that the file is not added: the path is no file, the document does not load,
// or the password box was given up.
BasePDFItem* CommonPDFTool::CreatePdfItem(const QString& path, const QString& password)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return nullptr;
    QString inUse = password;
    int pageCount = 0;
    // The converter window may be opened before any document, so before anything started the engine.
    PDFCORE_INIT_INFO engine{};
    PDFCORE_Init(&engine);
    {
        PdfDocument document(true);
        int result = document.LoadFile(path.toUtf8().constData(), inUse.toUtf8().constData());
        if (result == 100) {
            PswBox box(window());
            box.SetBoxText(QStringLiteral("\"%1\"").arg(QFileInfo(path).fileName()));
            box.ShowMask(window(), false);
            // The box emits this for a password to try and gets the answer through ok. The
            // captured references stay valid because exec returns before these locals end. inUse
            // is left as the last password tried, which after a success is the one the row stores
            // for its run.
            connect(&box, &PswBox::SignalCheckPsw, window(), [&](bool& ok) {
                inUse = box.getPassword();
                result = document.LoadFile(path.toUtf8().constData(), inUse.toUtf8().constData());
                ok = result == 0;
            });
            // Putting back 100 makes the check below refuse the file, whatever the last attempt
            // gave.
            if (box.exec() == 0)
                result = 100;
        }
        if (result != 0)
            return nullptr;
        pageCount = document.GetPageCount();
    }
    BasePDFItem* row = nullptr;
    if (m_toolId == kTool_SplitPDF) {
        auto* split = new SplitPDFItem(m_list);
        split->SetFile(path, inUse, pageCount);
        row = split;
    } else {
        auto* common = new CommonPDFItem(m_toolId, m_list);
        common->SetFile(path, inUse, pageCount);
        row = common;
    }
    row->SetState(BasePDFItem::kState_Unknown);
    ConnectItem(row);
    return row;
}

// An Office file is not opened here, so its page count is 0, and SetFile decides by existence and
// suffix. A refused row is still unconnected and outside the list, so it can be deleted at once.
BasePDFItem* CommonPDFTool::CreateOfficeItem(const QString& path)
{
    auto* row = new CommonPDFItem(m_toolId, m_list);
    if (!row->SetFile(path, QString(), 0)) {
        delete row;
        return nullptr;
    }
    row->SetState(BasePDFItem::kState_Unknown);
    ConnectItem(row);
    return row;
}

// Several of these slots find their row through sender(), so they work when a row's signal calls
// them and not when they are called directly.
void CommonPDFTool::ConnectItem(BasePDFItem* item)
{
    connect(item, &BasePDFItem::SignalClickedCheckBox, this, &CommonPDFTool::SlotItemClickedCheckBox);
    connect(item, &BasePDFItem::SignalClickedOpenFile, this, &CommonPDFTool::SlotItemClickedOpenFile);
    connect(item, &BasePDFItem::SignalClickedOpenFolder, this, &CommonPDFTool::SlotItemClickedOpenFolder);
    connect(item, &BasePDFItem::SignalClickedDelete, this, &CommonPDFTool::SlotItemClickedDelete);
    connect(item, &BasePDFItem::SignalProcessFinished, this, &CommonPDFTool::SlotItemProcessFinished);
}

void CommonPDFTool::AddFiles(const QStringList& paths)
{
    const QStringList refused = AddEachToolFile(this, paths);
    UpdatePage();
    UpdateCheckAllState();
    ShowToolRefusedFiles(this, refused);
}

// Builds a filter for the Qt file dialog: entries are joined by ";;" and the patterns inside an
// entry by spaces. The suffix lists are asked for with true here, and with false where a bare
// suffix is compared.
QString CommonPDFTool::FileFilter() const
{
    QStringList filters;
    if (m_toolId == kTool_Office2PDF) {
        const QString space = QStringLiteral(" ");
        filters
            << QStringLiteral("All Supported Files (%1)").arg(BasePDFItem::OfficeSuffixes(true).join(space))
            << QStringLiteral("Word (%1)").arg(BasePDFItem::WordSuffixes(true).join(space))
            << QStringLiteral("Excel (%1)").arg(BasePDFItem::ExcelSuffixes(true).join(space))
            << QStringLiteral("PowerPoint (%1)").arg(BasePDFItem::PowerPointSuffixes(true).join(space))
            << QStringLiteral("All Files (*.*)");
    } else {
        filters << QStringLiteral("PDF Files (*.pdf)") << QStringLiteral("All Files (*.*)");
    }
    return filters.join(QStringLiteral(";;"));
}

void CommonPDFTool::UpdatePage()
{
    m_stack->setCurrentIndex(m_list->count() > 0 ? 1 : 0);
}

int CommonPDFTool::GetCheckedCount()
{
    int checked = 0;
    for (int i = 0; i < m_list->count(); ++i) {
        BasePDFItem* row = ItemAt(i);
        if (row && row->IsChecked())
            ++checked;
    }
    return checked;
}

// With three rows, 0 checked gives an empty box, 2 a partial one and 3 a full one. The test for 0
// comes before the comparison, since an empty list, 0 of 0, would otherwise show as checked.
void CommonPDFTool::UpdateCheckAllState()
{
    const int rows = m_list->count();
    const int checked = GetCheckedCount();
    m_checkAll->setCheckState(rows == 0 || checked == 0 ? Qt::Unchecked
                              : checked < rows          ? Qt::PartiallyChecked
                                                        : Qt::Checked);
}

// Showing the partial state makes the box tri-state, so a click can land on it. That is turned
// into fully checked here, and a click ends in all or nothing. SetChecked on a row emits no
// clicked signal, so the rows do not call back one by one.
void CommonPDFTool::SlotClickedCheckBox()
{
    const bool checked = m_checkAll->checkState() != Qt::Unchecked;
    m_checkAll->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    for (int i = 0; i < m_list->count(); ++i) {
        if (BasePDFItem* row = ItemAt(i))
            row->SetChecked(checked);
    }
}

void CommonPDFTool::SlotItemClickedCheckBox()
{
    UpdateCheckAllState();
}

void CommonPDFTool::SlotClickedSort()
{
    PopToolMenu(m_sort, m_menus.sort, 0);
}

// An action that is not a sort key gives -1 and is then compared with the two directions. The list
// is sorted again in either case, so a new key uses the current direction and a new direction the
// current key.
void CommonPDFTool::SlotSortMenuTriggered(QAction* action)
{
    const int key = m_menus.keys.indexOf(action);
    if (key >= 0) {
        m_list->SetSortType(key);
        UpdateToolMenuTexts(m_menus, key);
    } else if (action == m_menus.orders[0]) {
        m_list->SetSortOrder(Qt::AscendingOrder);
    } else if (action == m_menus.orders[1]) {
        m_list->SetSortOrder(Qt::DescendingOrder);
    }
    m_list->sortItems(m_list->GetSortOrder());
}

int CommonPDFTool::Ask(const QString& text, const QString& tip, int buttons)
{
    return OxMessageBox::information(true, this, window(), QString(), text, tip, buttons, 332);
}

// removeItemWidget releases the row widget with deleteLater, which matters because the call can
// come from a signal of that very widget. takeItem passes ownership of the item to the caller,
// hence the delete.
void CommonPDFTool::RemoveItem(QListWidgetItem* item)
{
    if (!item)
        return;
    m_list->removeItemWidget(item);
    delete m_list->takeItem(m_list->row(item));
    UpdatePage();
    UpdateCheckAllState();
}

// Searches by widget because moving and sorting change the row numbers, so a stored number would
// go stale.
QListWidgetItem* CommonPDFTool::ListItemOf(QWidget* row) const
{
    if (!row)
        return nullptr;
    for (int i = 0; i < m_list->count(); ++i) {
        if (m_list->itemWidget(m_list->item(i)) == row)
            return m_list->item(i);
    }
    return nullptr;
}

void CommonPDFTool::SlotItemClickedDelete()
{
    // A row that takes part in a run stays until the run ends.
    if (IsProcessing())
        return;
    RemoveItem(ListItemOf(qobject_cast<QWidget*>(sender())));
}

void CommonPDFTool::SlotClickedClear()
{
    if (Ask(QObject::tr("Are you sure to clear the selected files?"), QString(),
            QMessageBox::Cancel | QMessageBox::Yes) != 3)
        return;
    // The index moves on only past a row that stays, since a removal brings the next row to the
    // same number. With A and B checked out of A, B and C, i is 0 for both removals and becomes 1
    // after C.
    for (int i = 0; i < m_list->count();) {
        BasePDFItem* row = ItemAt(i);
        if (row && row->IsChecked()) {
            QListWidgetItem* item = m_list->item(i);
            m_list->removeItemWidget(item);
            delete m_list->takeItem(i);
        } else {
            ++i;
        }
    }
    UpdatePage();
    UpdateCheckAllState();
}

void CommonPDFTool::SlotShowContextMenu(const QPoint& pos)
{
    // Start is hidden during a run, so its visibility keeps the menu, with its remove and move
    // entries, away from a list that is being worked through.
    if (!m_start->isVisible() || !m_list->itemAt(pos))
        return;
    m_rowMenu->exec(m_list->mapToGlobal(pos));
}

void CommonPDFTool::SlotContextMenuTriggered(QAction* action)
{
    QListWidgetItem* item = m_list->currentItem();
    // The numbers are positions in m_rowActions; an unknown action gives -1 and does nothing.
    switch (m_rowActions.indexOf(action)) {
    case 0:
        OpenSourceFile(item);
        break;
    case 1:
        OpenFileLocation(item);
        break;
    case 2:
        RemoveItem(item);
        break;
    case 3:
        MoveUp(item);
        break;
    case 4:
        MoveDown(item);
        break;
    default:
        break;
    }
}

// An Office source goes to the desktop. A PDF is handed on by signal, together with the password
// stored in its row.
void CommonPDFTool::OpenSourceFile(QListWidgetItem* item)
{
    auto* row = item ? qobject_cast<BasePDFItem*>(m_list->itemWidget(item)) : nullptr;
    if (!row)
        return;
    if (m_toolId == kTool_Office2PDF)
        OpenToolFileWithDesktop(this, row->GetFilePath());
    else
        emit SignalOpenPdf(row->GetFilePath(), RowPassword(row));
}

void CommonPDFTool::OpenFileLocation(QListWidgetItem* item)
{
    auto* row = item ? qobject_cast<BasePDFItem*>(m_list->itemWidget(item)) : nullptr;
    if (row)
        ShowToolFileInFolder(this, row->GetFilePath());
}

// The list order matters beyond display: it is the order of the inputs in a merge and of the runs
// in the other tools.
void CommonPDFTool::MoveUp(QListWidgetItem* item)
{
    if (item)
        ToolListWidget::MoveItemUp(m_list, item);
}

void CommonPDFTool::MoveDown(QListWidgetItem* item)
{
    if (item)
        ToolListWidget::MoveItemDown(m_list, item);
}

// The output can be gone by now, so its existence is checked first. A PDF is handed on through the
// signal; another result, such as a .docx, goes to the desktop.
void CommonPDFTool::SlotItemClickedOpenFile()
{
    auto* row = qobject_cast<BasePDFItem*>(sender());
    if (!row || row->GetOutputPath().isEmpty())
        return;
    const QString output = row->GetOutputPath();
    if (!QFileInfo::exists(output)) {
        Ask(QObject::tr("Failed to Open"),
            QObject::tr("The file might have been moved, damaged, or deleted."), QMessageBox::Ok);
        return;
    }
    if (QFileInfo(output).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0)
        emit SignalOpenPdf(output, QString());
    else
        OpenToolFileWithDesktop(this, output);
}

void CommonPDFTool::SlotItemClickedOpenFolder()
{
    if (auto* row = qobject_cast<BasePDFItem*>(sender()))
        ShowToolFileInFolder(this, row->GetOutputPath());
}

// ---- runs ----

bool CommonPDFTool::CheckFileName()
{
    if (!m_mergeName->isVisibleTo(this))
        return true;
    return CheckToolFileName(this, m_mergeName, m_errorTip);
}

// Name and output folder are checked before anything runs, so a failed check leaves rows and
// controls as they were. The folder is prepared for a merge or a custom output; otherwise the
// result goes beside its source.
void CommonPDFTool::SlotClickedStart()
{
    if (!CheckFileName() || m_list->count() == 0)
        return;
    QString reason;
    if ((m_toolId == kTool_MergePDF || m_custom->isChecked()) &&
        !PrepareToolOutputFolder(m_folder->text(), &reason)) {
        ShowToolErrorTip(this, m_errorTip, reason, true);
        return;
    }
    bool started = false;
    if (m_toolId == kTool_MergePDF) {
        started = StartMerge();
        // The list stays as it is while the merge runs, as in a row-by-row run.
        SetProcessing(started);
        ShowProcessBox(started);
    } else {
        started = StartItems();
        // The lock comes after StartItems, so it relies on a row reporting its end after Start has
        // returned. An end inside Start could unlock the page first, and this line would then lock
        // it with nothing running.
        SetProcessing(started);
    }
    if (!started)
        return;
    emit SignalProcessStarted();
    OxBase::CGaReportManager::getInstance(nullptr)->SendGaReport(QLatin1String(ReportEvent(m_toolId)),
                                                                 QString(), false);
}

// Starts the first checked row and marks the later ones as waiting. With B, C and D checked, B
// runs while C and D wait for StartAfter. If Start refuses a row, the next checked one is tried;
// false means that nothing runs.
bool CommonPDFTool::StartItems()
{
    if (GetCheckedCount() == 0) {
        Ask(QObject::tr("Please select at least a file."), QString(), QMessageBox::Ok);
        return false;
    }
    m_runningItem = nullptr;
    for (int i = 0; i < m_list->count(); ++i) {
        BasePDFItem* row = ItemAt(i);
        if (!row || !row->IsChecked())
            continue;
        if (!m_runningItem) {
            // Set before Start, so that SlotItemProcessFinished recognises the end signal of this
            // row.
            m_runningItem = row;
            if (!row->Start(GetOptions()))
                m_runningItem = nullptr;
        } else {
            row->SetState(BasePDFItem::kState_Waiting);
        }
    }
    return m_runningItem != nullptr;
}

void CommonPDFTool::SetProcessing(bool processing)
{
    m_start->setVisible(!processing);
    m_cancel->setVisible(processing);
    const QList<QWidget*> controls{m_add,        m_addArrow,    m_clear,       m_sort,         m_checkAll,
                                   m_levels[0],  m_levels[1],   m_levels[2],   m_formats[0],   m_formats[1],
                                   m_formats[2], m_imageFormat, m_imageMethod, m_imageQuality, m_mergeName,
                                   m_same,       m_custom};
    for (QWidget* widget : controls)
        widget->setEnabled(!processing);
    // The folder is open to change when the page is idle and the output does not go beside the
    // source. On the merge page m_same is unchecked, so there the first condition decides.
    m_folder->setEnabled(!processing && !m_same->isChecked());
    // Dragging is switched off because StartAfter finds the next row by its position after the
    // finished one.
    m_list->setDragEnabled(!processing);
}

void CommonPDFTool::SlotItemProcessFinished(bool bSuccess, bool bAbort)
{
    auto* finished = qobject_cast<BasePDFItem*>(sender());
    // Only the report of the row the run waits for moves the run on.
    if (!finished || finished != m_runningItem)
        return;
    // Success is tested first, so a run that finished in spite of a cancel keeps its result.
    finished->SetState(bSuccess                   ? BasePDFItem::kState_Success
                       : finished->WasCancelled() ? BasePDFItem::kState_Cancelled
                                                  : BasePDFItem::kState_Faild);
    m_runningItem = nullptr;
    // While the user is asked whether to cancel, the queue holds: the answer decides.
    if (m_askingCancel) {
        // Stores what StartAfter will need; SlotClickedCancel picks it up once the question is
        // answered.
        m_heldAfter = finished;
        m_heldAbort = bAbort;
        return;
    }
    StartAfter(finished, bAbort, finished->WasCancelled());
}

// Without abort this starts the next checked row and leaves the loop; with abort it marks the
// remaining checked rows and starts none. If B has ended while C and D wait, a normal end starts C
// and leaves D waiting, and an abort after a failure of B marks both as failed with B's reason.
// When nothing was started, or the finished row is no longer in the list, the run ends.
void CommonPDFTool::StartAfter(BasePDFItem* finished, bool abort, bool cancelled)
{
    QListWidgetItem* item = ListItemOf(finished);
    m_runningItem = nullptr;
    if (item) {
        for (int i = m_list->row(item) + 1; i < m_list->count(); ++i) {
            BasePDFItem* row = ItemAt(i);
            // SetState locks the check box of a waiting row, so such a row cannot drop out of the
            // queue here.
            if (!row || !row->IsChecked())
                continue;
            if (abort) {
                // Rows the batch never reached: cancelled with it, or failed for its reason.
                row->SetState(cancelled ? BasePDFItem::kState_Cancelled : BasePDFItem::kState_Faild);
                if (!cancelled)
                    row->SetFailureReason(finished->GetFailureReason());
                continue;
            }
            m_runningItem = row;
            if (row->Start(GetOptions()))
                break;
            m_runningItem = nullptr;
        }
    }
    if (m_runningItem)
        return;
    EndRun();
}

// Gathers "name: reason" for the failed rows that have a reason. The page is unlocked before the
// failures are shown, and the finished signal goes out last.
void CommonPDFTool::EndRun()
{
    QStringList failures;
    for (int i = 0; i < m_list->count(); ++i) {
        BasePDFItem* row = ItemAt(i);
        if (row && row->State() == BasePDFItem::kState_Faild && !row->GetFailureReason().isEmpty())
            failures << QStringLiteral("%1: %2").arg(row->GetFileName(), row->GetFailureReason());
    }
    SetProcessing(false);
    ShowToolRunFailures(this, failures);
    emit SignalProcessFinished();
}

// Builds one run from the checked rows in list order. Inputs and passwords are appended together,
// so the second password belongs to the second input, and a row without a password still takes its
// place in the list.
bool CommonPDFTool::StartMerge()
{
    if (m_list->count() == 0)
        return false;
    // An earlier process is disconnected before it is dropped, so a late end from it cannot finish
    // the new merge.
    if (m_mergeRun) {
        m_mergeRun->disconnect(this);
        m_mergeRun->deleteLater();
        m_mergeRun = nullptr;
    }
    const QString output = OxBase::CFileUtils::getUniqueFileName(
        QStringLiteral("%1/%2.pdf").arg(m_folder->text(), m_mergeName->text()), QString());
    QStringList body;
    QStringList passwords;
    m_mergeRows.clear();
    for (int i = 0; i < m_list->count(); ++i) {
        auto* row = qobject_cast<CommonPDFItem*>(ItemAt(i));
        if (!row || !row->IsChecked())
            continue;
        // SetState takes the buttons and the reason of an earlier result off the row. The shared
        // output path is then stored, so the row's buttons can find the merged file after a
        // success.
        row->SetState(BasePDFItem::kState_Unknown);
        row->SetOutputPath(output);
        body << QStringLiteral("-i") << QString::fromLatin1(PluginProcess::EncodePath(row->GetFilePath()));
        passwords << row->GetPassword();
        m_mergeRows << row;
    }
    // The rows are forgotten again, so m_mergeRows stays empty when no merge starts.
    if (m_mergeRows.size() < 2) {
        m_mergeRows.clear();
        Ask(QObject::tr("Please select at least 2 files to continue."), QString(), QMessageBox::Ok);
        return false;
    }
    body << QStringLiteral("-operate") << QStringLiteral("merge");
    m_mergeRun = new PluginProcess(this);
    // Connected before Start, so an early end is not missed. Cancel state and reason are read
    // while the process is still there, and deleteLater is used because this runs inside the
    // process's own signal. The pointer is null before FinishMerge, so a cancel confirmed after
    // the end finds nothing to stop. The second argument goes unused, as no queue follows a merge.
    connect(m_mergeRun, &PluginProcess::SignalEnded, this, [this](bool success, bool) {
        const bool cancelled = m_mergeRun->WasCancelled();
        const QString reason = success ? QString() : m_mergeRun->Reason();
        m_mergeRun->deleteLater();
        m_mergeRun = nullptr;
        FinishMerge(success, cancelled, reason);
    });
    m_mergeRun->Start(body, output, passwords);
    return true;
}

void CommonPDFTool::FinishMerge(bool success, bool cancelled, const QString& reason)
{
    // The rows that went into the merge, whatever their check boxes say now.
    for (const QPointer<CommonPDFItem>& row : qAsConst(m_mergeRows)) {
        // The guarded pointer is null if the row was deleted after the merge began.
        if (!row)
            continue;
        // The mark has to come before SetState, which removes the output of a row so marked. The
        // rows share one path: the first one deletes the partial file, and the others find none.
        if (!success)
            row->MarkOutputPartial();
        row->SetState(success     ? BasePDFItem::kState_Success
                      : cancelled ? BasePDFItem::kState_Cancelled
                                  : BasePDFItem::kState_Faild);
        if (!success && !cancelled)
            row->SetFailureReason(reason);
    }
    m_mergeRows.clear();
    SetProcessing(false);
    ShowProcessBox(false);
    // One run makes one file of all rows: its one reason is the failure.
    if (!success && !cancelled)
        ShowToolRunFailures(this, {reason});
    emit SignalProcessFinished();
}

void CommonPDFTool::ShowProcessBox(bool show)
{
    ShowToolProcessBox(m_panel, m_processBox, show);
}

// The run goes on behind the question, so a row B may end meanwhile and be held. On yes, a running
// row is cancelled; with B held instead, the checked rows after it are marked as cancelled and B
// keeps its own result. On no, the queue goes on from B as its end would have made it, and without
// a held row nothing needs doing.
void CommonPDFTool::SlotClickedCancel()
{
    if (m_list->count() == 0)
        return;
    m_askingCancel = true;
    m_heldAfter = nullptr;
    const int answer = AskToolCancel(this);
    m_askingCancel = false;
    // The held row moves to a local, so nothing is left over for the next question.
    QPointer<BasePDFItem> held = m_heldAfter;
    m_heldAfter = nullptr;
    if (answer == 1) {
        if (m_toolId == kTool_MergePDF)
            CancelMerge();
        else if (m_runningItem)
            CancelItems();
        else if (held)
            StartAfter(held, true, true);
        return;
    }
    if (held)
        StartAfter(held, m_heldAbort, held->WasCancelled());
}

// The row's end signal, not this call, sets its state and moves the run on.
void CommonPDFTool::CancelItems()
{
    if (m_runningItem)
        m_runningItem->Cancel();
}

// The merge can have ended while the question was open; the pointer is then null.
void CommonPDFTool::CancelMerge()
{
    if (m_mergeRun)
        m_mergeRun->Cancel();
}
