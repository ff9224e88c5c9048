/*
 * Wraps the tab list in a frameless popup window: row calls go straight to the view, and the
 * view's two signals are passed on under the same names.
 */
#include "ctablistwidget.h"

#include "ctablistmodel.h"
#include "ctablistview.h"

#include <QCloseEvent>
#include <QVBoxLayout>

CTabListWidget::CTabListWidget(QWidget* parent) : QWidget(parent)
{
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_StyledBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Keeps the window at the size its content asks for, so the height fixed in SetCurrentRow()
    // also resizes the popup.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_view = new CTabListView(this);
    m_view->setObjectName(QStringLiteral("list_view"));
    m_view->setProperty("platform", QStringLiteral("win"));
    layout->addWidget(m_view);
    QMetaObject::connectSlotsByName(this);
    // Row calls have no effect in the view until it has a model.
    if (!m_view->model())
        m_view->setModel(new CTabListModel(this));
    connect(m_view, &CTabListView::SignalCurrentChanged, this, &CTabListWidget::SignalCurrentChanged);
    connect(m_view, &CTabListView::SignalCloseCurrent, this, &CTabListWidget::SignalCloseCurrent);
}

CTabListWidget::~CTabListWidget() = default;

void CTabListWidget::AddRow(const QString& text)
{
    m_view->AddRow(text);
}

void CTabListWidget::RemoveRow(int row)
{
    m_view->RemoveRow(row);
}

void CTabListWidget::SetRowText(int row, const QString& text)
{
    m_view->SetRowText(row, text);
}

void CTabListWidget::MoveRow(int from, int to)
{
    m_view->MoveRow(from, to);
}

void CTabListWidget::SetCurrentRow(int row)
{
    m_view->SetCurrentRow(row);
}

void CTabListWidget::closeEvent(QCloseEvent* event)
{
    // Ignoring the event stops Qt from closing the widget, so it is hidden by hand and keeps its
    // rows.
    event->ignore();
    hide();
}
