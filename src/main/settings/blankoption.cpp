/*
 * Shows and edits the options for new blank documents, which come in and go out as one
 * QVariantMap. SetOption() fills the widgets from the map and GetOption() builds a new map from
 * them, with Page_Fixed_Size holding either a row of the size list or -1 for a custom size. The
 * two radio buttons decide whether the list or the width and height fields are enabled. While the
 * lock button is checked, an edit of one side recomputes the other from m_ratio, which is taken
 * when the lock is clicked or a size is loaded.
 */
#include "blankoption.h"

#include "csettingmanager.h"
#include "preferencesparts.h"

#include <cclearedit.h>
#include <customintvalidator.h>

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QSize>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {

const QString kFileName = QStringLiteral("File_Name");
const QString kPageCount = QStringLiteral("Page_Count");
const QString kFixedSize = QStringLiteral("Page_Fixed_Size");
const QString kCustomSize = QStringLiteral("Page_Custom_Size");
const QString kOrientation = QStringLiteral("Page_Orientation");
// The list row that SetOption() selects when the stored size is a custom one.
const int kA4 = 4;

// Lasts for the run: a page opens with the lock as the last Apply left it.
bool s_ratioLocked = false;

// Makes a field with a validator for 1 to top. A size with width 0 fixes only the height and
// leaves the width to the layout.
QLineEdit* NumberField(QWidget* parent, int top, const QSize& size)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(QStringLiteral("line_edit"));
    field->setValidator(new CustomIntValidator(1, top, field));
    if (size.width() > 0)
        field->setFixedSize(size);
    else
        field->setFixedHeight(size.height());
    return field;
}

QLabel* GrayLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("label_gray"));
    return label;
}

// The left margin sets the row in from the radio button above it. The layout has no parent until
// the caller passes it to addLayout().
QHBoxLayout* IndentedRow(int spacing)
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(20, 0, 0, 0);
    row->setSpacing(spacing);
    return row;
}

} // namespace

BlankOption::BlankOption(QWidget* parent) : QWidget(parent)
{
    BuildPage();
    connect(m_keep, &QPushButton::clicked, this, &BlankOption::SlotKeepClicked);
    connect(m_width, &QLineEdit::textChanged, this, &BlankOption::SlotSizeChanged);
    connect(m_height, &QLineEdit::textChanged, this, &BlankOption::SlotSizeChanged);
    m_sizeList->installEventFilter(this);
    m_keep->setChecked(s_ratioLocked);
    // setChecked() does not emit clicked(), so the slot is called by hand to set the tooltip. The
    // fields are still empty here, so m_ratio stays 1.0 until SetOption() loads a size.
    SlotKeepClicked();
}

void BlankOption::BuildPage()
{
    QVBoxLayout* layout = PreferencesParts::PageLayout(this, 16);
    layout->addWidget(PreferencesParts::Heading(tr("Blank PDF"), this));
    QWidget* panel = PreferencesParts::Panel(this);
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(12, 12, 12, 12);
    grid->setHorizontalSpacing(24);
    grid->setVerticalSpacing(8);
    layout->addWidget(panel);

    grid->addWidget(GrayLabel(tr("File Name"), panel), 0, 0);
    grid->addWidget(GrayLabel(tr("Pages"), panel), 0, 1);
    m_fileName = new CClearEdit(panel);
    m_fileName->setObjectName(QStringLiteral("line_edit"));
    m_fileName->setFixedSize(216, 24);
    m_fileName->setMaxLength(kMaxNameLength);
    m_fileName->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^\\\\/:*?\"<>|]+")), m_fileName));
    grid->addWidget(m_fileName, 1, 0);
    m_pageCount = NumberField(panel, CSettingManager::kMaxBlankPages, QSize(0, 24));
    grid->addWidget(m_pageCount, 1, 1);
    grid->addItem(new QSpacerItem(20, 16), 2, 0, 1, 2);

    grid->addWidget(GrayLabel(tr("Page Size"), panel), 3, 0, 1, 2);
    m_fixedSize = new QRadioButton(tr("Fixed Size"), panel);
    m_custom = new QRadioButton(tr("Custom"), panel);
    for (QRadioButton* radio : {m_fixedSize, m_custom})
        radio->setObjectName(QStringLiteral("radio_button"));
    m_fixedSize->setChecked(true);
    grid->addWidget(m_fixedSize, 4, 0);
    grid->addWidget(m_custom, 4, 1);

    QHBoxLayout* listRow = IndentedRow(0);
    m_sizeList = new QComboBox(panel);
    m_sizeList->setObjectName(QStringLiteral("combo_box"));
    m_sizeList->setFixedHeight(24);
    m_sizeList->setItemDelegate(new QStyledItemDelegate(m_sizeList));
    // Rows follow the order of BlankPageSizes(), and the row number is what gets stored as
    // Page_Fixed_Size. Reordering that table would change the meaning of saved options.
    for (const CSettingManager::PageSize& size : CSettingManager::BlankPageSizes())
        m_sizeList->addItem(
            QStringLiteral("%1 (%2 x %3 mm)").arg(QLatin1String(size.name)).arg(size.width).arg(size.height));
    listRow->addWidget(m_sizeList);
    grid->addLayout(listRow, 5, 0);

    QHBoxLayout* customRow = IndentedRow(4);
    customRow->setAlignment(Qt::AlignVCenter);
    m_width = NumberField(panel, CSettingManager::kMaxBlankSide, QSize(68, 24));
    m_keep = new QPushButton(panel);
    m_keep->setObjectName(QStringLiteral("button_keep"));
    m_keep->setFixedSize(24, 24);
    m_keep->setCheckable(true);
    // Without focus of its own, the lock can be clicked while the caret stays in the width or
    // height field.
    m_keep->setFocusPolicy(Qt::NoFocus);
    m_height = NumberField(panel, CSettingManager::kMaxBlankSide, QSize(68, 24));
    m_unit = new QLabel(QStringLiteral("mm"), panel);
    m_unit->setObjectName(QStringLiteral("label_normal"));
    m_unit->setFixedHeight(20);
    m_unit->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    for (QWidget* widget : std::initializer_list<QWidget*>{m_width, m_keep, m_height, m_unit})
        customRow->addWidget(widget);
    grid->addLayout(customRow, 5, 1);
    grid->addItem(new QSpacerItem(20, 16), 6, 0, 1, 2);

    // SlotSizeClicked() relies on these ids: 0 is the fixed size, 1 the custom one. The group
    // signals clicks by the user but not setChecked(), so code that checks a radio button must
    // also call SetCustomEnabled().
    m_sizeGroup.setExclusive(true);
    m_sizeGroup.addButton(m_fixedSize, 0);
    m_sizeGroup.addButton(m_custom, 1);
    connect(&m_sizeGroup, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
            &BlankOption::SlotSizeClicked);

    grid->addWidget(GrayLabel(tr("Orientation"), panel), 7, 0, 1, 2);
    auto* back = new QWidget(panel);
    back->setObjectName(QStringLiteral("widget_back"));
    back->setAttribute(Qt::WA_StyledBackground);
    auto* backRow = new QHBoxLayout(back);
    backRow->setSpacing(4);
    backRow->setContentsMargins(4, 4, 4, 4);
    m_portrait = new QPushButton(tr("Portrait"), back);
    m_portrait->setObjectName(QStringLiteral("button_portrait"));
    m_landscape = new QPushButton(tr("Landscape"), back);
    m_landscape->setObjectName(QStringLiteral("button_landscape"));
    for (QPushButton* button : {m_portrait, m_landscape}) {
        button->setFixedHeight(28);
        button->setCheckable(true);
        backRow->addWidget(button);
    }
    m_portrait->setChecked(true);
    // The exclusive group makes the two push buttons act as a pair: checking one releases the
    // other, so GetOption() needs to look only at m_portrait.
    m_orientationGroup.setExclusive(true);
    m_orientationGroup.addButton(m_portrait, 0);
    m_orientationGroup.addButton(m_landscape, 1);
    grid->addWidget(back, 8, 0, 1, 2);
    // Matches the fixed-size button checked above, which sent no click to do this.
    SetCustomEnabled(false);
}

// Switches between the size list and the custom fields by enabling one side and disabling the
// other. It leaves the radio buttons alone, so callers keep those in step.
void BlankOption::SetCustomEnabled(bool custom)
{
    m_sizeList->setEnabled(!custom);
    for (QWidget* widget : std::initializer_list<QWidget*>{m_width, m_height, m_unit, m_keep})
        widget->setEnabled(custom);
}

void BlankOption::SetOption(const QVariantMap& blank)
{
    m_fileName->setText(blank.value(kFileName).toString());
    m_pageCount->setText(QString::number(blank.value(kPageCount).toInt()));
    // A map without this key reads as 0 and selects the first row of the list.
    const int index = blank.value(kFixedSize).toInt();
    // For a fixed size these values fill the disabled custom fields, so a switch to Custom starts
    // from 210 x 297.
    QSize size(210, 297);
    // Any index outside the list means a custom size; GetOption() writes -1 for it.
    if (index < 0 || index >= m_sizeList->count()) {
        size = blank.value(kCustomSize).toSize();
        m_custom->setChecked(true);
        m_sizeList->setCurrentIndex(kA4);
        SetCustomEnabled(true);
    } else {
        m_fixedSize->setChecked(true);
        m_sizeList->setCurrentIndex(index);
        SetCustomEnabled(false);
    }
    {
        // Loading is not editing: the lock must not rewrite the stored size.
        const QSignalBlocker blockWidth(m_width);
        const QSignalBlocker blockHeight(m_height);
        m_width->setText(QString::number(size.width()));
        m_height->setText(QString::number(size.height()));
    }
    // A lock that is already on keeps the proportions of the size it opens with.
    if (m_keep->isChecked() && size.width() > 0 && size.height() > 0)
        m_ratio = double(size.width()) / size.height();
    (blank.value(kOrientation).toInt() != 0 ? m_landscape : m_portrait)->setChecked(true);
}

QVariantMap BlankOption::GetOption() const
{
    QVariantMap blank;
    // A name of nothing but spaces is trimmed to empty and becomes "Untitled" too.
    const QString name = m_fileName->text().trimmed();
    blank.insert(kFileName, name.isEmpty() ? QStringLiteral("Untitled") : name);
    blank.insert(kPageCount, m_pageCount->text().toInt());
    if (m_fixedSize->isChecked()) {
        blank.insert(kFixedSize, m_sizeList->currentIndex());
    } else {
        // Page_Custom_Size goes into the map only in this branch; for a fixed size the key is
        // absent.
        blank.insert(kFixedSize, -1);
        blank.insert(kCustomSize, QSize(m_width->text().toInt(), m_height->text().toInt()));
    }
    blank.insert(kOrientation, m_portrait->isChecked() ? 0 : 1);
    s_ratioLocked = m_keep->isChecked();
    return blank;
}

void BlankOption::SlotSizeClicked(QAbstractButton* button)
{
    const int id = m_sizeGroup.id(button);
    // id() returns -1 for a button outside the group, which changes nothing here.
    if (id == 0 || id == 1)
        SetCustomEnabled(id == 1);
}

void BlankOption::SlotKeepClicked()
{
    QString tip = tr("Lock aspect ratio");
    if (m_keep->isChecked()) {
        const double width = m_width->text().toDouble();
        const double height = m_height->text().toDouble();
        // An empty or zero side leaves the earlier ratio in place. This keeps m_ratio above zero,
        // as SlotSizeChanged() divides by it.
        if (width > 0 && height > 0)
            m_ratio = width / height;
        tip = tr("Unlock aspect ratio");
    }
    m_keep->setToolTip(tip);
}

// With the lock on, works out the other side and drops the fraction. Locked at 210 x 297 the ratio
// is about 0.707: typing a width of 100 gives 141.4, shown as 141.
void BlankOption::SlotSizeChanged(const QString& text)
{
    Q_UNUSED(text)
    if (!m_keep->isChecked())
        return;
    // Without the blockers, setting the other field would run this slot again and overwrite what
    // was typed: the 141 from a width of 100 would turn that width into 99.
    const QSignalBlocker blockWidth(m_width);
    const QSignalBlocker blockHeight(m_height);
    // sender() is set only while a signal is being delivered; a direct call would take the else
    // branch and rewrite the width.
    if (sender() == m_width)
        m_height->setText(QString::number(int(m_width->text().toDouble() / m_ratio)));
    else
        m_width->setText(QString::number(int(m_height->text().toDouble() * m_ratio)));
}

bool BlankOption::eventFilter(QObject* watched, QEvent* event)
{
    // A combo box steps through its rows when the wheel turns over it. Ending the event here keeps
    // the chosen size from changing by accident.
    if (watched == m_sizeList && PreferencesParts::IsWheel(event))
        return true;
    return QWidget::eventFilter(watched, event);
}
