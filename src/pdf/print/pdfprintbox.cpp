// The print dialog's window and controls, their enabling rules, and the settings record.
#include "pdfprintbox.h"

#include "common/cpageeditor.h"
#include "cprintrender.h"
#include "printlayout.h"
#include "printprogresswidget.h"

#include <celidedlabel.h>
#include <qwkdialogbar.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {

QLabel* MakeLabel(const char* objectName, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(objectName));
    return label;
}

// Adding items to an empty combo box selects the first one, so a list made here starts at index 0,
// or at -1 if it is given no items. The explicit QStyledItemDelegate makes the popup rows follow
// style sheet item rules, which the default combo box delegate does not do.
QComboBox* MakeList(const QStringList& items, QWidget* parent)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(QStringLiteral("combo_box"));
    list->setItemDelegate(new QStyledItemDelegate(list));
    list->setFixedHeight(24);
    list->addItems(items);
    return list;
}

QCheckBox* MakeCheck(const QString& text, bool checked, QWidget* parent)
{
    auto* check = new QCheckBox(text, parent);
    check->setObjectName(QStringLiteral("chk_box"));
    check->setChecked(checked);
    return check;
}

QRadioButton* MakeRadio(const QString& text, QWidget* parent)
{
    auto* radio = new QRadioButton(text, parent);
    radio->setObjectName(QStringLiteral("radio_button"));
    return radio;
}

// The range has to be set before the value, because setValue clamps to the range in force. With
// the default range of 0 to 99, the scale box's starting value of 100 would be cut to 99.
QSpinBox* MakeSpin(int minimum, int maximum, int value, QSize least, QWidget* parent)
{
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(QStringLiteral("spin_box"));
    spin->setRange(minimum, maximum);
    spin->setSingleStep(1);
    spin->setValue(value);
    spin->setMinimumSize(least);
    return spin;
}

// Without a focus policy, a click on the button leaves the keyboard focus in the field being
// edited, and Tab passes the button by.
QPushButton* MakeNavButton(const char* objectName, const QString& tip, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(objectName));
    button->setToolTip(tip);
    button->setFixedSize(24, 24);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QPushButton* MakeFootButton(const char* objectName, const QString& text, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(objectName));
    button->setFixedHeight(32);
    button->setMinimumWidth(136);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QGridLayout* PageGrid(QWidget* page)
{
    auto* grid = new QGridLayout(page);
    grid->setSpacing(8);
    grid->setContentsMargins(0, 0, 0, 0);
    return grid;
}

} // namespace

// The groups have to exist before InitView, whose column builders add the buttons to them. No
// signal is connected here: InitConnect does that as a separate step, so the starting values set
// by the builders run none of the slots.
PdfPrintBox::PdfPrintBox(QWidget* parent) : QWKDialog(parent)
{
    m_modeGroup = new QButtonGroup(this);
    m_sizeGroup = new QButtonGroup(this);
    m_rangeGroup = new QButtonGroup(this);
    for (QButtonGroup* group : {m_modeGroup, m_sizeGroup, m_rangeGroup})
        group->setExclusive(true);
    InitView();
}

PdfPrintBox::~PdfPrintBox() = default;

void PdfPrintBox::InitView()
{
    QWKDialogBar* bar = titleBar();
    bar->SetTitle(QObject::tr("Print"), false);
    bar->setMinimumWidth(900);
    // The title bar may have no button of this name, hence the null check.
    if (QWidget* max = bar->GetButton(QStringLiteral("max_button")))
        max->show();
    auto* grid = new QGridLayout(contentWidget());
    grid->setSpacing(0);
    grid->setContentsMargins(1, 1, 1, 1);
    grid->addWidget(bar, 0, 0, 1, 2);
    grid->addWidget(CreateSeparatorLine(contentWidget()), 1, 0, 1, 2);
    // The options column has a fixed width of 460 and the preview column an expanding size policy,
    // so widening the window gives the extra room to the preview.
    grid->addWidget(BuildPreviewColumn(), 2, 0);
    grid->addWidget(BuildOptionsColumn(), 2, 1);
    grid->addWidget(CreateSeparatorLine(contentWidget()), 3, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    buttons->setContentsMargins(0, 16, 16, 16);
    buttons->addStretch();
    m_cancelButton = MakeFootButton("button_cancel", QObject::tr("Cancel"), contentWidget());
    m_printButton = MakeFootButton("button_ok", QObject::tr("Print"), contentWidget());
    buttons->addWidget(m_cancelButton);
    buttons->addWidget(m_printButton);
    grid->addLayout(buttons, 4, 0, 1, 2);
}

QWidget* PdfPrintBox::BuildPreviewColumn()
{
    auto* column = new QWidget(contentWidget());
    column->setObjectName(QStringLiteral("widget_page"));
    column->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* layout = new QVBoxLayout(column);
    layout->setSpacing(20);
    layout->setContentsMargins(30, 30, 30, 30);
    m_nameLabel = new CElidedLabel(column);
    m_nameLabel->setObjectName(QStringLiteral("label_name"));
    m_nameLabel->setFixedHeight(24);
    m_nameLabel->setMaximumWidth(320);
    m_nameLabel->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_nameLabel, 0, Qt::AlignHCenter);
    m_previewLabel = new QLabel(column);
    m_previewLabel->setMinimumSize(320, 440);
    m_previewLabel->setAlignment(Qt::AlignCenter);
    // The stretch of 1 gives the label the spare height, so the name above and the navigation row
    // below keep their own.
    layout->addWidget(m_previewLabel, 1);
    auto* nav = new QHBoxLayout;
    nav->setSpacing(2);
    nav->setContentsMargins(0, 0, 0, 16);
    m_topButton = MakeNavButton("box_top", QObject::tr("First Page"), column);
    m_preButton = MakeNavButton("box_pre", QObject::tr("Previous Page"), column);
    m_pageEditor = new CPageEditor(column);
    m_pageEditor->setFixedHeight(24);
    m_nextButton = MakeNavButton("box_next", QObject::tr("Next Page"), column);
    m_bottomButton = MakeNavButton("box_bottom", QObject::tr("Last Page"), column);
    nav->addStretch();
    // The casts give the braced list a single element type; the loop could not deduce one from a
    // mix of QPushButton and CPageEditor pointers. The list order is the order on screen.
    for (QWidget* part : {static_cast<QWidget*>(m_topButton), static_cast<QWidget*>(m_preButton),
                          static_cast<QWidget*>(m_pageEditor), static_cast<QWidget*>(m_nextButton),
                          static_cast<QWidget*>(m_bottomButton)})
        nav->addWidget(part);
    nav->addStretch();
    layout->addLayout(nav);
    return column;
}

QWidget* PdfPrintBox::BuildOptionsColumn()
{
    auto* scroll = new QScrollArea(contentWidget());
    scroll->setFixedWidth(460);
    scroll->setMinimumHeight(634);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget(scroll);
    content->setObjectName(QStringLiteral("widget_content"));
    scroll->setWidget(content);
    auto* grid = new QGridLayout(content);
    grid->setSpacing(8);
    grid->setContentsMargins(20, 12, 20, 12);
    grid->setAlignment(Qt::AlignTop);
    // The grid has four columns, and row moves on with the last widget placed in each row: the
    // printer label and list use row 0, the properties button uses row 0 and leaves 1 for the
    // paper size. A new row can thus be put in anywhere without renumbering the rest, provided
    // exactly one of its widgets increments row.
    int row = 0;

    grid->addWidget(MakeLabel("label_bold", QObject::tr("Printer"), content), row, 0);
    m_printerList = MakeList({}, content);
    m_printerList->setMinimumWidth(240);
    grid->addWidget(m_printerList, row, 1, 1, 2);
    m_setButton = new QPushButton(content);
    m_setButton->setObjectName(QStringLiteral("button_set"));
    m_setButton->setToolTip(QObject::tr("Properties"));
    m_setButton->setFixedSize(32, 24);
    m_setButton->setFocusPolicy(Qt::NoFocus);
    grid->addWidget(m_setButton, row++, 3);

    grid->addWidget(MakeLabel("label_normal", QObject::tr("Paper Size"), content), row, 0);
    m_paperList = MakeList({}, content);
    m_paperList->setMinimumWidth(244);
    grid->addWidget(m_paperList, row, 1, 1, 2);
    m_marginButton = new QPushButton(content);
    m_marginButton->setObjectName(QStringLiteral("button_margin"));
    m_marginButton->setToolTip(QObject::tr("Set Margins"));
    m_marginButton->setFixedSize(32, 24);
    m_marginButton->hide();
    grid->addWidget(m_marginButton, row++, 3);

    grid->addWidget(MakeLabel("label_normal", QObject::tr("Copies"), content), row, 0);
    m_copiesBox = MakeSpin(1, 999, 1, QSize(80, 24), content);
    grid->addWidget(m_copiesBox, row, 1);
    m_collateCheck = MakeCheck(QObject::tr("Collate"), false, content);
    // Matches the starting count of one copy; SlotCopiesChanged shows the box once the count goes
    // above 1.
    m_collateCheck->hide();
    grid->addWidget(m_collateCheck, row++, 2, 1, 2);

    grid->addWidget(MakeLabel("label_normal", QObject::tr("Orientation"), content), row, 0);
    m_orientationList = MakeList({QObject::tr("Portrait"), QObject::tr("Landscape")}, content);
    m_orientationList->setMinimumWidth(276);
    grid->addWidget(m_orientationList, row++, 1, 1, 3);

    grid->addWidget(CreateSeparatorLine(content), row++, 0, 1, 4);
    m_centerCheck = MakeCheck(QObject::tr("Auto Center"), true, content);
    m_rotateCheck = MakeCheck(QObject::tr("Auto Rotate"), false, content);
    grid->addWidget(m_centerCheck, row, 0);
    grid->addWidget(m_rotateCheck, row++, 1, 1, 3);
    // The doubled ampersand prints as a single one; alone it would mark the next letter as a
    // keyboard shortcut.
    m_grayCheck = MakeCheck(QObject::tr("Print in Grayscale(B&&W)"), false, content);
    grid->addWidget(m_grayCheck, row++, 0, 1, 4);
    grid->addWidget(CreateSeparatorLine(content), row++, 0, 1, 4);

    grid->addWidget(MakeLabel("label_bold", QObject::tr("Pages to Print"), content), row++, 0, 1, 4);
    QRadioButton* all = MakeRadio(QObject::tr("All Pages"), content);
    QRadioButton* current = MakeRadio(QObject::tr("Current Page"), content);
    QRadioButton* view = MakeRadio(QObject::tr("Current View"), content);
    m_customRadio = MakeRadio(QObject::tr("Custom"), content);
    all->setChecked(true);
    // The ids follow the order of the braced list: 0 all pages, 1 current page, 2 current view, 3
    // custom. Reordering the radio buttons there changes the ids, even if their places in the grid
    // stay the same.
    int id = 0;
    for (QRadioButton* radio : {all, current, view, m_customRadio})
        m_rangeGroup->addButton(radio, id++);
    grid->addWidget(all, row, 0);
    grid->addWidget(current, row++, 1, 1, 3);
    grid->addWidget(view, row, 0);
    grid->addWidget(m_customRadio, row++, 1, 1, 3);
    m_rangeEdit = new QLineEdit(content);
    m_rangeEdit->setObjectName(QStringLiteral("line_edit"));
    m_rangeEdit->setFixedSize(232, 24);
    // The pattern limits the characters, not the syntax: an empty text, "7-" or "3,,1" passes as
    // well as "1,3,5,7-10", while a space or a letter is refused. Whatever reads the text has to
    // cope with such input.
    m_rangeEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^[0-9,-]*$")), m_rangeEdit));
    // SlotRadioRangeChanged sets these states when the custom radio button toggles, which has not
    // happened yet, so the field, the total and the tip icon are disabled by hand to match the
    // checked "All Pages".
    m_rangeEdit->setEnabled(false);
    m_totalLabel = MakeLabel("label_normal", QString(), content);
    m_totalLabel->setFixedHeight(24);
    m_totalLabel->setEnabled(false);
    m_tipIcon = MakeLabel("icon_tip", QString(), content);
    m_tipIcon->setFixedSize(16, 16);
    m_tipIcon->setToolTip(QObject::tr("Enter the page number or page range, for example, 1,3,5,7-10"));
    m_tipIcon->setEnabled(false);
    grid->addWidget(m_rangeEdit, row, 0, 1, 2);
    grid->addWidget(m_totalLabel, row, 2);
    grid->addWidget(m_tipIcon, row++, 3);
    m_subsetList = MakeList({QObject::tr("All Pages in Range"), QObject::tr("Odd Pages in Range"),
                             QObject::tr("Even Pages in Range")},
                            content);
    m_subsetList->setFixedSize(232, 24);
    m_reverseCheck = MakeCheck(QObject::tr("Reverse Pages"), false, content);
    grid->addWidget(m_subsetList, row, 0, 1, 2);
    grid->addWidget(m_reverseCheck, row++, 2, 1, 2);
    grid->addWidget(CreateSeparatorLine(content), row++, 0, 1, 4);

    grid->addWidget(MakeLabel("label_bold", QObject::tr("Page Sizing & Handling"), content), row++, 0, 1, 4);
    auto* modeBar = new QWidget(content);
    modeBar->setObjectName(QStringLiteral("widget_back"));
    auto* modeLayout = new QHBoxLayout(modeBar);
    modeLayout->setSpacing(4);
    modeLayout->setContentsMargins(1, 1, 1, 1);
    // The ids 0 Size, 1 Multiple and 2 Booklet are also the page indexes of m_modeStack and the
    // mode value in the settings. ApplyDuplexRule tests for 2, and ShowSheetLayout and
    // GetPrintSettings for 1, so a new or moved mode has to be changed in all these places
    // together.
    id = 0;
    for (const QString& text : {QObject::tr("Size"), QObject::tr("Multiple"), QObject::tr("Booklet")}) {
        auto* button = new QPushButton(text, modeBar);
        button->setObjectName(QStringLiteral("button_landscape"));
        button->setCheckable(true);
        button->setFixedHeight(24);
        button->setChecked(id == 0);
        m_modeGroup->addButton(button, id++);
        modeLayout->addWidget(button);
    }
    grid->addWidget(modeBar, row++, 0, 1, 4);
    // The stack has to be assigned before the three builders run, since each creates its page as a
    // child of m_modeStack. They are added in the order of the mode ids.
    m_modeStack = new QStackedWidget(content);
    m_modeStack->addWidget(BuildSizePage());
    m_modeStack->addWidget(BuildMultiplePage());
    m_modeStack->addWidget(BuildBookletPage());
    grid->addWidget(m_modeStack, row++, 0, 1, 4);
    m_duplexCheck = MakeCheck(QObject::tr("Print on Both Sides of Paper"), false, content);
    grid->addWidget(m_duplexCheck, row++, 0, 1, 4);
    // The order counts: index 0 is the long edge and 1 the short edge, as ApplyDuplexRule and the
    // flipEdge setting use them.
    m_flipList = MakeList({QObject::tr("Flip on Long Edge"), QObject::tr("Flip on Short Edge")}, content);
    m_flipList->setEnabled(false);
    grid->addWidget(m_flipList, row++, 0, 1, 2);

    grid->addWidget(MakeLabel("label_bold", QObject::tr("Advanced"), content), row++, 0, 1, 4);
    m_annotationCheck = MakeCheck(QObject::tr("Print Annotations"), true, content);
    grid->addWidget(m_annotationCheck, row, 0);
    m_imageCheck = MakeCheck(QObject::tr("Print as Image"), false, content);
    m_imageCheck->hide();
    m_resolutionList = MakeList({"72", "150", "300", "400", "600"}, content);
    m_resolutionList->setEnabled(false);
    m_resolutionList->hide();
    m_dpiLabel = MakeLabel("label_normal", QStringLiteral("dpi"), content);
    m_dpiLabel->hide();
    grid->addWidget(m_imageCheck, row, 1);
    grid->addWidget(m_resolutionList, row, 2);
    grid->addWidget(m_dpiLabel, row++, 3);
    // This last row takes up the spare height, so the rows above stay packed together when the
    // window grows.
    grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), row, 0);
    grid->setRowStretch(row, 1);
    return scroll;
}

QWidget* PdfPrintBox::BuildSizePage()
{
    auto* page = new QWidget(m_modeStack);
    QGridLayout* grid = PageGrid(page);
    QRadioButton* fit = MakeRadio(QObject::tr("Fit"), page);
    QRadioButton* actual = MakeRadio(QObject::tr("Actual Size"), page);
    QRadioButton* shrink = MakeRadio(QObject::tr("Shrink Oversized Pages"), page);
    m_customScaleRadio = MakeRadio(QObject::tr("Custom Scale"), page);
    fit->setChecked(true);
    // The ids 0 fit, 1 actual size, 2 shrink and 3 custom scale go into the settings unchanged as
    // sizing, so the list order is part of their meaning.
    int id = 0;
    for (QRadioButton* radio : {fit, actual, shrink, m_customScaleRadio})
        m_sizeGroup->addButton(radio, id++);
    m_scaleBox = MakeSpin(1, 999, 100, QSize(72, 24), page);
    // Stays disabled until the custom scale radio button is checked; SlotRadioSizeChanged keeps
    // the two in step.
    m_scaleBox->setEnabled(false);
    grid->addWidget(fit, 0, 0);
    grid->addWidget(actual, 0, 1, 1, 3);
    grid->addWidget(shrink, 1, 0);
    grid->addWidget(m_customScaleRadio, 1, 1);
    grid->addWidget(m_scaleBox, 1, 2);
    grid->addWidget(MakeLabel("label_normal", QStringLiteral("%"), page), 1, 3);
    return page;
}

QWidget* PdfPrintBox::BuildMultiplePage()
{
    auto* page = new QWidget(m_modeStack);
    QGridLayout* grid = PageGrid(page);
    auto* perSheet = MakeLabel("label_normal", QObject::tr("Pages Per Sheet"), page);
    perSheet->setFixedWidth(138);
    // The positions tie in with SlotSheetChanged: the first five entries are rows of its preset
    // table, and Custom has to stay at index 5.
    m_perSheetList = MakeList({"2", "4", "6", "9", "16", QObject::tr("Custom")}, page);
    m_perSheetList->setMinimumWidth(88);
    // The starting 1 by 2 is the grid of the list's first entry, "2". It is spelled out here
    // because selecting that entry during construction runs no slot. Both boxes are disabled, as
    // typing in them is meant for Custom alone.
    m_columnsBox = MakeSpin(1, 999, 1, QSize(56, 24), page);
    m_rowsBox = MakeSpin(1, 999, 2, QSize(56, 24), page);
    m_columnsBox->setEnabled(false);
    m_rowsBox->setEnabled(false);
    auto* times = MakeLabel("label_normal", QStringLiteral("x"), page);
    times->setFixedWidth(12);
    times->setAlignment(Qt::AlignCenter);
    grid->addWidget(perSheet, 0, 0);
    grid->addWidget(m_perSheetList, 0, 1);
    grid->addWidget(m_columnsBox, 0, 2);
    grid->addWidget(times, 0, 3);
    grid->addWidget(m_rowsBox, 0, 4);
    auto* order = MakeLabel("label_normal", QObject::tr("Page Order"), page);
    order->setFixedWidth(138);
    m_orderList = MakeList({QObject::tr("Horizontal (Left-Right-Top-Bottom)"),
                            QObject::tr("Horizontal Reversed (Right-Left-Top-Bottom)"),
                            QObject::tr("Vertical (Top-Bottom-Left-Right)"),
                            QObject::tr("Vertical Reversed (Top-Bottom-Right-Left)")},
                           page);
    m_orderList->setMinimumWidth(220);
    grid->addWidget(order, 1, 0);
    grid->addWidget(m_orderList, 1, 1, 1, 4);
    m_borderCheck = MakeCheck(QObject::tr("Print Page Border"), false, page);
    grid->addWidget(m_borderCheck, 2, 0, 1, 5);
    return page;
}

QWidget* PdfPrintBox::BuildBookletPage()
{
    auto* page = new QWidget(m_modeStack);
    QGridLayout* grid = PageGrid(page);
    m_bookletSubsetList = MakeList(
        {QObject::tr("Both Sides"), QObject::tr("Front Sides Only"), QObject::tr("Back Sides Only")}, page);
    m_bindingList = MakeList({QObject::tr("Left"), QObject::tr("Right")}, page);
    grid->addWidget(MakeLabel("label_normal", QObject::tr("Booklet Subset"), page), 0, 0);
    grid->addWidget(m_bookletSubsetList, 0, 1);
    grid->addWidget(MakeLabel("label_normal", QObject::tr("Binding"), page), 1, 0);
    grid->addWidget(m_bindingList, 1, 1);
    return page;
}

// Has to run after m_render has been created, because the last three connections use it as the
// sender, and connect with a null sender merely warns and connects nothing. It should run once per
// dialog: a second run would double the connections and with them the rebuilds.
void PdfPrintBox::InitConnect()
{
    using Box = PdfPrintBox;
    // These signals are overloaded in Qt 5, so the int version has to be picked explicitly before
    // its address can be passed to connect.
    const auto index = QOverload<int>::of(&QComboBox::currentIndexChanged);
    const auto spin = QOverload<int>::of(&QSpinBox::valueChanged);
    connect(m_printerList, index, this, &Box::SlotPrinterChanged);
    connect(m_setButton, &QPushButton::clicked, this, &Box::SlotClickedPrinterSet);
    connect(m_marginButton, &QPushButton::clicked, this, &Box::SlotClickedMargin);
    connect(m_paperList, index, this, &Box::SlotRefreshPage);
    connect(m_orientationList, index, this, &Box::SlotOrientationChanged);
    connect(m_copiesBox, spin, this, &Box::SlotCopiesChanged);
    for (QCheckBox* check : {m_centerCheck, m_rotateCheck, m_grayCheck, m_borderCheck, m_annotationCheck})
        connect(check, &QCheckBox::toggled, this, &Box::SlotRefreshPage);
    connect(m_scaleBox, spin, this, &Box::SlotRefreshPage);
    // The custom radio button reports toggled, which also fires when another choice unchecks it,
    // so the range field is disabled again. The group reports buttonClicked, which comes from the
    // user's clicks and not from setChecked in code, and comes after the toggle.
    connect(m_customRadio, &QRadioButton::toggled, this, &Box::SlotRadioRangeChanged);
    connect(m_rangeGroup, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
            &Box::SlotRangeClicked);
    connect(m_sizeGroup, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
            &Box::SlotRangeClicked);
    connect(m_rangeEdit, &QLineEdit::textChanged, this, &Box::SlotRangeEditingFinished);
    connect(m_subsetList, index, this, &Box::SlotRangeChanged);
    connect(m_reverseCheck, &QCheckBox::toggled, this, &Box::SlotReverseChanged);
    connect(m_modeGroup, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
            &Box::SlotModeClicked);
    connect(m_customScaleRadio, &QRadioButton::toggled, this, &Box::SlotRadioSizeChanged);
    connect(m_perSheetList, index, this, &Box::SlotSheetChanged);
    connect(m_columnsBox, spin, this, &Box::SlotHSheetChanged);
    connect(m_rowsBox, spin, this, &Box::SlotVSheetChanged);
    connect(m_orderList, index, this, &Box::SlotOrderChanged);
    connect(m_bookletSubsetList, index, this, &Box::SlotSubsetChanged);
    connect(m_bindingList, index, this, &Box::SlotBindingChanged);
    connect(m_duplexCheck, &QCheckBox::toggled, this, &Box::SlotChkSideChanged);
    connect(m_imageCheck, &QCheckBox::toggled, this, &Box::SlotChkImageChanged);
    connect(m_topButton, &QPushButton::clicked, this, &Box::SlotClickedTop);
    connect(m_preButton, &QPushButton::clicked, this, &Box::SlotClickedPre);
    connect(m_nextButton, &QPushButton::clicked, this, &Box::SlotClickedNext);
    connect(m_bottomButton, &QPushButton::clicked, this, &Box::SlotClickedBottom);
    // Moving to another page leaves the sheets as they are, so this asks for a refresh without a
    // rebuild.
    connect(m_pageEditor, &CPageEditor::SignalCurrentPageChanged, this, &Box::SlotRefreshPage);
    connect(m_printButton, &QPushButton::clicked, this, &Box::SlotClickedPrint);
    connect(m_cancelButton, &QPushButton::clicked, this, &Box::reject);
    connect(m_render.get(), &CPrintRender::SignalPageRenderToWidgetFinished, this,
            &Box::SlotPageRenderToWidgetFinished);
    connect(m_render.get(), &CPrintRender::SignalPageRenderToDeviceProgress, this,
            &Box::SlotPageRenderToDeviceProgress);
    connect(m_render.get(), &CPrintRender::SignalPageRenderToDeviceFinished, this,
            &Box::SlotPageRenderToDeviceFinished);
}

// Keeps the two-sided controls in line with the mode. m_bookletShown tells whether they now show
// the booklet's values, so the user's choices are saved once on entry and put back once on
// leaving. With duplex on and long edge chosen, entry stores true and 0; a later change of booklet
// subset finds the flag set and leaves both stored values alone.
void PdfPrintBox::ApplyDuplexRule()
{
    const bool booklet = m_modeGroup->checkedId() == 2;
    // A booklet decides two-sided printing itself: the controls show what the job will ask for,
    // and get the user's own choices back when the booklet is left. (Its landscape sheets are
    // shown by ShowSheetLayout.)
    if (booklet && !m_bookletShown) {
        m_ownDuplex = m_duplexCheck->isChecked();
        m_ownFlip = m_flipList->currentIndex();
    }
    if (booklet || m_bookletShown) {
        // Without this, setChecked would call this method again through SlotChkSideChanged. On
        // entering a booklet m_bookletShown is still false at that moment, so the inner call would
        // save the booklet's value over the user's own. The flip list needs no blocker, as
        // InitConnect attaches no slot to it.
        const QSignalBlocker duplexBlocker(m_duplexCheck);
        PrintSettings shown;
        // On leaving, any mode other than the booklet would do to work out the sides from the
        // saved choices; 0 stands for both Size and Multiple.
        shown.mode = booklet ? 2 : 0;
        shown.bookletSubset = m_bookletSubsetList->currentIndex();
        shown.duplex = m_ownDuplex;
        shown.flipEdge = m_ownFlip;
        const QString sides = SheetSides(shown);
        m_duplexCheck->setChecked(sides != QLatin1String("one-sided"));
        // For a booklet the edge is read from the sides string. On leaving it comes straight from
        // the saved index, because "one-sided" names no edge: a user with duplex off and short
        // edge chosen would otherwise get the long edge back.
        if (booklet)
            m_flipList->setCurrentIndex(sides == QLatin1String("two-sided-short-edge") ? 1 : 0);
        else
            m_flipList->setCurrentIndex(m_ownFlip);
        m_bookletShown = booklet;
    }
    m_orientationList->setEnabled(!booklet);
    m_duplexCheck->setEnabled(!booklet);
    // Read after the check box has its final state, so the flip list is enabled exactly when
    // two-sided printing is the user's own choice.
    m_flipList->setEnabled(!booklet && m_duplexCheck->isChecked());
}

// Shows the sheet as laid out while the user's own values stay in m_ownOrientation, m_ownColumns
// and m_ownRows. If the preset "6", stored as 2 by 3, is laid out turned, the boxes read 3 and 2
// but the stored pair is still 2 and 3.
void PdfPrintBox::ShowSheetLayout()
{
    PrintSettings sheet;
    sheet.mode = m_modeGroup->checkedId();
    sheet.orientation = sheet.mode == 1 ? m_builtGrid.orientation : m_ownOrientation;
    {
        // Keeps SlotOrientationChanged from running, which would store the sheet's orientation as
        // if the user had chosen it.
        const QSignalBlocker blocker(m_orientationList);
        m_orientationList->setCurrentIndex(SheetOrientation(sheet));
    }
    // The boxes show the columns and rows as the sheet prints them: a preset turned with the sheet,
    // a custom grid as typed. A box being typed in already holds its value and is left alone.
    const QSignalBlocker columnsBlocker(m_columnsBox);
    // With Custom selected the boxes are enabled, so an unblocked setValue would run
    // SlotHSheetChanged or SlotVSheetChanged and start another rebuild from inside this update.
    const QSignalBlocker rowsBlocker(m_rowsBox);
    if (m_columnsBox->value() != m_builtGrid.columns)
        m_columnsBox->setValue(m_builtGrid.columns);
    if (m_rowsBox->value() != m_builtGrid.rows)
        m_rowsBox->setValue(m_builtGrid.rows);
}

void PdfPrintBox::SlotOrientationChanged(int index)
{
    // Where a booklet or a preset count decides the way round, the list turns back to the sheets'
    // own at once; the choice stays the user's for the other modes and for a preset's ties.
    m_ownOrientation = index;
    SlotRefreshPage();
}

// For changes to which pages are printed or how they are spread over the sheets. The sheets come
// first, since a refresh before them would still work from the old ones.
void PdfPrintBox::RebuildAndRefresh()
{
    BuildSheets();
    SlotRefreshPage();
}

void PdfPrintBox::SlotCopiesChanged(int copies)
{
    m_collateCheck->setVisible(copies > 1);
}

void PdfPrintBox::SlotRadioRangeChanged(bool checked)
{
    m_rangeEdit->setEnabled(checked);
    m_totalLabel->setEnabled(checked);
    m_tipIcon->setEnabled(checked);
}

void PdfPrintBox::SlotRangeClicked(QAbstractButton*)
{
    RebuildAndRefresh();
}

void PdfPrintBox::SlotSizeClicked(QAbstractButton*)
{
    SlotRefreshPage();
}

// Connected to textChanged, so it runs on each change of the text and not at the end of the edit.
// Typing "7-10" rebuilds the sheets four times, with "7", "7-" and "7-1" on the way.
void PdfPrintBox::SlotRangeEditingFinished()
{
    RebuildAndRefresh();
}

void PdfPrintBox::SlotRangeChanged(int)
{
    RebuildAndRefresh();
}

void PdfPrintBox::SlotReverseChanged(bool)
{
    RebuildAndRefresh();
}

// The group's checked id is already the new one when buttonClicked arrives. The two-sided controls
// are settled before the rebuild, so it finds them in their final state. qMax turns the -1 of a
// group with nothing checked into the first page.
void PdfPrintBox::SlotModeClicked(QAbstractButton*)
{
    m_modeStack->setCurrentIndex(qMax(0, m_modeGroup->checkedId()));
    ApplyDuplexRule();
    RebuildAndRefresh();
}

void PdfPrintBox::SlotRadioSizeChanged(bool checked)
{
    m_scaleBox->setEnabled(checked);
}

void PdfPrintBox::SlotSheetChanged(int index)
{
    // Each pair is columns, then rows, in the order of the list: index 2, the entry "6", gives 2
    // columns by 3 rows.
    static const int kPresets[][2] = {{1, 2}, {2, 2}, {2, 3}, {3, 3}, {4, 4}};
    const bool custom = index == 5;
    m_columnsBox->setEnabled(custom);
    m_rowsBox->setEnabled(custom);
    // Custom leaves the stored pair alone, so going from "9" to Custom starts from 3 by 3. The
    // lower bound covers -1, which a combo box reports when nothing is selected.
    if (!custom && index >= 0 && index < 5) {
        m_ownColumns = kPresets[index][0];
        m_ownRows = kPresets[index][1];
    }
    // The boxes get the grid as laid out (for Custom, the one last named) when the sheets are built.
    RebuildAndRefresh();
}

void PdfPrintBox::SlotHSheetChanged(int columns)
{
    // The box is disabled while a preset is selected; its number then belongs to the layout and
    // must not replace the stored columns.
    if (!m_columnsBox->isEnabled())
        return;
    m_ownColumns = columns;
    RebuildAndRefresh();
}

void PdfPrintBox::SlotVSheetChanged(int rows)
{
    if (!m_rowsBox->isEnabled())
        return;
    m_ownRows = rows;
    RebuildAndRefresh();
}

void PdfPrintBox::SlotOrderChanged(int)
{
    RebuildAndRefresh();
}

// The subset is one of the values SheetSides works from, so the two-sided controls have to be
// worked out again before the sheets are rebuilt.
void PdfPrintBox::SlotSubsetChanged(int)
{
    ApplyDuplexRule();
    RebuildAndRefresh();
}

void PdfPrintBox::SlotBindingChanged(int)
{
    RebuildAndRefresh();
}

// Outside a booklet this comes down to enabling or disabling the flip list. It neither rebuilds
// nor refreshes.
void PdfPrintBox::SlotChkSideChanged(bool)
{
    ApplyDuplexRule();
}

void PdfPrintBox::SlotChkImageChanged(bool checked)
{
    m_resolutionList->setEnabled(checked);
}

// Gathers the controls and the stored choices into one record without changing the dialog. Where a
// control may show a value forced by the layout, the choice is taken from the matching member
// instead.
PrintSettings PdfPrintBox::GetPrintSettings() const
{
    PrintSettings settings;
    settings.printerName = m_printerList->currentText();
    settings.documentName = QFileInfo(m_documentPath).fileName();
    settings.copies = m_copiesBox->value();
    settings.collate = m_collateCheck->isChecked();
    settings.grayscale = m_grayCheck->isChecked();
    settings.mode = m_modeGroup->checkedId();
    settings.autoCenter = m_centerCheck->isChecked();
    settings.autoRotate = m_rotateCheck->isChecked();
    // In booklet mode these two hold what ApplyDuplexRule has put there, so the record carries the
    // booklet's sides and not the user's saved choice.
    settings.duplex = m_duplexCheck->isChecked();
    settings.flipEdge = m_flipList->currentIndex();
    // Copied as last stored and not worked out here, so the sheets have to be up to date with the
    // controls before this is called.
    settings.sheets = m_sheets;
    const QPageSize paper = SelectedPaper();
    // Without a valid paper the size and id keep the defaults of PrintSettings. For A4 they become
    // 595 by 842 points and 9.
    if (paper.isValid()) {
        settings.paperSize = paper.sizePoints();
        settings.paperId = paper.windowsId();
    }
    settings.margins = m_margins;
    // Not read from the list, which ShowSheetLayout may have set to the sheet's orientation.
    settings.orientation = m_ownOrientation;
    settings.sizing = m_sizeGroup->checkedId();
    settings.scalePercent = m_scaleBox->value();
    // In Multiple mode the orientation and the grid come from one GetMultipleGrid call, so they
    // fit each other; the grid's orientation replaces the user's set just above. Other modes carry
    // the stored pair along.
    if (settings.mode == 1) {
        const SheetGrid grid = GetMultipleGrid();
        settings.orientation = grid.orientation;
        settings.columns = grid.columns;
        settings.rows = grid.rows;
    } else {
        settings.columns = m_ownColumns;
        settings.rows = m_ownRows;
    }
    settings.pageBorder = m_borderCheck->isChecked();
    settings.bookletSubset = m_bookletSubsetList->currentIndex();
    settings.printAnnotations = m_annotationCheck->isChecked();
    return settings;
}
