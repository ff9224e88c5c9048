// Shows the rate-the-app prompt or the Feedback dialog on a real display and saves a picture:
//   services_preview <Light|Dark> <review|feedback|sent|failed|unavailable> <out.png>
// "sent" and "failed" show the Feedback dialog's result row. Built against a finished build of
// the project (see CMakeLists.txt: KORVAN_BUILD_DIR).
#include <oxapplication.h>
#include <reviewwidget.h>
#include <uifeedback.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <cclearedit.h>

#include <memory>

// Builds the rating prompt or the feedback form, fills it in before it is shown, then grabs it
// after 1200 ms in the event loop and quits. Any second argument other than "review" gives the
// feedback form; the remaining words change only its mail settings or its result row.
int main(int argc, char** argv)
{
    if (argc < 4)
        return 2;
    OxApplication app(argc, argv);
    app.InitProduct(QStringLiteral("kv"), QStringLiteral("overseas"));
    app.SetCurrentLanguage(QStringLiteral("English"));
    app.SetCurrentSkin(QString::fromLocal8Bit(argv[1]));

    const QString which = QString::fromLocal8Bit(argv[2]);
    // Comes after app so that the widget is gone before the application object is.
    std::unique_ptr<QWKDialog> dialog;
    if (which == QLatin1String("review")) {
        auto* review = new ReviewWidget;
        review->findChild<QRadioButton*>(QStringLiteral("radioBtnFourStar"))->click();
        // Takes the third button of that name in child order, so reordering the options changes
        // which one appears chosen. at() needs at least three of them.
        review->findChildren<QPushButton*>(QStringLiteral("button_option")).at(2)->click();
        review->findChild<QPlainTextEdit*>()->setPlainText(
            QStringLiteral("Searching a long document is slow."));
        dialog.reset(review);
    } else {
        // The mail values go in before the form is constructed, so its constructor can already see
        // them. With "unavailable" none of the three is set here.
        if (which != QLatin1String("unavailable")) {
            app.SetAppValue(QStringLiteral("MailServer"), QStringLiteral("127.0.0.1"));
            app.SetAppValue(QStringLiteral("MailSender"), QStringLiteral("feedback@korvan.test"));
            app.SetAppValue(QStringLiteral("MailPassword"), QStringLiteral("preview"));
        }
        auto* feedback = new UIFeedback;
        feedback->SetEmail(QStringLiteral("someone@example.com"));
        feedback->findChild<QPlainTextEdit*>()->setPlainText(
            QStringLiteral("The program closes when I save a form with a signature."));
        // Calls the result slot by name, so the form shows an outcome without anything being
        // submitted. Form and caller share a thread, which makes the call direct: it has finished
        // before the dialog is shown. The name and argument type must match the slot's signature
        // as text.
        if (which == QLatin1String("sent") || which == QLatin1String("failed"))
            QMetaObject::invokeMethod(feedback, "SlotSubmitResult",
                                      Q_ARG(SubmitState, which == QLatin1String("sent")
                                                             ? SubmitState::Success
                                                             : SubmitState::Failed));
        dialog.reset(feedback);
    }
    dialog->show();
    const QString out = QString::fromLocal8Bit(argv[3]);
    // The form is the timer's context object, so the callback would be dropped if the form were
    // destroyed first.
    QTimer::singleShot(1200, dialog.get(), [&] {
        dialog->grab().save(out);
        app.quit();
    });
    return app.exec();
}
