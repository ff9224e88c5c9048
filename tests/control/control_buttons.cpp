// Image, hover and icon buttons, the state-mode icon button and the clickable label.
#include "choverbutton.h"
#include "ciconbutton.h"
#include "cimagebutton.h"
#include "clabel.h"
#include "cpushbutton.h"
#include "kvtest.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStyleOptionButton>
#include <QTemporaryDir>

namespace {

// Covers what the button classes show and report: images by state, icon geometry, hover flags,
// alignment, the icon a push button hands to its style, and clicks on a label. Inner labels are
// found by object name, so renaming those in the widgets breaks the tests. Colours stand for
// states: solid images or icon modes are set up, then one middle pixel tells which was chosen.
// ModeButton makes the protected initStyleOption callable, so the icon choice can be read without
// painting.
class ModeButton : public CPushButton
{
public:
    using CPushButton::CPushButton;
    using CPushButton::initStyleOption;
};

QPixmap Filled(const QColor& color)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(color);
    return pixmap;
}

// An icon whose every mode has a colour of its own.
QIcon ModeIcon()
{
    QIcon icon;
    icon.addPixmap(Filled(Qt::black), QIcon::Normal);
    icon.addPixmap(Filled(Qt::red), QIcon::Selected);
    icon.addPixmap(Filled(Qt::green), QIcon::Active);
    icon.addPixmap(Filled(Qt::blue), QIcon::Disabled);
    return icon;
}

} // namespace

class TestButtons : public QObject
{
    Q_OBJECT

private slots:
    void imageButtonStyleFromProperties();
    void imageButtonGeometry();
    void hoverFlagBeforeSignal();
    void iconButtonAlignment_data();
    void iconButtonAlignment();
    void pushButtonIconMode_data();
    void pushButtonIconMode();
    void pushButtonWithoutIcon();
    void labelClicks();
};

// The images come from the skin's properties, and each state shows its own. The disabled image is
// read only when the button is first shown disabled: a file changed before that shows as changed.
void TestButtons::imageButtonStyleFromProperties()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Writes a square one-colour image and returns its path, or an empty string if saving failed,
    // so a failed write shows up in the checks.
    const auto solid = [&](const QString& name, int side, QRgb colour) {
        QImage image(side, side, QImage::Format_ARGB32);
        image.fill(colour);
        return image.save(dir.filePath(name)) ? dir.filePath(name) : QString();
    };
    const QString normal = solid(QStringLiteral("home.png"), 48, qRgb(255, 0, 0));
    const QString disabled = solid(QStringLiteral("home_disable.png"), 48, qRgb(0, 0, 255));
    QVERIFY(!normal.isEmpty() && !disabled.isEmpty());
    qApp->setStyleSheet(QStringLiteral("CImageButton#tool_home{qproperty-iconNormal: url(%1);}").arg(normal));
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    auto* button = new CImageButton(QStringLiteral("Home"));
    // The selector matches by object name, so the name has to be set before the button is
    // polished.
    button->setObjectName(QStringLiteral("tool_home"));
    layout->addWidget(button);
    button->ensurePolished();
    // Polishing has already copied the qproperty value into the button, so the application-wide
    // sheet can go before it reaches other tests.
    qApp->setStyleSheet(QString());
    QCOMPARE(button->getIconNormal(), normal);
    button->setIconDisable(disabled);
    QCOMPARE(button->getIconDisable(), disabled);
    auto* icon = button->findChild<QLabel*>(QStringLiteral("label_icon"));
    QVERIFY(icon);
    // Measures the middle from the grab's own size, since a grab on a high-density screen has more
    // pixels than the label.
    const auto centre = [icon] {
        const QImage shot = icon->grab().toImage();
        return shot.pixel(shot.width() / 2, shot.height() / 2);
    };
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(centre(), qRgb(255, 0, 0));

    QVERIFY(QFile::remove(disabled));
    // The blue file gives way to a green one at the same path after setIconDisable and the first
    // show; blue in the next check would mean the image had been read too early.
    QCOMPARE(solid(QStringLiteral("home_disable.png"), 40, qRgb(0, 255, 0)), disabled);
    button->setEnabled(false);
    QCOMPARE(centre(), qRgb(0, 255, 0));
    button->setEnabled(true);
    QCOMPARE(centre(), qRgb(255, 0, 0));
    // Disabled with its window, and made inside a disabled window.
    window.setEnabled(false);
    QCOMPARE(centre(), qRgb(0, 255, 0));
    auto* later = new CImageButton(QStringLiteral("Later"));
    later->setIconNormal(normal);
    later->setIconDisable(disabled);
    // Joining the window's layout makes the button a child of the disabled window, so it becomes
    // disabled without a setEnabled call of its own.
    layout->addWidget(later);
    later->show();
    const QImage shot = later->findChild<QLabel*>(QStringLiteral("label_icon"))->grab().toImage();
    QCOMPARE(shot.pixel(shot.width() / 2, shot.height() / 2), qRgb(0, 255, 0));
    window.setEnabled(true);
    QCOMPARE(centre(), qRgb(255, 0, 0));
}

void TestButtons::imageButtonGeometry()
{
    CImageButton button(QStringLiteral("Insert"));
    auto* icon = button.findChild<QLabel*>(QStringLiteral("label_icon"));
    QCOMPARE(button.getIconSize(), QSize(24, 24));
    QCOMPARE(button.getLeftMargin(), 4);
    QCOMPARE(button.layout()->contentsMargins(), QMargins(4, 0, 4, 0));
    QCOMPARE(icon->size(), QSize(24, 24));
    button.resize(160, 40);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    QCOMPARE(icon->x(), 4);
    button.setLeftMargin(12);
    button.setIconSize(QSize(16, 16));
    QCOMPARE(icon->size(), QSize(16, 16));
    // The new icon size shows at once, but the new margin moves the icon only when the layout runs
    // again, hence the wait.
    QTRY_COMPARE_WITH_TIMEOUT(icon->x(), 12, 500);
    QCOMPARE(button.layout()->contentsMargins(), QMargins(12, 0, 4, 0));
}

void TestButtons::hoverFlagBeforeSignal()
{
    CHoverButton button;
    QList<bool> seen;
    // The slots run directly inside the emission and record the flag at that moment; signals sent
    // before the flag changes would give {false, true}.
    connect(&button, &CHoverButton::SignalEnterEvent, this, [&] { seen << button.IsMouseEnter(); });
    connect(&button, &CHoverButton::SignalLeaveEvent, this, [&] { seen << button.IsMouseEnter(); });
    QVERIFY(!button.IsMouseEnter());
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&button, &enter);
    QVERIFY(button.IsMouseEnter());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&button, &leave);
    QVERIFY(!button.IsMouseEnter());
    QCOMPARE(seen, QList<bool>({true, false}));
}

void TestButtons::iconButtonAlignment_data()
{
    QTest::addColumn<int>("alignment");
    QTest::addColumn<bool>("centred");

    QTest::newRow("h centre") << int(Qt::AlignHCenter) << true;
    // Only AlignHCenter on its own centres the icon; combined with AlignVCenter it is expected to
    // stay near the left edge.
    QTest::newRow("centre") << int(Qt::AlignHCenter | Qt::AlignVCenter) << false;
    QTest::newRow("left") << int(Qt::AlignLeft) << false;
}

void TestButtons::iconButtonAlignment()
{
    QFETCH(int, alignment);
    QFETCH(bool, centred);

    CIconButton button(nullptr, QStringLiteral("google"), Qt::Alignment(alignment));
    button.SetButtonText(QStringLiteral("Sign in"));
    auto* icon = button.findChild<QLabel*>(QStringLiteral("icon_button_icon"));
    auto* text = button.findChild<QLabel*>(QStringLiteral("icon_button_text"));
    QVERIFY(icon && text);
    QCOMPARE(icon->size(), QSize(16, 16));
    QCOMPARE(text->text(), QStringLiteral("Sign in"));
    QCOMPARE(text->alignment(), Qt::Alignment(alignment));
    QCOMPARE(icon->property("icon").toString(), QStringLiteral("google"));
    QCOMPARE(text->property("icon").toString(), QStringLiteral("google"));
    button.resize(300, 40);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    // The button is 300 wide and the icon 16, so 50 separates an icon near the left edge from one
    // centred with its text.
    QCOMPARE(icon->x() > 50, centred);
}

void TestButtons::pushButtonIconMode_data()
{
    QTest::addColumn<bool>("down");
    QTest::addColumn<bool>("hovered");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QColor>("color");

    QTest::newRow("normal") << false << false << true << QColor(Qt::black);
    QTest::newRow("pressed") << true << false << true << QColor(Qt::red);
    // Pressed wins over hovered, so both flags together still give the Selected pixmap.
    QTest::newRow("pressed under mouse") << true << true << true << QColor(Qt::red);
    QTest::newRow("hovered") << false << true << true << QColor(Qt::green);
    QTest::newRow("disabled") << false << false << false << QColor(Qt::blue);
}

void TestButtons::pushButtonIconMode()
{
    QFETCH(bool, down);
    QFETCH(bool, hovered);
    QFETCH(bool, enabled);
    QFETCH(QColor, color);

    ModeButton button;
    button.setIcon(ModeIcon());
    button.setIconSize(QSize(16, 16));
    button.setEnabled(enabled);
    button.setDown(down);
    // Sets the hover state that Qt would otherwise keep from the real pointer, so the test does
    // not depend on where the cursor is.
    button.setAttribute(Qt::WA_UnderMouse, hovered);
    QStyleOptionButton option;
    button.initStyleOption(&option);
    // The pixmap is asked for in the default Normal mode, so a red result means the option's icon
    // had already been switched to the chosen pixmap.
    QCOMPARE(option.icon.pixmap(QSize(16, 16)).toImage().pixelColor(8, 8), color);
    button.initStyleOption(nullptr); // ignored
}

void TestButtons::pushButtonWithoutIcon()
{
    CPushButton ours;
    QPushButton plain;
    for (QPushButton* b : {static_cast<QPushButton*>(&ours), &plain}) {
        b->setText(QStringLiteral("OK"));
        b->resize(80, 30);
    }
    QCOMPARE(ours.grab().toImage(), plain.grab().toImage());
}

void TestButtons::labelClicks()
{
    CLabel label;
    QSignalSpy spy(&label, &CLabel::clicked);
    // No release follows, so clicked is tied to the press itself, and the middle button counts
    // like the left.
    QTest::mousePress(&label, Qt::LeftButton);
    QTest::mousePress(&label, Qt::MiddleButton);
    QCOMPARE(spy.count(), 2);
}

KVTEST_MAIN(TestButtons)
#include "control_buttons.moc"
