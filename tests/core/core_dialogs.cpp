/*
 * Drives the message box, check box, language and about dialogs through real button clicks and key
 * presses, and compares the result codes, button texts and labels they give. A test that blocks in
 * exec() first queues an action with WhenModal(); the nested event loop runs it, it reads the
 * buttons and ends the box, and only then does the blocking call return for the comparisons. Other
 * tests answer through a preset callback or a ScriptedBoxes object instead. Links are caught by
 * URL handlers that append to a list emptied before every test run. Process-wide state that a test
 * changes, such as handlers, preset answers and the version value, has to be put back before its
 * first comparison, because a failed comparison leaves the function at once.
 */
#include "kvtest.h"
#include "modalguard.h"
#include "scriptedboxes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QUrlQuery>

#include <dialogbutton.h>
#include <oxapplication.h>
#include <oxcheckbox.h>
#include <oxmessagebox.h>
#include <uiabout.h>
#include <uilanguageset.h>

#include <algorithm>
#include <functional>

// Lets the options travel through QVariant, which addColumn() and QFETCH rely on. The macro has to
// stand at global scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(DialogButtonOptions)

namespace {

// Visible push buttons of a dialog's content, from top to bottom (the title-bar buttons excluded).
QList<QPushButton*> StackedButtons(QDialog* box)
{
    // The order of this list is what the tests mean by a button index: 0 is the topmost button. A
    // box with three texts yields three entries although only two object names are accepted, so a
    // name alone does not identify a button.
    QList<QPushButton*> buttons;
    for (QPushButton* button : box->findChildren<QPushButton*>()) {
        const QString name = button->objectName();
        // isVisibleTo() asks whether the button would show if the box did, so buttons the box has
        // hidden drop out even when the box itself is not on screen.
        if (button->isVisibleTo(box) && (name == "button_ok" || name == "button_cancel"))
            buttons << button;
    }
    // findChildren() follows the object tree, not the screen, so the order has to come from the
    // positions. They are meaningful only once the box has been laid out.
    std::sort(buttons.begin(), buttons.end(), [](QPushButton* a, QPushButton* b) {
        return a->mapToGlobal(QPoint()).y() < b->mapToGlobal(QPoint()).y();
    });
    return buttons;
}

// Acts on the modal dialog as soon as the event loop of exec() runs it.
void WhenModal(std::function<void(QDialog*)> action)
{
    // Must be called before the blocking call. The zero timer cannot fire until an event loop
    // runs, which is the one inside exec(). Callers capture locals by reference, so those locals
    // must live until the box has returned.
    KvTest::ExpectModal();
    QTimer::singleShot(0, [action] {
        // A failed check in here leaves only this lambda, not the test function that queued it.
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        action(dialog);
    });
}

// What the test does to end the box: press a stacked button (0 = top), or close it.
enum Ending
{
    // Negative values keep these two apart from the button indexes, so a single int column can
    // hold either kind.
    kCloseButton = -1,
    kEscape = -2
};

void EndBox(QDialog* box, int ending)
{
    // Three ways out: the title bar's close button, the Escape key, or a stacked button by its
    // index from the top. For the last, the index must be one the box really shows: 0 or 1 with
    // two buttons, 0 to 2 with three.
    if (ending == kCloseButton) {
        auto* close = box->findChild<QPushButton*>(QStringLiteral("close_button"));
        QVERIFY(close);
        close->click();
    } else if (ending == kEscape) {
        QTest::keyClick(box, Qt::Key_Escape);
    } else {
        StackedButtons(box).value(ending)->click();
    }
}

QStringList Texts(const QList<QPushButton*>& buttons)
{
    QStringList texts;
    for (QPushButton* button : buttons)
        texts << button->text();
    return texts;
}

} // namespace

// Qt Test runs the private slots as tests, taking the rows for a test from the slot of the same
// name ending in _data. m_opened holds the addresses handed to the desktop during the current run.
class CoreDialogs : public QObject
{
    Q_OBJECT
    QList<QUrl> m_opened;

public slots:
    // Called by name through the meta-object system, so it must stay a slot with this name and a
    // QUrl parameter. Being public keeps Qt Test from running it as a test.
    void OpenUrl(const QUrl& url) { m_opened << url; }

private slots:
    void initTestCase()
    {
        // Product and language are set before any dialog is built, since the expected texts below
        // are the English ones.
        OxApplication::getInstance()->InitProduct(QStringLiteral("kv"), QStringLiteral("overseas"));
        OxApplication::getInstance()->SetCurrentLanguage(QStringLiteral("English"));
        // From here on QDesktopServices::openUrl() hands these two schemes to OpenUrl() instead of
        // starting a browser or mail program.
        QDesktopServices::setUrlHandler(QStringLiteral("mailto"), this, "OpenUrl");
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "OpenUrl");
    }
    void cleanupTestCase()
    {
        // The handlers are process-wide and refer to this object, so they are taken back before it
        // goes.
        QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    }
    // Qt Test calls this before every data row as well as every plain test, so counts of opened
    // links start at zero each time.
    void init() { m_opened.clear(); }

    void messageBoxFlags_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("ending");
        QTest::addColumn<int>("result");
        // The expected codes are 3 for the confirming button (OK or Yes), 1 for Cancel, and 0 when
        // the box is closed or escaped. With OK and Cancel, index 0 therefore gives 3 and index 1
        // gives 1.
        const int ok = QMessageBox::Ok, cancel = QMessageBox::Cancel, yes = QMessageBox::Yes,
                  no = QMessageBox::No;
        QTest::newRow("ok") << ok << QStringList{"OK"} << 0 << 3;
        QTest::newRow("ok cancel, top") << (ok | cancel) << QStringList{"OK", "Cancel"} << 0 << 3;
        QTest::newRow("ok cancel, lowest") << (ok | cancel) << QStringList{"OK", "Cancel"} << 1 << 1;
        QTest::newRow("yes cancel, lowest") << (yes | cancel) << QStringList{"Yes", "Cancel"} << 1 << 1;
        QTest::newRow("yes no") << (yes | no) << QStringList{"Yes", "NO"} << 0 << 3;
        // At most two buttons are drawn: when all four flags are set, OK wins over Yes and Cancel
        // over No.
        QTest::newRow("all four") << (ok | cancel | yes | no) << QStringList{"OK", "Cancel"} << 1 << 1;
        QTest::newRow("ok, closed") << ok << QStringList{"OK"} << int(kCloseButton) << 0;
        QTest::newRow("ok cancel, escape")
            << (ok | cancel) << QStringList{"OK", "Cancel"} << int(kEscape) << 0;
        // Without a flag the box knows, no button is drawn at all, and the title bar remains as
        // the way out with result 0.
        QTest::newRow("no flags") << 0 << QStringList{} << int(kCloseButton) << 0;
        QTest::newRow("other bits only")
            << int(QMessageBox::Save | QMessageBox::Help) << QStringList{} << int(kCloseButton) << 0;
    }
    void messageBoxFlags()
    {
        QFETCH(int, flags);
        QFETCH(QStringList, texts);
        QFETCH(int, ending);
        QFETCH(int, result);
        QStringList seen;
        WhenModal([&](QDialog* box) {
            seen = Texts(StackedButtons(box));
            EndBox(box, ending);
        });
        QCOMPARE(OxMessageBox::information(true, nullptr, nullptr, "Title", "Text", QString(), flags, 332),
                 result);
        // The action ran inside the call above, so the texts are filled in by now. Comparing them
        // separately catches a right code from a wrongly labelled button.
        QCOMPARE(seen, texts);
    }

    void messageBoxThreeTexts_data()
    {
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("ending");
        QTest::addColumn<int>("result");
        // Texts are passed from bottom to top, and the code is the place in that argument order,
        // counted from 1. "Save" is the third argument, so it is drawn at index 0 and gives 3;
        // "Cancel" is the first, drawn at index 2, and gives 1.
        const QStringList close{"Cancel", "Don't Save", "Save"};
        const QStringList drawn{"Save", "Don't Save", "Cancel"};
        QTest::newRow("save") << close << drawn << 0 << 3;
        QTest::newRow("don't save") << close << drawn << 1 << 2;
        QTest::newRow("cancel") << close << drawn << 2 << 1;
        QTest::newRow("closed") << close << drawn << int(kCloseButton) << 0;
        // An empty text leaves its button out without renumbering the others: "Open" alone sits at
        // index 0 and still gives 3, while "Close" alone sits at index 0 and gives 1.
        QTest::newRow("third only") << QStringList{"", "", "Open"} << QStringList{"Open"} << 0 << 3;
        QTest::newRow("first only") << QStringList{"Close", "", ""} << QStringList{"Close"} << 0 << 1;
        QTest::newRow("none") << QStringList{"", "", ""} << QStringList{} << int(kEscape) << 0;
    }
    void messageBoxThreeTexts()
    {
        QFETCH(QStringList, given);
        QFETCH(QStringList, texts);
        QFETCH(int, ending);
        QFETCH(int, result);
        QStringList seen;
        WhenModal([&](QDialog* box) {
            seen = Texts(StackedButtons(box));
            EndBox(box, ending);
        });
        QCOMPARE(OxMessageBox::information(true, nullptr, nullptr, "Close", "Save changes?",
                                           "Your changes will be lost if you don't save them", given.at(0),
                                           given.at(1), given.at(2)),
                 result);
        QCOMPARE(seen, texts);
    }

    // Return answers the focused button; with none focused, the default one (the top one when the
    // caller names none).
    void messageBoxReturnAnswers_data()
    {
        QTest::addColumn<int>("defaultButton");
        QTest::addColumn<int>("focused"); // result code of the button given focus; 0 the box as shown
        QTest::addColumn<int>("result");
        // Four defaults with four focus states make 16 rows. Default 0 names no button and so
        // expects 3, the top one. In the focus rows the expected code is the focused button's,
        // whatever the default is.
        for (int defaultButton = 0; defaultButton <= 3; ++defaultButton) {
            QTest::addRow("default %d, as shown", defaultButton)
                << defaultButton << 0 << (defaultButton == 0 ? 3 : defaultButton);
            for (int focused = 1; focused <= 3; ++focused)
                QTest::addRow("default %d, focus on %d", defaultButton, focused)
                    << defaultButton << focused << focused;
        }
    }
    void messageBoxReturnAnswers()
    {
        QFETCH(int, defaultButton);
        QFETCH(int, focused);
        QFETCH(int, result);
        bool answeredByReturn = false;
        WhenModal([&](QDialog* box) {
            const QList<QPushButton*> stacked = StackedButtons(box);
            QCOMPARE(stacked.size(), 3);
            // Turns a result code into an index from the top: code 3 is index 0, code 1 is index
            // 2.
            if (focused > 0)
                stacked.at(3 - focused)->setFocus();
            // With nothing focused inside the box, the key goes to the dialog itself, which then
            // has to find its default button.
            QWidget* target = box->focusWidget() ? box->focusWidget() : box;
            QTest::keyClick(target, Qt::Key_Return);
            // keyClick() delivers the key synchronously, so an answered box is already hidden
            // here. If Return did nothing, reject() still ends exec(), and the test fails below
            // instead of hanging.
            answeredByReturn = !box->isVisible();
            if (!answeredByReturn)
                box->reject();
        });
        QCOMPARE(OxMessageBox::information(true, nullptr, nullptr, "Close", "Save changes?", QString(),
                                           "Cancel", "Don't Save", "Save", defaultButton),
                 result);
        QVERIFY(answeredByReturn);
    }

    void messageBoxTipAndIcon()
    {
        // Shown with show() rather than exec(), so the test can go on changing the box while it is
        // up. isVisible() needs the box on screen, or the tip would count as hidden in both
        // checks.
        OxMessageBox box(true, nullptr, "Title", "Text", QString(), QMessageBox::Ok);
        box.show();
        auto* tip = box.findChild<QLabel*>(QStringLiteral("label_tip"));
        QVERIFY(tip && !tip->isVisible());
        box.SetTip(QStringLiteral("More detail"));
        QVERIFY(tip->isVisible());
        auto* icon = box.findChild<QLabel*>(QStringLiteral("box_icon"));
        // "warn" is the icon of a box that was given none; SetIconName() replaces it on the live
        // box.
        QCOMPARE(icon->property("icon").toString(), QStringLiteral("warn"));
        box.SetIconName(QStringLiteral("error"));
        QCOMPARE(icon->property("icon").toString(), QStringLiteral("error"));
        QCOMPARE(box.findChild<QLabel*>(QStringLiteral("box_text"))->text(), QStringLiteral("Text"));
    }

    void messageBoxWidth()
    {
        // The requested width is a wish with a lower limit: asking for 100 still gives a content
        // of at least 280 + 40 = 320, while asking for 600 gives at least 600.
        OxMessageBox narrow(true, nullptr, "T", "Text", QString(), QMessageBox::Ok);
        narrow.SetBoxWidth(100);
        narrow.show();
        QVERIFY(narrow.contentWidget()->width() >= 280 + 40);
        OxMessageBox wide(true, nullptr, "T", "Text", QString(), QMessageBox::Ok);
        wide.SetBoxWidth(600);
        wide.show();
        QVERIFY(wide.contentWidget()->width() >= 600);
    }

    void dialogButtonOptions_data()
    {
        QTest::addColumn<DialogButtonOptions>("options");
        QTest::addColumn<int>("minimumWidth");
        QTest::addColumn<int>("fixedHeight"); // 0: left to the skin
        QTest::addColumn<bool>("takesFocus");
        // A default-built options object stands for 88 wide at least, 28 high and focusable; the
        // later rows change one or two of these and expect the rest to stay.
        QTest::newRow("row button") << DialogButtonOptions() << 88 << 28 << true;
        QTest::newRow("beside a field") << DialogButtonOptions().NoFocus() << 88 << 28 << false;
        QTest::newRow("text wide") << DialogButtonOptions().MinimumWidth(0).Height(24) << 0 << 24 << true;
        QTest::newRow("skin high") << DialogButtonOptions().Height(0) << 88 << 0 << true;
    }

    void dialogButtonOptions()
    {
        QFETCH(DialogButtonOptions, options);
        QFETCH(int, minimumWidth);
        QFETCH(int, fixedHeight);
        QFETCH(bool, takesFocus);
        QWidget parent;
        QPushButton* button = MakeDialogButton("button_ok", QStringLiteral("OK"), &parent, options);
        QCOMPARE(button->parent(), &parent);
        QCOMPARE(button->objectName(), QStringLiteral("button_ok"));
        QCOMPARE(button->minimumWidth(), minimumWidth);
        // A fixed height shows as equal minimum and maximum. Height 0 sets no limit, which leaves
        // the maximum at Qt's own upper bound.
        if (fixedHeight > 0) {
            QCOMPARE(button->minimumHeight(), fixedHeight);
            QCOMPARE(button->maximumHeight(), fixedHeight);
        } else {
            QCOMPARE(button->maximumHeight(), QWIDGETSIZE_MAX);
        }
        QCOMPARE(button->focusPolicy() != Qt::NoFocus, takesFocus);
    }

    void maskCoversTheWindowOnlyWhileTheBoxIsUp()
    {
        QWidget window;
        window.resize(400, 300);
        window.show();
        bool maskedDuringBox = false;
        // The callback answers in place of a user. It runs while information() is still in
        // progress, the only time the mask can be seen. It gives 3 if both buttons are there and
        // -1 otherwise, so a wrong button count fails the answer check as well.
        OxMessageBox::SetPresetAnswer([&](OxMessageBox* box) {
            maskedDuringBox = window.findChild<QLabel*>(QStringLiteral("label_mask_no")) != nullptr;
            return StackedButtons(box).size() == 2 ? 3 : -1;
        });
        const int answer = OxMessageBox::information(true, &window, &window, "T", "Delete?", QString(),
                                                     QMessageBox::Ok | QMessageBox::Cancel, 332);
        // The preset is static and would answer the boxes of later tests too, so it is cleared
        // before any comparison can leave the function.
        OxMessageBox::SetPresetAnswer({});
        QCOMPARE(answer, 3);
        QVERIFY(maskedDuringBox);
        // Looked up straight after the call, with no events run in between: the mask must already
        // be gone from the window when the answer arrives.
        QVERIFY(!window.findChild<QLabel*>(QStringLiteral("label_mask_no")));
    }

    void nullMaskWidgetMasksNothing()
    {
        QWidget window;
        OxMessageBox::SetPresetAnswer([](OxMessageBox*) { return 1; });
        // The window is given as parent but not as the widget to mask. The first of the three
        // texts is the one given, so the preset 1 matches its code.
        QCOMPARE(OxMessageBox::information(true, &window, nullptr, "T", "X", "", "A", "", ""), 1);
        OxMessageBox::SetPresetAnswer({});
        // findChild() searches the whole subtree, so any label left below the window fails this,
        // not just one with the mask's name.
        QVERIFY(!window.findChild<QLabel*>());
    }

    void checkBoxResults_data()
    {
        QTest::addColumn<int>("ending");
        QTest::addColumn<bool>("check");
        QTest::addColumn<int>("result");
        // The codes differ from the message box: here the upper button gives 2, not 3. The lower
        // gives 1, and closing gives 0.
        QTest::newRow("ok") << 0 << true << 2;
        QTest::newRow("cancel") << 1 << false << 1;
        QTest::newRow("closed, checked") << int(kCloseButton) << true << 0;
    }
    void checkBoxResults()
    {
        QFETCH(int, ending);
        QFETCH(bool, check);
        QFETCH(int, result);
        OxCheckBox box(true, nullptr, "Close", "Close all tabs?", "Do not ask again", "Cancel", "Close All");
        QStringList seen;
        WhenModal([&](QDialog* dialog) {
            seen = Texts(StackedButtons(dialog));
            // The mark is set before the box ends, so the checks after exec() show what outlives
            // the closing.
            dialog->findChild<QCheckBox*>(QStringLiteral("chk_box"))->setChecked(check);
            EndBox(dialog, ending);
        });
        QCOMPARE(box.exec(), result);
        // Button texts are passed lower one first, so "Cancel", "Close All" is drawn as "Close
        // All" above "Cancel".
        QCOMPARE(seen, (QStringList{"Close All", "Cancel"}));
        // IsChecked() reports the mark even when the box was closed with result 0, so a caller has
        // to look at the result before acting on the mark.
        QCOMPARE(box.IsChecked(), check);
    }

    void checkMarksPersistInCheckIni()
    {
        const QString folder = OxApplication::getInstance()->AppCacheDirPath() + QStringLiteral("/setting");
        // Starts from no folder at all, so marks left by an earlier run cannot decide the outcome.
        QDir(folder).removeRecursively();
        // Asking for an unknown mark answers false. As the next two checks show, it creates the
        // folder but writes no file.
        QVERIFY(!OxCheckBox::IsMarked(QStringLiteral("close_all")));
        QVERIFY(QFileInfo(folder).isDir());
        QVERIFY(!QFile::exists(folder + QStringLiteral("/check.ini")));

        OxCheckBox::SetMarked(QStringLiteral("close_all"), true);
        OxCheckBox::SetMarked(QStringLiteral("new_batch"), false);
        QSettings onDisk(folder + QStringLiteral("/check.ini"), QSettings::IniFormat);
        // Marks are stored as the words true and false, and a cleared mark is written out rather
        // than removed.
        QCOMPARE(onDisk.value(QStringLiteral("close_all")).toString(), QStringLiteral("true"));
        QCOMPARE(onDisk.value(QStringLiteral("new_batch")).toString(), QStringLiteral("false"));
        QVERIFY(OxCheckBox::IsMarked(QStringLiteral("close_all")));
        QVERIFY(!OxCheckBox::IsMarked(QStringLiteral("new_batch")));

        // A mark written by another run of the program is read back.
        QFile file(folder + QStringLiteral("/check.ini"));
        // WriteOnly truncates the file, so the marks set above vanish from it. close_all turning
        // false below shows that IsMarked() goes by the file's present content and not by what
        // this process last set. QSettings reads keys without a group from the [General] section.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Text));
        file.write("[General]\npdf_Launcher=true\n");
        file.close();
        QVERIFY(OxCheckBox::IsMarked(QStringLiteral("pdf_Launcher")));
        QVERIFY(!OxCheckBox::IsMarked(QStringLiteral("close_all")));
    }

    void languageListSelection_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("answer");
        QTest::newRow("current listed") << "German"
                                        << "German";
        QTest::newRow("current missing: first entry") << "Klingon"
                                                      << "German";
    }
    void languageListSelection()
    {
        QFETCH(QString, current);
        QFETCH(QString, answer);
        UILanguageSet dialog;
        // Each pair is the name shown and the value answered. The list is given with English first
        // but shown sorted by name, which puts "Deutsch" at index 0. An unknown current language
        // therefore falls back to "German", not to the first pair passed in.
        dialog.SetLanguageList(current,
                               {{"English", "English"}, {"Deutsch", "German"}, {"简体中文", "Chinese"}});
        auto* combo = dialog.findChild<QComboBox*>(QStringLiteral("cmb_langauge"));
        QCOMPARE(combo->count(), 3);
        QCOMPARE(combo->itemText(0), QStringLiteral("Deutsch"));
        QCOMPARE(dialog.GetLanguage(), answer);
        WhenModal([](QDialog* d) { d->findChild<QPushButton*>(QStringLiteral("button_ok"))->click(); });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    }

    void emptyLanguageListAnswersNothing()
    {
        UILanguageSet dialog;
        dialog.SetLanguageList(QStringLiteral("English"), {});
        // With no entries there is nothing to select, and the answer is an empty string rather
        // than the current language passed in.
        QCOMPARE(dialog.GetLanguage(), QString());
        WhenModal([](QDialog* d) { d->findChild<QPushButton*>(QStringLiteral("button_cancel"))->click(); });
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    }

    void aboutVersion_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("shown");
        // The label always carries three numbers: a fourth part is cut off, a missing one becomes
        // 0 ("2.1" gives "2.1.0"), and text that is no version gives "0.0.0".
        QTest::newRow("four parts") << "1.2.3.45"
                                    << "1.2.3";
        QTest::newRow("two parts") << "2.1"
                                   << "2.1.0";
        QTest::newRow("three parts") << "2.1.1"
                                     << "2.1.1";
        QTest::newRow("not a version") << "beta"
                                       << "0.0.0";
        QTest::newRow("empty") << ""
                               << "0.0.0";
    }
    void aboutVersion()
    {
        QFETCH(QString, value);
        QFETCH(QString, shown);
        OxApplication* app = OxApplication::getInstance();
        // The value belongs to the shared application object. It is restored as soon as the dialog
        // is built, so the label must take its text in the constructor, and a failed comparison
        // cannot leave the test value behind.
        const QString saved = app->GetAppValue(QStringLiteral("AppVersion"));
        app->SetAppValue(QStringLiteral("AppVersion"), value);
        UIAbout about;
        app->SetAppValue(QStringLiteral("AppVersion"), saved);
        QCOMPARE(about.findChild<QLabel*>(QStringLiteral("label_version"))->text(),
                 QStringLiteral("Version: ") + shown);
    }

    void aboutTextsComeFromTheEdition()
    {
        UIAbout about;
        QCOMPARE(about.findChild<QLabel*>(QStringLiteral("label_name"))->text(), QStringLiteral("Korvan"));
        QVERIFY(!about.findChild<QLabel*>(QStringLiteral("label_slogan"))->text().isEmpty());
        const QString links = about.findChild<QLabel*>(QStringLiteral("label_link"))->text();
        // The links carry key names instead of addresses; SlotClickLink() receives such a key and
        // finds the address for it.
        QVERIFY(links.contains(QStringLiteral("href = WebsiteUrl>")));
        QVERIFY(links.contains(QStringLiteral("href = SupportUrl>")));
        QVERIFY(about.findChild<QLabel*>(QStringLiteral("label_copyright"))->text().contains("&copy;"));
        QVERIFY(about.findChild<QLabel*>(QStringLiteral("label_logo_kv")));
    }

    void aboutLinksOpenThroughTheDesktop()
    {
        UIAbout about;
        about.SlotClickLink(QStringLiteral("WebsiteUrl"));
        about.SlotClickLink(QStringLiteral("SupportUrl"));
        // An unknown key opens nothing, so three clicks leave two addresses.
        about.SlotClickLink(QStringLiteral("NoSuchLink"));
        QCOMPARE(m_opened.size(), 2);
        QCOMPARE(m_opened.at(0).scheme(), QStringLiteral("https"));
        QCOMPARE(m_opened.at(1).scheme(), QStringLiteral("mailto"));
        QCOMPARE(m_opened.at(1).path(), QStringLiteral("support@korvan.example.com"));
        // The subject is compared fully decoded, because the query holds it percent-encoded.
        QCOMPARE(QUrlQuery(m_opened.at(1)).queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
                 QStringLiteral("Korvan for Win Feedback"));
    }

    // A link the desktop cannot open is told with its address, so that the user can reach it
    // another way; an opened one goes without a word.
    void aboutLinkTheDesktopCannotOpenIsTold_data()
    {
        QTest::addColumn<bool>("opens");
        QTest::newRow("opened") << true;
        QTest::newRow("not opened") << false;
    }
    void aboutLinkTheDesktopCannotOpenIsTold()
    {
        QFETCH(bool, opens);
        // Without the handlers, openUrl() falls through to the platform, and this row expects that
        // to fail.
        if (!opens) {
            QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
            QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        }
        // Collects the boxes shown while it lives, so the failure message can be read as text
        // instead of being answered by hand.
        ScriptedBoxes boxes;
        {
            UIAbout about;
            about.SlotClickLink(QStringLiteral("WebsiteUrl"));
            about.SlotClickLink(QStringLiteral("SupportUrl"));
        }
        // Put back for both rows and ahead of the comparisons, so that a failure here does not
        // leave later tests without handlers.
        QDesktopServices::setUrlHandler(QStringLiteral("mailto"), this, "OpenUrl");
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "OpenUrl");
        QCOMPARE(m_opened.size(), opens ? 2 : 0);
        if (opens) {
            QCOMPARE(boxes.shown, QStringList());
            return;
        }
        // One box per failed link. The web address is matched only at its start, while the mail
        // link must show the bare address, without the mailto scheme or the subject.
        QCOMPARE(boxes.shown.size(), 2);
        QVERIFY2(boxes.shown.at(0).startsWith(
                     QStringLiteral("The link could not be opened|https://korvan.example.com")),
                 qPrintable(boxes.shown.at(0)));
        QCOMPARE(boxes.shown.at(1),
                 QStringLiteral("The link could not be opened|support@korvan.example.com"));
    }

    void mailtoEncodesTheSubject()
    {
        // The subject is made of characters with a meaning in a URL. Left unencoded, "&" would
        // split the query into two items and "#" would start a fragment, so one item with the full
        // text shows that they were escaped.
        const QUrl url = UIAbout::LinkTarget(QStringLiteral("help@example.com"), QStringLiteral("A&B ?#=x"));
        QCOMPARE(url.scheme(), QStringLiteral("mailto"));
        QCOMPARE(url.path(), QStringLiteral("help@example.com"));
        QCOMPARE(QUrlQuery(url).queryItems(QUrl::FullyDecoded).size(), 1);
        QCOMPARE(QUrlQuery(url).queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
                 QStringLiteral("A&B ?#=x for Win Feedback"));
        QVERIFY(!url.toString(QUrl::FullyEncoded).contains(QLatin1Char(' ')));
        // A web address is passed through as a link of its own instead of being turned into
        // mailto.
        QCOMPARE(UIAbout::LinkTarget(QStringLiteral("https://korvan.example.com/en/"), QString()).host(),
                 QStringLiteral("korvan.example.com"));
    }
};

// The tests reach the application through OxApplication::getInstance(), so that class is named
// here as the application type.
KVTEST_MAIN_APP(CoreDialogs, OxApplication)
#include "core_dialogs.moc"
