/*
 * Builds three labelled combo boxes whose entries carry the stored value as item data. SetOption
 * selects entries by that data and GetOption returns it under the same keys, so translated texts
 * never reach the settings. Neither writes a file; that is left to the caller.
 */
#include "displayoption.h"

#include "preferencesparts.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
const QString kPageView = QStringLiteral("Page_View");
const QString kPageLayout = QStringLiteral("Page_Layout");
const QString kPageCursor = QStringLiteral("Page_Cursor");

// Makes current the first entry whose data equals value; no match keeps the current entry.
void SelectData(QComboBox* box, const QVariant& value)
{
    for (int i = 0; i < box->count(); ++i) {
        // 100 belongs to both "Actual Size" and "100%". The search runs from the front, so a saved
        // 100% comes back as "Actual Size".
        if (box->itemData(i) == value) {
            box->setCurrentIndex(i);
            return;
        }
    }
}
} // namespace

DisplayOption::DisplayOption(QWidget* parent) : QWidget(parent)
{
    QVBoxLayout* layout = PreferencesParts::PageLayout(this, 8);
    layout->addWidget(PreferencesParts::Heading(tr("Display"), this));
    layout->addSpacing(8);

    const QString labels[] = {tr("Default Page View"), tr("Default Page Layout"), tr("Default Cursor")};
    // Addresses of the members, so the loop can store each new box in its member; the order must
    // match labels.
    QComboBox** boxes[] = {&m_view, &m_layout, &m_cursor};
    for (int i = 0; i < 3; ++i) {
        QWidget* panel = PreferencesParts::Panel(this);
        QHBoxLayout* row = PreferencesParts::PanelRow(panel);
        row->addWidget(PreferencesParts::NormalLabel(labels[i], panel));
        *boxes[i] = PreferencesParts::ComboBox(panel, QSize(204, 28));
        row->addWidget(*boxes[i]);
        layout->addWidget(panel);
    }
    m_layout->view()->setMinimumWidth(204);

    m_view->addItem(tr("Actual Size"), 100.0f);
    // The fit modes use negative values, which no percentage below can equal.
    m_view->addItem(tr("Fit Page"), -1.0f);
    m_view->addItem(tr("Fit Width"), -2.0f);
    m_view->addItem(tr("Fit Height"), -3.0f);
    const float percents[] = {5, 10, 25, 50, 75, 100, 125, 150, 200, 400, 800, 1600, 2400, 3200, 6400};
    // Runs backwards, so the list falls from 6400% to 5%. Six digits of 'g' print 6400 in full
    // rather than with an exponent.
    for (int i = int(std::size(percents)) - 1; i >= 0; --i)
        m_view->addItem(QString::number(double(percents[i]), 'g', 6) + QLatin1Char('%'), percents[i]);

    m_layout->addItem(tr("Single Page View"), 0);
    m_layout->addItem(tr("Single Page Scrolling"), 1);
    m_layout->addItem(tr("Two Page View"), 2);
    m_layout->addItem(tr("Two Page Scrolling"), 3);

    m_cursor->addItem(tr("Select"), 0);
    m_cursor->addItem(tr("Hand"), 1);

    for (QComboBox* box : {m_view, m_layout, m_cursor})
        box->installEventFilter(this);
}

void DisplayOption::SetOption(const QVariantMap& display)
{
    SelectData(m_view, display.value(kPageView));
    SelectData(m_layout, display.value(kPageLayout));
    SelectData(m_cursor, display.value(kPageCursor));
}

QVariantMap DisplayOption::GetOption() const
{
    return {{kPageView, m_view->currentData()},
            {kPageLayout, m_layout->currentData()},
            {kPageCursor, m_cursor->currentData()}};
}

bool DisplayOption::eventFilter(QObject* watched, QEvent* event)
{
    // A QComboBox steps through its entries on wheel events, so scrolling with the pointer over a
    // box would change the setting unnoticed.
    if ((watched == m_view || watched == m_layout || watched == m_cursor) && PreferencesParts::IsWheel(event))
        return true;
    return QWidget::eventFilter(watched, event);
}
