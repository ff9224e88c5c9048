// Shows the program's start page (with a seeded recent list, in list and grid mode, and in
// incognito mode), the rename of a recent file (its menu, the rename box, a refused name, the list
// afterwards) and the three Preferences pages in the light or the dark skin, and saves a
// screenshot of each. Run under xvfb-run after a normal build:
//   program_preview [light|dark] <output folder>
// Build against a build tree (B = the build folder, S = the source tree):
//   g++ -std=c++17 -fPIC -I$S/src/main/settings -I$S/src/main/home -I$S/src/core -I$S/src/control \
//       -I$S/src/platform/oxbase -I$S/src/pdf/widget -I$S/src/pdf/widget/util -I$S/src/pdf \
//       $(pkg-config --cflags Qt5Widgets) $S/tests/manual/program_preview.cpp \
//       $B/res/CMakeFiles/KorvanResources.dir/KorvanResources_autogen/*/qrc_korvan_res.cpp.o \
//       $B/lib/libKorvanApp.a -L$B/bin -Wl,-rpath,$B/bin -lOxPDF -lOxCore -lOxControl -lOxBase \
//       -lpdfcore_sdk -lKvTools $(pkg-config --libs Qt5Widgets Qt5Network Qt5Svg) -o program_preview
#include <cfilelistdelegate.h>
#include <cfilelistview.h>
#include <crecentmanager.h>
#include <csettingmanager.h>
#include <homepage.h>
#include <oxapplication.h>
#include <recentpage.h>
#include <settingoption.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTimer>

#include <functional>

namespace {

QImage PageImage(const QColor& color, const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.fillRect(QRect(10, 10, size.width() - 20, 18), color);
    for (int y = 40; y < size.height() - 10; y += 10)
        painter.fillRect(QRect(10, y, size.width() - 20 - (y % 30), 4), QColor(0xC8, 0xCA, 0xD0));
    return image;
}

// A recent list of documents with thumbnails, one pinned, one password-protected, one gone.
void SeedRecentList(const QString& folder)
{
    CRecentManager* store = CRecentManager::getInstance();
    store->RemoveAllRecentFiles();
    const char* names[] = {"Annual report 2026.pdf",
                           "Contract draft (signed).pdf",
                           "A very long file name that does not fit into its box at all, not even close.pdf",
                           "Invoice 0042.pdf",
                           "Moved away.pdf",
                           "Slides.pdf"};
    const QColor colors[] = {QColor(0x3D, 0x7B, 0xF7), QColor(0x17, 0xA6, 0x6B), QColor(0xF5, 0x9E, 0x0B),
                             QColor(0xEF, 0x44, 0x44), QColor(0x8B, 0x5C, 0xF6), QColor(0x0E, 0xA5, 0xE9)};
    for (int i = 0; i < 6; ++i) {
        const QString path = folder + QLatin1Char('/') + QLatin1String(names[i]);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(QByteArray(20000 * (i + 1), 'x'));
        file.close();
        store->AddRecentFile(path, {{"pageIndex", 0}, {"zoom", 100.0}, {"displayMode", 1}});
        const QSize size = i == 5 ? QSize(160, 90) : QSize(90, 127);
        PageImage(colors[i], size).save(CRecentManager::ThumbFilePath(path));
    }
    store->SetPinAt(4, true);
    store->SetFilePassword(folder + QStringLiteral("/Invoice 0042.pdf"), true);
    store->UpdateRecentFile(folder + QStringLiteral("/Invoice 0042.pdf"), {});
    QFile::remove(folder + QStringLiteral("/Moved away.pdf"));
}

void Shoot(QWidget* widget, const QString& path)
{
    QScreen* screen = widget->screen();
    const QRect frame = widget->frameGeometry();
    screen->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height()).save(path);
}

// The row of the recent list that shows the file of that name.
QModelIndex RowOf(CFileListView* view, const QString& fileName)
{
    for (int row = 0; row < view->model()->rowCount(); ++row) {
        const QModelIndex index = view->model()->index(row, 0);
        if (index.data(RecentItemRole).toMap().value(QStringLiteral("path")).toString().endsWith(fileName))
            return index;
    }
    return {};
}

// Types the name into the visible rename box and presses OK.
void TypeIntoRenameBox(const QString& name)
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->inherits("CRenameBox")) {
            auto* edit = w->findChild<QLineEdit*>(QStringLiteral("line_edit"));
            edit->setText(name);
            w->findChild<QPushButton*>(QStringLiteral("button_ok"))->click();
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    OxApplication app(argc, argv);
    app.InitProduct(QStringLiteral("kv"), QStringLiteral("overseas"));
    const QString skin = argc > 1 && QString::fromLatin1(argv[1]) == QLatin1String("dark")
                             ? QStringLiteral("Dark")
                             : QStringLiteral("Light");
    const QString out = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QDir::currentPath();
    app.SetCurrentSkin(skin);
    const QString tag = skin.toLower();

    QDir docs(out + QStringLiteral("/docs"));
    docs.mkpath(QStringLiteral("."));
    CSettingManager::getInstance()->SetPrivateEnable(false);
    SeedRecentList(docs.absolutePath());

    HomePage home;
    home.resize(1100, 760);
    home.move(0, 0);
    home.show();

    QList<std::function<void()>> steps;
    steps << [&] { Shoot(&home, out + QStringLiteral("/home_list_%1.png").arg(tag)); };
    // Rename from the list: the row's menu, the box over the page, a name that is taken, a new name.
    CFileListView* view = home.GetRecentPage()->ListView();
    const QString renamed = QStringLiteral("Contract final.pdf");
    steps << [&] {
        const QModelIndex row = RowOf(view, QStringLiteral("Contract draft (signed).pdf"));
        view->setCurrentIndex(row);
        QTimer::singleShot(0, view, [view, row] { view->SlotClickedMore(row); });
    };
    steps << [&] {
        Shoot(&home, out + QStringLiteral("/rename_menu_%1.png").arg(tag));
        view->findChild<QMenu*>()->close();
    };
    steps << [&] {
        const QModelIndex row = RowOf(view, QStringLiteral("Contract draft (signed).pdf"));
        QTimer::singleShot(0, view, [view, row] { view->SlotClickedRename(row); });
    };
    steps << [&] { Shoot(&home, out + QStringLiteral("/rename_box_%1.png").arg(tag)); };
    steps << [&] { TypeIntoRenameBox(QStringLiteral("Annual report 2026")); };
    steps << [&] { Shoot(&home, out + QStringLiteral("/rename_taken_%1.png").arg(tag)); };
    steps << [&] { TypeIntoRenameBox(QFileInfo(renamed).completeBaseName()); };
    steps << [&] { Shoot(&home, out + QStringLiteral("/rename_done_%1.png").arg(tag)); };
    steps << [&] { home.GetRecentPage()->findChild<QPushButton*>(QStringLiteral("button_icon"))->click(); };
    steps << [&] { Shoot(&home, out + QStringLiteral("/home_grid_%1.png").arg(tag)); };
    steps << [&] { CSettingManager::getInstance()->SetPrivateEnable(true); };
    steps << [&] { Shoot(&home, out + QStringLiteral("/home_incognito_%1.png").arg(tag)); };
    steps << [&] {
        CSettingManager::getInstance()->SetPrivateEnable(false);
        CRecentManager::getInstance()->RemoveAllRecentFiles();
    };
    steps << [&] { Shoot(&home, out + QStringLiteral("/home_empty_%1.png").arg(tag)); };

    SettingOption* dialog = nullptr;
    steps << [&] {
        home.resize(900, 700);
        dialog = new SettingOption(&home);
        QVariantMap languages = app.GetLanguageMap();
        dialog->SetOption({{"language", app.CurrentLanguage()}, {"skin", app.CurrentSkin()}}, languages, 0);
        dialog->ShowMask(&home, false);
        dialog->show();
    };
    for (int page = 0; page < 3; ++page) {
        steps << [&, page] {
            dialog->findChild<QWidget*>(QStringLiteral("CVTabWidget"));
            const QList<QPushButton*> tabs = dialog->findChildren<QPushButton*>();
            for (QPushButton* tab : tabs) {
                if (tab->parentWidget() && tab->parentWidget()->inherits("CVTabWidget") &&
                    tab->text() == QStringList({"General", "Display", "Blank PDF"})[page])
                    tab->click();
            }
        };
        steps << [&, page] {
            Shoot(&home, out + QStringLiteral("/prefs_%1_%2.png").arg(page).arg(tag));
            dialog->grab().save(out + QStringLiteral("/prefs_%1_%2_dialog.png").arg(page).arg(tag));
        };
    }
    steps << [&] { app.quit(); };

    int step = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (step < steps.size())
            steps[step++]();
    });
    timer.start(600);
    return app.exec();
}
