/*
 * Builds and drives a fixed-size progress panel centred in its parent: a title bar above a
 * two-page stack, one page for progress and one for the error. Start names the file and brings the
 * progress page forward, SetProgress refreshes bar, percentage and count, and ShowError switches
 * to the error page. The index of the stack is the only state kept between calls, and it decides
 * what the title bar's close button means. The widget neither hides itself nor stops a job; it
 * emits a signal and leaves both to whoever is connected.
 */
#include "printprogresswidget.h"

#include <celidedlabel.h>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QVariant>

namespace {

QLabel* NormalLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("label_normal"));
    return label;
}

// Builds a row whose leading stretch pushes its one button to the right edge. The button comes
// back through made, which must not be null, so that the caller can connect its own signal.
QHBoxLayout* ButtonRow(const char* objectName, const QString& text, QWidget* parent, QPushButton** made)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch();
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(objectName));
    button->setFixedHeight(28);
    button->setMinimumWidth(90);
    // Makes the layout place the button by its whole widget rectangle, so style-specific margins
    // cannot shift the fixed 28-pixel height.
    button->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    row->addWidget(button);
    *made = button;
    return row;
}

} // namespace

PrintProgressWidget::PrintProgressWidget(QWidget* parent) : QWidget(parent)
{
    // A QWidget subclass does not paint a style sheet background by itself; this attribute makes
    // it do so.
    setAttribute(Qt::WA_StyledBackground);
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->addStretch();
    auto* title = new QWidget(this);
    title->setObjectName(QStringLiteral("widget_title"));
    title->setFixedSize(400, 32);
    auto* titleLayout = new QHBoxLayout(title);
    titleLayout->setSpacing(4);
    titleLayout->setContentsMargins(10, 0, 10, 0);
    titleLayout->addWidget(NormalLabel(QObject::tr("Now printing:"), title));
    titleLayout->addStretch();
    auto* close = new QPushButton(title);
    close->setObjectName(QStringLiteral("close_button"));
    close->setFixedSize(28, 28);
    close->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    titleLayout->addWidget(close);
    outer->addWidget(title, 0, Qt::AlignHCenter);
    m_stack = new QStackedWidget(this);
    m_stack->setFixedSize(400, 158);
    // The order of insertion matters: progress becomes index 0 and error index 1, the numbers used
    // by Start, ShowError and SlotClickedClose.
    m_stack->addWidget(BuildProgressPage());
    m_stack->addWidget(BuildErrorPage());
    outer->addWidget(m_stack, 0, Qt::AlignHCenter);
    outer->addStretch();
    connect(close, &QPushButton::clicked, this, &PrintProgressWidget::SlotClickedClose);
}

QWidget* PrintProgressWidget::BuildProgressPage()
{
    auto* page = new QWidget(m_stack);
    page->setObjectName(QStringLiteral("widget_back"));
    page->setFixedSize(400, 158);
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(24, 24, 24, 24);
    grid->setVerticalSpacing(6);
    grid->setHorizontalSpacing(4);
    m_fileLabel = new CElidedLabel(page);
    m_fileLabel->setObjectName(QStringLiteral("label_normal"));
    m_fileLabel->setFixedWidth(294);
    m_percentLabel = NormalLabel(QString(), page);
    grid->addWidget(m_fileLabel, 0, 0);
    grid->addWidget(m_percentLabel, 0, 1);
    m_bar = new QProgressBar(page);
    m_bar->setOrientation(Qt::Horizontal);
    m_bar->setFixedHeight(6);
    m_bar->setTextVisible(false);
    m_bar->setRange(0, 100);
    grid->addWidget(m_bar, 1, 0, 1, 2);
    m_countLabel = NormalLabel(QString(), page);
    grid->addWidget(m_countLabel, 2, 0, 1, 2);
    QPushButton* cancel = nullptr;
    grid->addLayout(ButtonRow("button_cancel", QStringLiteral("Cancel"), page, &cancel), 3, 0, 1, 2);
    // Forwards the click as a signal only; the page stays as it is until the owner reacts.
    connect(cancel, &QPushButton::clicked, this, &PrintProgressWidget::SignalCancelPrint);
    return page;
}

QWidget* PrintProgressWidget::BuildErrorPage()
{
    auto* page = new QWidget(m_stack);
    page->setObjectName(QStringLiteral("widget_back"));
    page->setFixedSize(400, 158);
    auto* layout = new QVBoxLayout(page);
    layout->setSpacing(8);
    layout->setContentsMargins(24, 24, 24, 24);
    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    auto* icon = new QLabel(page);
    icon->setObjectName(QStringLiteral("box_icon"));
    icon->setFixedSize(36, 36);
    icon->setProperty("icon", QStringLiteral("error"));
    row->addWidget(icon, 0, Qt::AlignVCenter);
    auto* message = NormalLabel(QObject::tr("Printing Error"), page);
    message->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    message->setWordWrap(true);
    row->addWidget(message, 1, Qt::AlignVCenter);
    layout->addLayout(row);
    layout->addSpacing(36);
    QPushButton* ok = nullptr;
    layout->addLayout(ButtonRow("button_ok", QStringLiteral("OK"), page, &ok));
    connect(ok, &QPushButton::clicked, this, &PrintProgressWidget::SignalCloseWidget);
    return page;
}

void PrintProgressWidget::Start(const QString& fileName, int nCount)
{
    // With nothing to print, the previous file name, figures and visible page all stay untouched.
    if (nCount <= 0)
        return;
    m_fileLabel->setText(fileName);
    // Needed when the widget is reused, because an earlier ShowError leaves the stack on index 1.
    m_stack->setCurrentIndex(0);
    SetProgress(0, nCount);
}

void PrintProgressWidget::SetProgress(int nValue, int nCount)
{
    if (nCount <= 0)
        return;
    // Integer division rounds down: 3 of 7 gives 300 / 7 = 42. The bound keeps the bar within 0 to
    // 100, while the count label shows nValue unbounded.
    const int percent = qBound(0, nValue * 100 / nCount, 100);
    m_bar->setValue(percent);
    m_countLabel->setText(QStringLiteral("%1 / %2").arg(nValue).arg(nCount));
    m_percentLabel->setText(QStringLiteral("%1%").arg(percent));
}

void PrintProgressWidget::ShowError()
{
    m_stack->setCurrentIndex(1);
}

void PrintProgressWidget::SlotClickedClose()
{
    // After an error there is no job left to cancel, so closing equals OK; on the progress page it
    // equals Cancel.
    if (m_stack->currentIndex() == 1)
        emit SignalCloseWidget();
    else
        emit SignalCancelPrint();
}
