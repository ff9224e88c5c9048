#include <QLabel>
#include <QStyleFactory>

#include <csystemutils.h>
#include <oxapplication.h>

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

    // Stands in for the main window until the program shell exists.
    QLabel window(app.GetAppValue(QStringLiteral("Title")));
    window.setWindowTitle(app.GetAppValue(QStringLiteral("Title")));
    window.setAlignment(Qt::AlignCenter);
    window.resize(640, 400);
    window.show();
    return app.exec();
}
