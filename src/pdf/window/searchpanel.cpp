/*
 * Runs a find bar between the text field and the search module of the bound document. Entered text
 * passes through SlotFinishedInput to StartSearch, which shows the animation and starts the
 * module; queued reports then fill the counter and stop the animation. Whether a request steps or
 * searches anew is decided by comparing the field with the text the module last searched.
 * m_searchEdit doubles as the mark that the content exists, so code that can run earlier tests it
 * or calls BuildContent first. SetPdfCore has to come before any search.
 */
#include "searchpanel.h"

#include "cpdfcore.h"
#include "displaymodule.h"
#include "searchmodule.h"

#include <cgiflabel.h>
#include <cwidgetutils.h>

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QPushButton* MakeButton(const char* name, int width, int height, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(width, height);
    // Layouts then place the button by its whole rectangle instead of the style's layout
    // rectangle, so the fixed size and the spacing are not shifted by a style's own margins.
    button->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    return button;
}

// index counts from 0 and the display from 1: index 0 of 12 hits reads "1/12".
QString Counter(int count, int index)
{
    return QStringLiteral("%1/%2").arg(index + 1).arg(count);
}

} // namespace

SearchPanel::SearchPanel(QWidget* parent) : CShadowWidget(parent) {}

// show() and hide() both end in this virtual call, so the content is built whichever way the bar
// is shown.
void SearchPanel::setVisible(bool visible)
{
    // Made while the bar is still hidden, so they show with it.
    if (visible)
        BuildContent();
    CShadowWidget::setVisible(visible);
}

void SearchPanel::BuildContent()
{
    if (m_searchEdit)
        return;
    m_closeButton = MakeButton("panel_close", 24, 24, this);
    m_titleLabel = new QLabel(this);
    m_searchEdit = new QLineEdit(this);
    m_preButton = MakeButton("button_pre", 24, 28, this);
    m_nextButton = MakeButton("button_next", 24, 28, this);
    // Children of the field rather than of the bar, so they are drawn over it.
    m_resultLabel = new QLabel(m_searchEdit);
    m_busyLabel = new CGifLabel(m_searchEdit);
    m_titleLabel->setObjectName(QStringLiteral("label_normal"));
    m_titleLabel->setFixedWidth(200);
    m_searchEdit->setObjectName(QStringLiteral("line_search"));
    m_searchEdit->setFixedSize(200, 28);
    m_searchEdit->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_resultLabel->setObjectName(QStringLiteral("label_gray"));
    m_resultLabel->setFixedHeight(20);
    m_resultLabel->setAlignment(Qt::AlignCenter);
    m_resultLabel->hide();
    m_busyLabel->setFixedSize(16, 16);
    m_busyLabel->hide();

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(10, 10, 10, 10);
    outer->setSpacing(0);
    // Ties the bar's size to the layout's size hint; resizing it from outside has no lasting
    // effect.
    outer->setSizeConstraint(QLayout::SetFixedSize);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(12);
    grid->setContentsMargins(6, 6, 6, 11);
    grid->addWidget(m_titleLabel, 0, 0);
    grid->addWidget(m_closeButton, 0, 2);
    grid->addWidget(m_searchEdit, 1, 0);
    grid->addWidget(m_nextButton, 1, 1);
    grid->addWidget(m_preButton, 1, 2);
    outer->addLayout(grid);

    // The busy animation and the counter sit inside the field at its right end.
    auto* inField = new QHBoxLayout(m_searchEdit);
    inField->setContentsMargins(4, 0, 4, 0);
    inField->setSpacing(4);
    inField->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    inField->addWidget(m_busyLabel);
    inField->addWidget(m_resultLabel);

    connect(m_closeButton, &QPushButton::clicked, this, &SearchPanel::SlotClickedClose);
    connect(m_preButton, &QPushButton::clicked, this, &SearchPanel::SlotClickedPre);
    connect(m_nextButton, &QPushButton::clicked, this, &SearchPanel::SlotClickedNext);
    connect(m_searchEdit, &QLineEdit::returnPressed, this, &SearchPanel::SlotFinishedInput);
    connect(m_searchEdit, &QLineEdit::textChanged, this, &SearchPanel::SlotInputchanged);
    m_searchEdit->installEventFilter(this);
    // Where they stood in the focus chain when they were made with the bar.
    CWidgetUtils::PlaceInFocusChain(this, {m_closeButton, m_searchEdit, m_preButton, m_nextButton});
    // Has to follow the creation of the field, since UpdateText returns at once without it.
    UpdateText();
}

bool SearchPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_searchEdit || event->type() != QEvent::KeyPress)
        return CShadowWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (enter && (key->modifiers() & Qt::ShiftModifier)) {
        // The field would report Shift+Return as a plain Return, which steps forward.
        StepSearch(false);
        return true;
    }
    // Escape together with a modifier is left to the normal handling.
    if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
        SlotClickedClose();
        return true;
    }
    return CShadowWidget::eventFilter(watched, event);
}

// Expects a core that is not null, and one call per bar: connections are added here and none are
// removed.
void SearchPanel::SetPdfCore(CPdfCore* core)
{
    m_core = core;
    SearchModule* search = core->GetSearchModule();
    // The module reports from its worker's side; the counter and the animation are GUI-thread only.
    connect(search, &SearchModule::SignalSearchFinished, this, &SearchPanel::SlotSearchFinished,
            Qt::QueuedConnection);
    connect(search, &SearchModule::SignalSearchIndexChanged, this, &SearchPanel::SlotSearchIndexChanged,
            Qt::QueuedConnection);
}

void SearchPanel::ShowPanel(const QString& text)
{
    // Showing the bar makes its content.
    show();
    raise();
    m_searchEdit->setFocus();
    if (text.isEmpty())
        return;
    m_searchEdit->setText(text);
    // A text the module has already searched is not searched again; this then steps to its next
    // hit.
    SlotFinishedInput();
}

void SearchPanel::SetBusy(bool busy)
{
    BuildContent();
    // The path is read on each call because the gifPath property can be set after the label was
    // made.
    m_busyLabel->SetGif(m_gifPath, 12);
    if (busy)
        m_busyLabel->start();
    else
        m_busyLabel->stop();
    m_busyLabel->setVisible(busy);
}

void SearchPanel::UpdateText()
{
    // The texts are set when the content is made.
    if (!m_searchEdit)
        return;
    m_titleLabel->setText(QObject::tr("Search"));
    m_searchEdit->setPlaceholderText(QObject::tr("Find what..."));
    m_preButton->setToolTip(QObject::tr("Previous"));
    m_nextButton->setToolTip(QObject::tr("Next"));
}

QString SearchPanel::SearchText() const
{
    return m_searchEdit ? m_searchEdit->text().trimmed() : QString();
}

// Needs m_core, which the callers test. Busy is set first; the finished report is queued, so it
// comes in after this call even if the search ends at once.
void SearchPanel::StartSearch(const QString& text)
{
    SetBusy(true);
    m_core->GetSearchModule()->StartSearch(text);
}

// Needs m_core, which both callers test. The repaint comes last, so that the view is drawn after
// the results were dropped.
void SearchPanel::ClearSearch()
{
    m_core->GetSearchModule()->StopSearch();
    m_core->GetSearchModule()->ClearResults();
    m_core->GetDisplayModule()->Repaint();
}

void SearchPanel::SlotFinishedInput()
{
    if (!m_core)
        return;
    const QString text = SearchText();
    if (text.isEmpty()) {
        // Called directly to show "0/0", disable both step buttons and stop the animation.
        SlotSearchFinished(0, 0);
        ClearSearch();
    } else if (text == m_core->GetSearchModule()->GetSearchText()) {
        // Shows the button pressed and, 100 ms later, clicks it, which leads to SlotClickedNext.
        // With no hits the button is disabled and the call does nothing.
        m_nextButton->animateClick(100);
    } else {
        StartSearch(text);
    }
}

void SearchPanel::StepSearch(bool forward)
{
    if (!m_core)
        return;
    // After an edit the direction is dropped: Shift+Return on a changed text starts the new search
    // instead of stepping back through the old hits.
    if (SearchText() != m_core->GetSearchModule()->GetSearchText())
        SlotFinishedInput();
    else if (forward)
        m_core->GetSearchModule()->GotoNextResult();
    else
        m_core->GetSearchModule()->GotoPrevResult();
}

void SearchPanel::SlotClickedNext()
{
    const QString text = SearchText();
    if (!m_core || text.isEmpty())
        return;
    if (text == m_core->GetSearchModule()->GetSearchText())
        m_core->GetSearchModule()->GotoNextResult();
    else
        StartSearch(text);
}

// Steps through the hits the module holds and, unlike SlotClickedNext, starts no search.
void SearchPanel::SlotClickedPre()
{
    if (m_core)
        m_core->GetSearchModule()->GotoPrevResult();
}

void SearchPanel::SlotInputchanged(const QString& text)
{
    // Not cancelled by later typing: when it fires, the field is read again and searched as it is then.
    if (text.trimmed().isEmpty())
        QTimer::singleShot(1000, this, &SearchPanel::SlotFinishedInput);
}

void SearchPanel::SlotSearchFinished(int nSearchCount, int nCurrentIndex)
{
    // A search can report to a bar that was never shown, so the labels may not exist yet.
    BuildContent();
    const bool found = nSearchCount > 0;
    // Without hits the index is not used: Counter(0, 0) would read "1/0".
    m_resultLabel->setText(found ? Counter(nSearchCount, nCurrentIndex) : QStringLiteral("0/0"));
    m_preButton->setEnabled(found);
    m_nextButton->setEnabled(found);
    m_resultLabel->show();
    SetBusy(false);
}

void SearchPanel::SlotSearchIndexChanged(int nSearchCount, int nCurrentIndex)
{
    BuildContent();
    // A count of 0 leaves the counter as SlotSearchFinished wrote it.
    if (nSearchCount > 0)
        m_resultLabel->setText(Counter(nSearchCount, nCurrentIndex));
}

void SearchPanel::SlotClickedClose()
{
    if (m_searchEdit) {
        // Clearing would otherwise emit textChanged, and SlotInputchanged would start its
        // one-second timer for a bar that is already closed.
        const QSignalBlocker blocker(m_searchEdit);
        m_searchEdit->clear();
        m_resultLabel->clear();
        m_resultLabel->hide();
    }
    hide();
    if (m_core)
        ClearSearch();
    // Sent last, when the bar is hidden and the search is cleared, so a receiver finds both done.
    emit SignalPanelClosed();
}

void SearchPanel::changeEvent(QEvent* event)
{
    // If the content is not made yet this changes nothing; the texts are then translated when
    // BuildContent sets them.
    if (event->type() == QEvent::LanguageChange)
        UpdateText();
    CShadowWidget::changeEvent(event);
}
