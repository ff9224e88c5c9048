#include "cwidgetutils.h"

#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QImageReader>
#include <QKeySequence>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QTextDocument>
#include <QToolTip>
#include <QWidget>

#include <algorithm>
#include <mutex>

namespace {

// Names of the keys whose virtual-key codes differ from Qt's key codes.
const QHash<QString, int>& NamedKeys()
{
    static const QHash<QString, int> table = {
        {";", 0xBA},    {"=", 0xBB},         {",", 0xBC},    {"-", 0xBD},     {".", 0xBE},
        {"/", 0xBF},    {"`", 0xC0},         {"[", 0xDB},    {"\\", 0xDC},    {"]", 0xDD},
        {"'", 0xDE},    {"Ins", 0x2D},       {"Home", 0x24}, {"PgUp", 0x21},  {"Del", 0x2E},
        {"End", 0x23},  {"PgDown", 0x22},    {"Left", 0x25}, {"Right", 0x27}, {"Up", 0x26},
        {"Down", 0x28}, {"Backspace", 0x08},
    };
    return table;
}

// The Qt key for a virtual-key code: the reverse of the parsing above.
int QtKeyFromVirtualKey(int vk)
{
    static const QHash<int, int> table = {
        {0xBA, Qt::Key_Semicolon},    {0xBB, Qt::Key_Equal},       {0xBC, Qt::Key_Comma},
        {0xBD, Qt::Key_Minus},        {0xBE, Qt::Key_Period},      {0xBF, Qt::Key_Slash},
        {0xC0, Qt::Key_QuoteLeft},    {0xDB, Qt::Key_BracketLeft}, {0xDC, Qt::Key_Backslash},
        {0xDD, Qt::Key_BracketRight}, {0xDE, Qt::Key_Apostrophe},  {0x2D, Qt::Key_Insert},
        {0x24, Qt::Key_Home},         {0x21, Qt::Key_PageUp},      {0x2E, Qt::Key_Delete},
        {0x23, Qt::Key_End},          {0x22, Qt::Key_PageDown},    {0x25, Qt::Key_Left},
        {0x27, Qt::Key_Right},        {0x26, Qt::Key_Up},          {0x28, Qt::Key_Down},
        {0x08, Qt::Key_Backspace},
    };
    if (table.contains(vk))
        return table.value(vk);
    if (vk >= 0x70 && vk <= 0x87)
        return vk + 0xFFFFC0;
    return vk;
}

QKeySequence SequenceOf(const CWidgetUtils::HotKey& hotKey)
{
    int combined = QtKeyFromVirtualKey(hotKey.key);
    if (hotKey.modifiers & CWidgetUtils::ModControl)
        combined |= Qt::CTRL;
    if (hotKey.modifiers & CWidgetUtils::ModAlt)
        combined |= Qt::ALT;
    if (hotKey.modifiers & CWidgetUtils::ModShift)
        combined |= Qt::SHIFT;
    return QKeySequence(combined);
}

QString HotKeyObjectName(int id)
{
    return QStringLiteral("hotkey_%1").arg(id);
}

// Device-independent rectangle of a screen: the corner divided by the scale, the size kept.
QRect LogicalRect(const QRect& g, double s)
{
    return QRect(int(g.x() / s), int(g.y() / s), g.width(), g.height());
}

QRect ScreenRect(QScreen* screen, bool available)
{
    return LogicalRect(available ? screen->availableGeometry() : screen->geometry(),
                       CWidgetUtils::GetDpiScale());
}

} // namespace

CWidgetUtils::HotKeyEvent::HotKeyEvent(int id) : QEvent(EventType()), m_id(id) {}

QEvent::Type CWidgetUtils::HotKeyEvent::EventType()
{
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

void CWidgetUtils::RefreshStyle(QWidget* widget, const char* name, QVariant value)
{
    if (!widget)
        return;
    widget->setProperty(name, value);
    QApplication::style()->unpolish(widget);
    QApplication::style()->polish(widget);
    widget->update();
}

void CWidgetUtils::LeaveMenusUnsized(QWidget* root)
{
    for (QMenu* menu : root->findChildren<QMenu*>()) {
        // Shown or hidden once: what it holds is its own.
        if (menu->testAttribute(Qt::WA_WState_ExplicitShowHide))
            continue;
        menu->setAttribute(Qt::WA_PendingMoveEvent, false);
        menu->setAttribute(Qt::WA_PendingResizeEvent, false);
    }
}

namespace {

// The first i (1 to the text's length) at which the text's first i + 1 characters are wider than
// maxWidth, or -1 when the whole text fits. A longer start of a text is never narrower, so halving
// the range finds the place trying each length in turn would, in a few measurements of the text
// instead of one per character (a window's side bar tips were measured some ninety times each).
int FirstOverflow(const QFontMetrics& metrics, const QString& text, int maxWidth)
{
    const auto fits = [&](int i) { return metrics.horizontalAdvance(text.left(i + 1)) <= maxWidth; };
    if (text.isEmpty() || fits(text.length()))
        return -1;
    int low = 1;
    int high = text.length();
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (fits(middle))
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

} // namespace

QString CWidgetUtils::ToolTipWrap(QString text, int maxWidth)
{
    const QFontMetrics metrics(QToolTip::font());
    QString result;
    int i = 0;
    do {
        i = FirstOverflow(metrics, text, maxWidth);
        if (i < 0)
            break;
        const int blank = text.lastIndexOf(QLatin1Char(' '), i);
        if (blank > 0) {
            result += text.left(blank) + QLatin1Char('\n');
            text = text.mid(blank + 1);
            i = blank;
        } else {
            result += text.left(i) + QLatin1Char('\n');
            text = text.mid(i);
        }
    } while (i < text.length());
    return result + text;
}

namespace {

// Wraps its widget's tool tip on the widget's first tool tip event after the text was given.
class ToolTipWrapper : public QObject
{
public:
    explicit ToolTipWrapper(QWidget* widget) : QObject(widget) { widget->installEventFilter(this); }

    void SetText(const QString& text, int maxWidth)
    {
        m_text = text;
        m_maxWidth = maxWidth;
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ToolTip) {
            auto* widget = static_cast<QWidget*>(watched);
            if (!m_text.isEmpty() && widget->toolTip() == m_text)
                widget->setToolTip(CWidgetUtils::ToolTipWrap(m_text, m_maxWidth));
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QString m_text;
    int m_maxWidth = 0;
};

} // namespace

void CWidgetUtils::PlaceInFocusChain(QWidget* anchor, const QList<QWidget*>& widgets)
{
    // Qt orders only widgets that take the focus, so the chain goes on from the last one before
    // anchor (anchor itself if it takes the focus).
    QWidget* previous = anchor;
    while (previous->focusPolicy() == Qt::NoFocus) {
        previous = previous->previousInFocusChain();
        if (previous == anchor || previous->window() != anchor->window())
            return;
    }
    for (QWidget* widget : widgets) {
        if (widget->focusPolicy() == Qt::NoFocus)
            continue;
        QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

void CWidgetUtils::SetWrappedToolTip(QWidget* widget, const QString& text, int maxWidth)
{
    if (!widget)
        return;
    auto* wrapper = widget->findChild<ToolTipWrapper*>(QString(), Qt::FindDirectChildrenOnly);
    if (!wrapper)
        wrapper = new ToolTipWrapper(widget);
    wrapper->SetText(text, maxWidth);
    widget->setToolTip(text);
}

CWidgetUtils::HotKey CWidgetUtils::ParseHotKey(const QString& keys)
{
    HotKey hotKey;
    for (const QString& part : keys.split(QLatin1Char('+'))) {
        if (part == QLatin1String("Ctrl")) {
            hotKey.modifiers |= ModControl;
        } else if (part == QLatin1String("Alt")) {
            hotKey.modifiers |= ModAlt;
        } else if (part == QLatin1String("Shift")) {
            hotKey.modifiers |= ModShift;
        } else if (NamedKeys().contains(part)) {
            hotKey.key = NamedKeys().value(part);
        } else {
            const QKeySequence sequence(part);
            if (sequence.count() != 1)
                continue;
            int key = sequence[0];
            if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
                key -= 0xFFFFC0;
            hotKey.key = key;
        }
    }
    return hotKey;
}

// There is no portable system-wide hot key on X11/Wayland, so the key becomes an application-wide
// shortcut of the window: it fires while any window of the program has the focus, and the window
// receives a HotKeyEvent with the id, as it would receive the system's hot-key message.
bool CWidgetUtils::RegisterShortcuts(quintptr window, int id, const QString& keys)
{
    QWidget* target = QWidget::find(static_cast<WId>(window));
    if (!target)
        return false;
    delete target->findChild<QShortcut*>(HotKeyObjectName(id), Qt::FindDirectChildrenOnly);
    const HotKey hotKey = ParseHotKey(keys);
    if (hotKey.key == NoKey)
        return false;
    auto* shortcut = new QShortcut(SequenceOf(hotKey), target);
    shortcut->setObjectName(HotKeyObjectName(id));
    shortcut->setContext(Qt::ApplicationShortcut);
    QObject::connect(shortcut, &QShortcut::activated, target,
                     [target, id] { QCoreApplication::postEvent(target, new HotKeyEvent(id)); });
    return true;
}

double CWidgetUtils::GetDpiScale()
{
    static double scale = 1.0;
    static std::once_flag once;
    std::call_once(once, [] {
        if (QScreen* screen = QGuiApplication::primaryScreen())
            scale = screen->logicalDotsPerInch() / 96.0;
    });
    return scale;
}

QRect CWidgetUtils::ScaledRect(const QRect& rect, double factor)
{
    return QRect(int(rect.x() * factor), int(rect.y() * factor), int(rect.width() * factor),
                 int(rect.height() * factor));
}

QRect CWidgetUtils::GetScreenGeometry(int index, bool available)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (index < 0 || index >= screens.size())
        return QRect();
    return ScreenRect(screens.at(index), available);
}

QScreen* CWidgetUtils::ScreenAt(const QPoint& point)
{
    if (QScreen* screen = QGuiApplication::screenAt(point))
        return screen;
    QScreen* nearest = nullptr;
    int best = -1;
    for (QScreen* candidate : QGuiApplication::screens()) {
        const QRect area = candidate->geometry();
        const int dx = std::max({area.left() - point.x(), 0, point.x() - area.right()});
        const int dy = std::max({area.top() - point.y(), 0, point.y() - area.bottom()});
        if (best < 0 || dx + dy < best) {
            best = dx + dy;
            nearest = candidate;
        }
    }
    return nearest;
}

QRect CWidgetUtils::FitRectInto(const QRect& rect, const QRect& area)
{
    if (area.isEmpty())
        return rect;
    QRect fitted(rect.topLeft(), rect.size().boundedTo(area.size()));
    if (fitted.right() > area.right())
        fitted.moveRight(area.right());
    if (fitted.bottom() > area.bottom())
        fitted.moveBottom(area.bottom());
    if (fitted.left() < area.left())
        fitted.moveLeft(area.left());
    if (fitted.top() < area.top())
        fitted.moveTop(area.top());
    return fitted;
}

QString CWidgetUtils::PlainToolTip(const QString& text)
{
    // Only text that Qt would take for markup is escaped; any other stays as it is.
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal) : text;
}

QRect CWidgetUtils::GetAllScreenGeometry(bool available)
{
    QRect all;
    for (QScreen* screen : QGuiApplication::screens())
        all = all.united(ScreenRect(screen, available));
    return all;
}

QPixmap CWidgetUtils::GrabScreenPixMap(int index)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (index < 0 || index >= screens.size())
        return QPixmap();
    // The screen at its native resolution, its own device pixels: the logical DPI changes neither
    // their number nor the grab, a scale factor changes both.
    QScreen* screen = screens.at(index);
    const qreal ratio = screen->devicePixelRatio();
    const QRect g = screen->geometry();
    QPixmap pixmap(qRound(g.width() * ratio), qRound(g.height() * ratio));
    pixmap.fill(Qt::transparent);
    const QPixmap shot = screen->grabWindow(0, g.x(), g.y(), g.width(), g.height());
    QPainter painter(&pixmap);
    painter.drawPixmap(pixmap.rect(), shot);
    return pixmap;
}

QPixmap CWidgetUtils::GrabAllScreenPixMap()
{
    // The picture is in device pixels, each screen at its place and its size there: a screen's grab
    // has its own device pixels, which the logical DPI does not change and a scale factor does.
    const QList<QScreen*> screens = QGuiApplication::screens();
    QRect all;
    qreal ratio = 1.0;
    for (QScreen* screen : screens) {
        all = all.united(screen->geometry());
        ratio = qMax(ratio, screen->devicePixelRatio());
    }
    if (all.isEmpty())
        return QPixmap();
    const auto device = [&](const QRect& logical) {
        return QRect(qRound((logical.x() - all.x()) * ratio), qRound((logical.y() - all.y()) * ratio),
                     qRound(logical.width() * ratio), qRound(logical.height() * ratio));
    };
    QPixmap pixmap(device(all).size());
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    for (QScreen* screen : screens) {
        const QPixmap shot = screen->grabWindow(0);
        painter.drawPixmap(device(screen->geometry()), shot);
    }
    return pixmap;
}

QPoint CWidgetUtils::MapToGlobal(const QPoint& point, bool& found)
{
    found = false;
    const double s = GetDpiScale();
    const QRect all = GetAllScreenGeometry(false);
    QPoint p(all.x() + point.x(), all.y() + point.y());
    for (QScreen* screen : QGuiApplication::screens()) {
        const QRect g = screen->geometry();
        const QRect q = LogicalRect(g, s);
        if (q.contains(p)) {
            found = true;
            p -= QPoint(q.x() - g.x(), q.y() - g.y());
            break;
        }
    }
    return p;
}

QPoint CWidgetUtils::MapToParent(const QPoint& point)
{
    const double s = GetDpiScale();
    const QRect all = GetAllScreenGeometry(false);
    QPoint p(point.x() - all.x(), point.y() - all.y());
    for (QScreen* screen : QGuiApplication::screens()) {
        const QRect g = screen->geometry();
        if (g.contains(point)) {
            const QRect q = LogicalRect(g, s);
            p += QPoint(q.x() - g.x(), q.y() - g.y());
            break;
        }
    }
    return p;
}

QPixmap CWidgetUtils::ReadPng(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return QPixmap();
    QImageReader reader(&file, QByteArrayLiteral("png"));
    // With detection off, the reader takes the named format's built-in handler and asks no plug-in.
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}
