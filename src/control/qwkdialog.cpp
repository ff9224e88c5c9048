#include "qwkdialog.h"

#include "cwindowcompositing.h"
#include "cwindowgrip.h"
#include "qwkdialogbar.h"

#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <QVariant>

QWKDialog::QWKDialog(QWidget* parent) : QWKDialog(false, parent) {}

QWKDialog::QWKDialog(bool agentMode, QWidget* parent) : QDialog(parent)
{
    installWindowAgent(agentMode);
}

QWKDialog::~QWKDialog()
{
    SlotHideMask();
}

// Agent mode leaves the look to the window manager's side: no content frame and no shadow, the
// dialog itself is the content. The frame agent here is the same Qt path the frameless windows
// use: edge bands resize through the window manager, the title bar moves the dialog.
void QWKDialog::installWindowAgent(bool agentMode)
{
    if (!agentMode) {
        setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
        m_content = CreateContent();
        return;
    }
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    m_windowAgent = new CWindowGrip(this, [this](const QPoint& p) {
        const bool horizontal = minimumWidth() != maximumWidth();
        const bool vertical = minimumHeight() != maximumHeight();
        return CWindowGrip::ResizeHitCode(CWindowGrip::NativeRect(this), p, 5, horizontal, vertical);
    });
}

// Where nothing blends translucent windows the shadow margin would show black: the dialog is then
// opaque, its content reaches the window's edge and the skin draws a plain 1 px border around it.
QWidget* QWKDialog::CreateContent()
{
    const bool composited = CWindowCompositing::IsAvailable();
    auto* layout = new QVBoxLayout(this);
    const int margin = composited ? 12 : 0;
    layout->setContentsMargins(margin, margin, margin, margin);
    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("widget_content"));
    content->setProperty("active", true);
    content->setProperty("composited", composited);
    layout->addWidget(content, 0);

    QGraphicsDropShadowEffect* shadow = nullptr;
    if (composited) {
        setAttribute(Qt::WA_TranslucentBackground);
        shadow = new QGraphicsDropShadowEffect(this);
        shadow->setOffset(0, 0);
        shadow->setBlurRadius(24);
        content->setGraphicsEffect(shadow);
    }
    connect(this, &QWKDialog::SignalWindowActive, this, [this, shadow, content](bool active) {
        if (shadow)
            shadow->setColor(active ? m_shadowActiveColor : m_shadowDeactiveColor);
        content->setProperty("active", active);
        style()->polish(content);
    });
    return content;
}

QWKDialogBar* QWKDialog::titleBar()
{
    if (!m_titleBar) {
        m_titleBar = new QWKDialogBar(this);
        m_titleBar->setObjectName(QStringLiteral("title_bar"));
        connect(this, &QWKDialog::SignalWindowActive, m_titleBar, &QWKDialogBar::SlotWindowActive);
        m_titleBar->setFixedHeight(32);
    }
    return m_titleBar;
}

QWidget* QWKDialog::contentWidget()
{
    return m_content ? m_content : this;
}

void QWKDialog::ShowMask(QWidget* widget, bool rounded)
{
    if (!widget)
        return;
    if (!m_mask) {
        m_mask = new QLabel(widget);
        m_mask->setObjectName(rounded ? QStringLiteral("label_mask") : QStringLiteral("label_mask_no"));
    }
    m_mask->resize(widget->size());
    m_mask->move(0, 0);
    m_mask->show();
}

void QWKDialog::SlotHideMask()
{
    if (m_mask) {
        delete m_mask.data();
        m_mask = nullptr;
    }
}

// Activation changes come as Qt events here; they stand for the system's non-client activation.
bool QWKDialog::event(QEvent* e)
{
    if (e->type() == QEvent::WindowStateChange) {
        if (auto* bar = findChild<QWidget*>(QStringLiteral("title_bar"))) {
            if (auto* button = bar->findChild<QPushButton*>(QStringLiteral("max_button")))
                button->setChecked(isMaximized());
        }
    } else if (e->type() == QEvent::ActivationChange && isVisible()) {
        emit SignalWindowActive(isActiveWindow());
    }
    return QDialog::event(e);
}

bool QWKDialog::nativeEvent(const QByteArray& eventType, void* message, long* result)
{
    return QDialog::nativeEvent(eventType, message, result);
}
