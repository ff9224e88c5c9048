// The document view on a real document, as the document window shows it, in the light and the dark
// skin: the first pages at 100 %, a page at 400 % after its sharp tiles arrived, with a text selection
// and the page menu built. Saves OUT_PREFIX_<skin>_<case>.png.
#include "contextmenu.h"
#include "cpagerender.h"
#include "cpdfcore.h"
#include "cpdfwidget.h"
#include "displaymodule.h"
#include "oxapplication.h"
#include "selectionmodule.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QTextStream>
#include <QThread>

namespace {

// Keeps the event loop turning for at least ms milliseconds, so that timers, paints and results
// queued from other threads reach the view. It waits for a time and not for a condition, so a slow
// machine may need larger values.
void Settle(CPdfWidget& view, int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        // Without the pause the loop would keep a processor core busy while it waits.
        QThread::msleep(10);
    }
    view.viewport()->repaint();
}

// The suffix of the path chooses the picture format. main goes on whatever the result, so a
// picture that could not be saved shows up only in the printed line.
bool Shot(QWidget& widget, const QString& path)
{
    const bool ok = widget.grab().save(path);
    QTextStream(stdout) << path << (ok ? " written\n" : " FAILED\n");
    return ok;
}

// Every menu icon of the skin (normal and disabled) and every cursor, on light and dark ground.
QWidget& PictureSheet(const QColor& ground)
{
    // Static, so the returned reference stays valid after the call. The caller does not own the
    // label, and the next skin replaces its picture.
    static QLabel label;
    const QString menu = OxApplication::getInstance()->SkinResouresPath() + QStringLiteral("/mainbox/menu/");
    const QStringList icons = QDir(menu).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
    const QStringList cursors =
        QDir(QStringLiteral(":/res/conf/common/cur/")).entryList(QDir::Files, QDir::Name);
    // Sixteen cells of 40 pixels per row, with the row count rounded up: 82 icons give (82 + 15) /
    // 16 = 6 rows, so 240 pixels. The extra 100 hold the two cursor strips, which end 94 pixels
    // below the icons.
    QImage sheet(40 * 16, 40 * ((icons.size() + 15) / 16) + 100, QImage::Format_RGB32);
    sheet.fill(ground);
    QPainter painter(&sheet);
    // The target rectangle scales each icon to 32 x 32, so files of 32 and 48 pixels look alike.
    // Icon 17 lands at (44, 44), the second cell of the second row.
    for (int i = 0; i < icons.size(); ++i)
        painter.drawPixmap(QRect(40 * (i % 16) + 4, 40 * (i / 16) + 4, 32, 32), QPixmap(menu + icons[i]));
    const int top = 40 * ((icons.size() + 15) / 16) + 10;
    // The cursors come from the Qt resources, not from the folder on disk. Each is drawn on white
    // and, 44 pixels lower, on dark grey; 16 of them fit the width.
    for (int i = 0; i < cursors.size(); ++i) {
        const QPixmap cursor(QStringLiteral(":/res/conf/common/cur/") + cursors[i]);
        painter.fillRect(QRect(40 * i, top, 40, 40), Qt::white);
        painter.fillRect(QRect(40 * i, top + 44, 40, 40), QColor(40, 40, 40));
        painter.drawPixmap(40 * i + 4, top + 4, cursor);
        painter.drawPixmap(40 * i + 4, top + 48, cursor);
    }
    painter.end();
    label.setPixmap(QPixmap::fromImage(sheet));
    // The label is never shown and has no layout, so it needs its size set for grab() to take in
    // the whole sheet.
    label.resize(sheet.size());
    return label;
}

} // namespace

int main(int argc, char** argv)
{
    OxApplication app(argc, argv);
    if (argc < 3) {
        QTextStream(stderr) << "usage: view_preview FILE.pdf OUT_PREFIX\n";
        return 2;
    }
    app.InitProduct(QStringLiteral("kv"), QStringLiteral("overseas"));
    const QString file = QString::fromLocal8Bit(argv[1]);
    const QString prefix = QString::fromLocal8Bit(argv[2]);
    // Each skin is set before the core, view and menus of its pass are created, so nothing is
    // carried over from the other skin.
    for (const QString& skin : {QStringLiteral("Light"), QStringLiteral("Dark")}) {
        app.SetCurrentSkin(skin);
        auto core = std::make_unique<CPdfCore>();
        if (core->Open(file, QString()) != 0) {
            QTextStream(stderr) << "cannot open " << file << "\n";
            return 1;
        }
        CPdfWidget view;
        view.resize(1000, 760);
        view.show();
        // The view takes over the core here and the local pointer is empty afterwards; later code
        // reaches it through GetPdfCore().
        view.SetupPdf(std::move(core), QVariantMap{{QStringLiteral("displayMode"), 1}});
        Settle(view, 1500);
        Shot(view, QStringLiteral("%1_%2_scroll.png").arg(prefix, skin));

        view.SetDisplayMode(2, false);
        view.GotoPage(14);
        Settle(view, 1500);
        Shot(view, QStringLiteral("%1_%2_twopage.png").arg(prefix, skin));

        view.SetDisplayMode(1, false);
        view.GotoPage(20);
        // The wait after this is longer than the others, to give the sharp tiles time to arrive.
        view.SetZoom(400);
        Settle(view, 2500);
        Shot(view, QStringLiteral("%1_%2_zoom400.png").arg(prefix, skin));

        // Back to 100 % before the drag, whose points are fixed numbers and would hit other text
        // at another zoom.
        view.SetZoom(100);
        view.GotoPage(3);
        Settle(view, 800);
        // A drag over the upper part of the page selects its text.
        const QPoint from(150, 500);
        SelectionModule* selection = view.GetPdfCore()->GetSelectionModule();
        // Press, move and release stand for a real drag, from (150, 500) to (550, 620), inside the
        // 1000 x 760 view.
        selection->MousePress(from.x(), from.y());
        selection->MouseMove(from.x() + 400, from.y() + 120);
        selection->MouseRelease(from.x() + 400, from.y() + 120);
        Settle(view, 500);
        Shot(view, QStringLiteral("%1_%2_selection.png").arg(prefix, skin));

        // The menu is prepared for its state first and fetched afterwards. Its position is (570,
        // 640), just past the end of the drag.
        view.GetContextMenu().PrepareForTest(ContextMenu::kSelectionMenu, &view, true, true, true, 3, 0,
                                             false);
        QMenu* menu = view.GetContextMenu().GetMenu(ContextMenu::kSelectionMenu);
        // popup() returns at once, where exec() would block until the menu closes and no picture
        // could be taken.
        menu->popup(view.mapToGlobal(from + QPoint(420, 140)));
        Settle(view, 400);
        Shot(*menu, QStringLiteral("%1_%2_menu.png").arg(prefix, skin));
        menu->hide();
        view.GetContextMenu().PrepareForTest(ContextMenu::kPageMenu, &view, false, false, false, 1, 0, false);
        menu = view.GetContextMenu().GetMenu(ContextMenu::kPageMenu);
        menu->popup(view.mapToGlobal(QPoint(200, 200)));
        Settle(view, 400);
        Shot(*menu, QStringLiteral("%1_%2_pagemenu.png").arg(prefix, skin));
        menu->hide();
        // Drawn on the window colour of the current skin, so the icons are seen against the ground
        // they are made for.
        Shot(PictureSheet(view.palette().color(QPalette::Window)),
             QStringLiteral("%1_%2_pictures.png").arg(prefix, skin));
    }
    return 0;
}
