// A form in the document window on a real display, for screenshots: as opened (with its banner),
// with the fields highlighted, and with a text field being typed into.
//   forms_preview <Light|Dark> <form.pdf> <out prefix>
// Saves <prefix>_opened.png, <prefix>_highlight.png, <prefix>_editing.png and <prefix>_typed.png. Built against a
// finished build of the project (see CMakeLists.txt: KORVAN_BUILD_DIR).
#include "view/cpdfwidget.h"
#include "window/mainbox.h"
#include "window/mainboxui.h"

#include <cpdfcore.h>
#include <displaymodule.h>
#include <formmodule.h>
#include <oxapplication.h>
#include <pdfdocument.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>
#include <QtTest>

namespace {

void Settle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4)
        return 2;
    OxApplication app(argc, argv);
    app.InitProduct(QStringLiteral("kv"), QStringLiteral("overseas"));
    app.SetCurrentLanguage(QStringLiteral("English"));
    app.SetCurrentSkin(QString::fromLocal8Bit(argv[1]));

    QWidget top;
    top.resize(1200, 860);
    auto* layout = new QVBoxLayout(&top);
    layout->setContentsMargins(0, 0, 0, 0);
    int error = 0;
    QWidget* window = MainBox::CreatePdfBox(&top, QString::fromLocal8Bit(argv[2]), QVariantMap(), error);
    if (!window)
        return 3;
    layout->addWidget(window);
    top.show();
    auto* box = static_cast<MainBox*>(window);
    const QString prefix = QString::fromLocal8Bit(argv[3]);
    Settle(2500);
    top.grab().save(prefix + "_opened.png");

    box->UiForTest().buttonHighlightFields->click();
    Settle(500);
    top.grab().save(prefix + "_highlight.png");

    CPdfWidget* view = box->UiForTest().pdfWidget;
    const std::vector<PDFCORE_FIELD_INFO>& fields = view->GetPdfCore()->GetFormModule()->GetPageFields(1);
    for (const PDFCORE_FIELD_INFO& info : fields) {
        if (info.kind != PDFCORE_FIELD_TEXT ||
            (info.flags & (PDFCORE_FIELD_READ_ONLY | PDFCORE_FIELD_MULTILINE)))
            continue;
        const QRectF r = view->GetPdfCore()->GetDisplayModule()->PageRectToViewport(
            1, QRectF(QPointF(info.rect.left, info.rect.top), QPointF(info.rect.right, info.rect.bottom)));
        top.activateWindow();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, r.center().toPoint());
        Settle(200);
        auto* editor = view->findChild<QLineEdit*>(QStringLiteral("field_line"));
        if (!editor)
            return 4;
        QTest::keyClicks(editor, QStringLiteral("Jane Q. Example"));
        QTest::keyClick(editor, Qt::Key_Left, Qt::ShiftModifier);
        QTest::keyClick(editor, Qt::Key_Left, Qt::ShiftModifier);
        break;
    }
    Settle(1000);
    top.grab().save(prefix + "_editing.png");
    // The typing ended: a field shown in several places shows the text in each.
    view->FinishFieldEdit();
    Settle(1000);
    top.grab().save(prefix + "_typed.png");
    delete window;
    MainBox::DestroyPDF();
    return 0;
}
