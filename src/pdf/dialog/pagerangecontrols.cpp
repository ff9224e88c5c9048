/*
 * Holds the widgets for choosing pages and turns their state into a property map. Init fills them
 * from such a map and stores the document's page count on the total label. PageCount reads that
 * number back for CheckApply and GetPageSet, so Init has to run before either. Typed text uses
 * 1-based page numbers while the maps hold 0-based indexes, and the shift by one happens here in
 * both directions. GetPageSet does not report a bad range; CheckApply does, through the error tip.
 */
#include "pagerangecontrols.h"

#include "cpdfcore.h"
#include "pagerange.h"
#include "pdfdocument.h"

#include <cerrorwidget.h>

#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>

namespace {

// Dynamic property that keeps the count as a number beside the label's " / 12" style text, so
// PageCount has nothing to parse.
const char kPageCount[] = "page_count";

// The values are the row positions in the subset combo, so they must follow the order in which the
// constructor adds its items.
enum Subset
{
    kOddPages = 0,
    kEvenPages = 1,
    kAllSubset = 2,
};

QString InvalidRangeText()
{
    return QObject::tr("Please enter a valid page number or page range.");
}

} // namespace

PageRangeControls::PageRangeControls(QWidget* dialog)
    : m_dialog(dialog), m_group(new QButtonGroup(dialog)),
      m_allRadio(new QRadioButton(QObject::tr("All Pages"), dialog)),
      m_customRadio(new QRadioButton(QObject::tr("Custom"), dialog)), m_rangeEdit(new QLineEdit(dialog)),
      m_totalLabel(new QLabel(dialog)), m_tipIcon(new QLabel(dialog)), m_rangeRow(new QHBoxLayout),
      m_subsetCombo(new QComboBox(dialog))
{
    m_allRadio->setObjectName(QStringLiteral("radio_button"));
    m_customRadio->setObjectName(QStringLiteral("radio_button"));
    m_group->setExclusive(true);
    // OnPageClicked tells the two choices apart by these ids.
    m_group->addButton(m_allRadio, 0);
    m_group->addButton(m_customRadio, 1);
    m_allRadio->setChecked(true);

    m_rangeEdit->setObjectName(QStringLiteral("line_edit"));
    m_rangeEdit->setFixedSize(75, 24);
    // The validator limits the characters only: "--" or "," passes it, so the form and the bounds
    // are checked later by ParseCustomRange.
    m_rangeEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^[0-9,-]*$")), m_rangeEdit));
    // The row starts disabled to match the checked All Pages button, and OnPageClicked switches it
    // afterwards.
    m_rangeEdit->setEnabled(false);
    m_totalLabel->setObjectName(QStringLiteral("label_normal"));
    m_totalLabel->setEnabled(false);
    m_tipIcon->setObjectName(QStringLiteral("icon_tip"));
    m_tipIcon->setFixedSize(16, 16);
    m_tipIcon->setToolTip(QObject::tr("Enter the page number or page range, for example, 1,3,5,7-10"));
    m_tipIcon->setEnabled(false);

    m_rangeRow->setContentsMargins(20, 0, 0, 0);
    m_rangeRow->setSpacing(4);
    m_rangeRow->addWidget(m_rangeEdit);
    m_rangeRow->addWidget(m_totalLabel);
    m_rangeRow->addWidget(m_tipIcon);
    m_rangeRow->addStretch();

    m_subsetCombo->setObjectName(QStringLiteral("combo_box"));
    m_subsetCombo->setFixedHeight(24);
    m_subsetCombo->setItemDelegate(new QStyledItemDelegate(m_subsetCombo));
    m_subsetCombo->addItems({QObject::tr("Odd Pages"), QObject::tr("Even Pages"), QObject::tr("All Pages")});
    m_subsetCombo->setCurrentIndex(kAllSubset);
}

int PageRangeControls::Init(CPdfCore* core, const QVariantMap& pageSet)
{
    int first = 0;
    const QVariantList indexes = pageSet.value(QStringLiteral("page_index_list")).toList();
    // A set without pages is taken as every page.
    if (pageSet.value(QStringLiteral("all")).toBool() || indexes.isEmpty()) {
        m_allRadio->setChecked(true);
        // Checking a radio button from code does not emit buttonClicked, so the range row is
        // enabled or disabled by a direct call.
        OnPageClicked(m_allRadio);
        m_rangeEdit->setText(QStringLiteral("1"));
    } else {
        m_customRadio->setChecked(true);
        OnPageClicked(m_customRadio);
        QList<int> pages;
        for (const QVariant& index : indexes)
            pages << index.toInt() + 1;
        // Indexes 0, 2 and 3 are handed over as pages 1, 3 and 4.
        m_rangeEdit->setText(PageListToRangeText(pages));
        first = indexes.first().toInt();
    }
    PdfDocument* document = core ? core->GetDocument() : nullptr;
    const int count = document ? document->GetPageCount() : 0;
    m_totalLabel->setText(QStringLiteral(" / %1").arg(count));
    m_totalLabel->setProperty(kPageCount, count);
    return first;
}

int PageRangeControls::PageCount() const
{
    return m_totalLabel->property(kPageCount).toInt();
}

void PageRangeControls::OnPageClicked(QAbstractButton* button)
{
    // A button outside the group has the id -1 and changes nothing.
    const int id = m_group->id(button);
    if (id != 0 && id != 1)
        return;
    const bool custom = id == 1;
    m_rangeEdit->setEnabled(custom);
    m_totalLabel->setEnabled(custom);
    m_tipIcon->setEnabled(custom);
}

// The form of the text is tested first, and only text that passes is parsed against the bounds 1
// to pageCount.
bool PageRangeControls::ParseCustomRange(QList<int>& pages, int pageCount) const
{
    const QString text = m_rangeEdit->text().trimmed();
    return IsPageRangeText(text) && ParsePageRange(text, pages, 1, pageCount);
}

QVariantMap PageRangeControls::GetPageSet() const
{
    QVariantMap set;
    if (m_allRadio->isChecked()) {
        set.insert(QStringLiteral("all"), true);
    } else {
        const int count = PageCount();
        QList<int> pages;
        ParseCustomRange(pages, count);
        // As many parsed pages as the document has are written as "all" instead of a list.
        if (pages.size() == count) {
            set.insert(QStringLiteral("all"), true);
        } else {
            QVariantList indexes;
            for (int page : pages)
                indexes << page - 1;
            set.insert(QStringLiteral("page_index_list"), indexes);
        }
    }
    const int subset = m_subsetCombo->currentIndex();
    if (subset == kOddPages || subset == kEvenPages) {
        // Replaces an "all" set above but leaves a page list in place, so range and subset
        // combine: pages 1 to 4 with Odd Pages give the indexes 0 to 3, all false, odd true and
        // even false.
        set.insert(QStringLiteral("all"), false);
        set.insert(QStringLiteral("odd"), subset == kOddPages);
        set.insert(QStringLiteral("even"), subset == kEvenPages);
    }
    return set;
}

bool PageRangeControls::CheckApply()
{
    const int count = PageCount();
    QList<int> pages;
    // A document of one page has no even page, so that subset is refused. With All Pages checked
    // the typed text is not looked at.
    const bool valid = !(m_subsetCombo->currentIndex() == kEvenPages && count == 1) &&
                       (m_allRadio->isChecked() || ParseCustomRange(pages, count));
    if (!valid)
        ShowError(InvalidRangeText(), true);
    return valid;
}

void PageRangeControls::ShowError(const QString& text, bool autoHide)
{
    // The tip is created at the first call and reused by later ones; the dialog is its parent.
    if (!m_errorTip) {
        m_errorTip = new CErrorWidget(m_dialog);
        m_errorTip->SetWidgetFixedWidth(296);
        m_errorTip->SetErrLabelWrap(true);
    }
    if (text.isEmpty()) {
        m_errorTip->hide();
        return;
    }
    m_errorTip->SetErrText(text);
    m_errorTip->ShowAnimation(autoHide);
    m_errorTip->move(20, 56);
}
