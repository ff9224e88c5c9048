#include <QLabel>
#include <QStyleFactory>

#include <csystemutils.h>
#include <oxapplication.h>
#include <oxmainwindow.h>

#include "shell/testplugin.h"

namespace {

const QString kBrand = QStringLiteral("kv");
const QString kRegion = QStringLiteral("overseas");

} // namespace

int main(int argc, char* argv[])
{
    OxBase::CSystemUtils::EnableHighDPISupport(false);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    OxApplication app(argc, argv);
    app.InitProduct(kBrand, kRegion);

    // The main-window frame with one page stands in for the program shell until it exists.
    OxMainWindow window;
    window.setWindowTitle(app.GetAppValue(QStringLiteral("Title")));
    auto* page = new QLabel(app.GetAppValue(QStringLiteral("Title")));
    page->setObjectName(QStringLiteral("label_normal"));
    page->setAlignment(Qt::AlignCenter);
    window.AddPage(page);
    window.resize(960, 640);
    window.MoveToCenter();
    window.show();
    TestPlugin::StartIfRequested();
    return app.exec();
}
