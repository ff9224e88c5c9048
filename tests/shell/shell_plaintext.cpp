// Text from a document or the file system (comment authors and contents, link targets, document
// properties, file and tab names) shows as it is, wherever the program shows it: a name that begins
// with a tag must not render as markup in a label, a message or a tool tip.
#include "kvtest.h"
#include "shellfixture.h"

#include <bubbletipwidget.h>
#include <dialog/docproperty.h>
#include <dialog/pswbox.h>
#include <oxapplication.h>
#include <oxmessagebox.h>
#include <panel/notepanel.h>
#include <qwkdialogbar.h>
#include <view/cpdfwidget.h>

#include <QLabel>
#include <QMessageBox>
#include <QTextDocument>

#include <functional>

namespace {

// Lays the markup out as a rich-text label would and keeps the characters that remain: "<b>x</b>"
// comes back as "x", so any text that was taken as markup no longer equals its source.
QString AsPlain(const QString& html)
{
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText();
}

// What a label shows of its text.
QString Shown(const QLabel* label)
{
    const QString text = label->text();
    const Qt::TextFormat format = label->textFormat();
    // Mirrors how QLabel chooses: RichText is parsed in any case, AutoText only when Qt's own
    // guess says so, and PlainText reaches the return below unchanged.
    if (format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(text)))
        return AsPlain(text);
    return text;
}

// What a tool tip shows of its text.
QString ShownTip(const QString& tip)
{
    // A tool tip has no text format to set, so Qt guesses from the string alone. Text with a tag
    // must therefore arrive escaped, and the conversion here turns it back into what the user
    // reads.
    return Qt::mightBeRichText(tip) ? AsPlain(tip) : tip;
}

// Each case shows the text somewhere and answers what the user sees there (one entry per place).
using Case = std::function<QStringList(const QString& text)>;

QMap<QString, Case> Cases()
{
    // Each case builds its widget on the stack and returns copied strings, so nothing outlives the
    // call. The names given to findChild must match the object names in the widgets, because Shown
    // uses the pointer without a null check.
    return {
        {QStringLiteral("message box"),
         [](const QString& text) {
             OxMessageBox box(true, nullptr, QString(), text, text, QMessageBox::Ok);
             return QStringList{Shown(box.findChild<QLabel*>(QStringLiteral("box_text"))),
                                Shown(box.findChild<QLabel*>(QStringLiteral("label_tip")))};
         }},
        {QStringLiteral("sticky-note author"),
         [](const QString& text) {
             NotePanel panel;
             panel.SetNote(text, QStringLiteral("01/02/2026 10:00:00"), QStringLiteral("note"));
             return QStringList{Shown(panel.findChild<QLabel*>(QStringLiteral("label_user")))};
         }},
        {QStringLiteral("password prompt file name"),
         [](const QString& text) {
             PswBox box;
             box.SetBoxText(text);
             return QStringList{Shown(box.findChild<QLabel*>(QStringLiteral("label_tip")))};
         }},
        {QStringLiteral("document properties"),
         [](const QString& text) {
             DocProperty box(nullptr, {{QStringLiteral("file"), text},
                                       {QStringLiteral("author"), text},
                                       {QStringLiteral("creator"), text},
                                       {QStringLiteral("producer"), text}});
             QStringList shown;
             for (QLabel* label : box.findChildren<QLabel*>()) {
                 // Picks out the value labels by their raw text, which skips captions. If no label
                 // holds the text unchanged, the list stays empty and the test fails on that.
                 if (label->text() == text) {
                     shown << Shown(label);
                     // An unset tool tip shows nothing, and adding it would compare an empty
                     // string with the text.
                     if (!label->toolTip().isEmpty())
                         shown << ShownTip(label->toolTip());
                 }
             }
             return shown;
         }},
        {QStringLiteral("dialog title"),
         [](const QString& text) {
             QWKDialogBar bar;
             bar.SetTitle(text, true);
             auto* title = bar.findChild<QLabel*>(QStringLiteral("bar_title"));
             // The tool tip is added unconditionally here, so a title without one fails the
             // comparison.
             return QStringList{Shown(title), ShownTip(title->toolTip())};
         }},
        {QStringLiteral("tab title bubble"),
         [](const QString& text) {
             BubbleTipWidget bubble;
             bubble.SetText(text);
             return QStringList{Shown(bubble.findChild<QLabel*>(QStringLiteral("label_text")))};
         }},
        {QStringLiteral("link target tip"),
         [](const QString& text) {
             CPdfWidget view;
             // The slot is found by name at run time, so renaming it still compiles. The view
             // lives in the calling thread, so the call is direct and the tip can be read on the
             // next line.
             QMetaObject::invokeMethod(&view, "SlotShowLinkText", Q_ARG(QString, text));
             return QStringList{ShownTip(view.toolTip())};
         }},
        {QStringLiteral("comment tip"),
         [](const QString& text) {
             CPdfWidget view;
             QMetaObject::invokeMethod(&view, "SlotShowCommentNote", Q_ARG(QString, text),
                                       Q_ARG(QString, text));
             // The tip is the author, a line break, then the text.
             const QString shown = ShownTip(view.toolTip());
             // Section 0 is the author and everything from section 1 on is the comment. This split
             // relies on the sample texts having no line break of their own.
             return QStringList{shown.section(QLatin1Char('\n'), 0, 0), shown.section(QLatin1Char('\n'), 1)};
         }},
    };
}

} // namespace

class ShellPlainText : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ShellFixture::Prepare(); }

    // Crosses the eight places with the three texts, giving 24 rows, each named after both so a
    // failure points to its place.
    void documentTextShowsAsItIs_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("text");
        // The last sample has no tag, yet Qt takes "&lt;" as a sign of rich text and would show "a
        // < b".
        const QStringList texts = {QStringLiteral("<b>x</b>"),
                                   QStringLiteral("<img src=\"a.png\">report.pdf"),
                                   QStringLiteral("a &lt; b")};
        for (const QString& place : Cases().keys()) {
            for (const QString& text : texts)
                QTest::newRow(qPrintable(place + QStringLiteral(": ") + text)) << place << text;
        }
    }

    void documentTextShowsAsItIs()
    {
        QFETCH(QString, place);
        QFETCH(QString, text);
        // A row carries only the place name, and the case is looked up again here. An unknown name
        // would give an empty function, which throws when called.
        const QStringList shown = Cases().value(place)(text);
        // Without this check an empty list would skip the loop and pass with nothing compared.
        QVERIFY(!shown.isEmpty());
        for (const QString& seen : shown)
            QCOMPARE(seen, text);
    }
};

KVTEST_MAIN_APP(ShellPlainText, OxApplication)
#include "shell_plaintext.moc"
