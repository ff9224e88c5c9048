// The Attachments side page on a document window: cards in id order with size, date and page,
// the buttons following the selection and the annotate permission, the checks before a file is
// added (kind, size, duplicate name), saving (identical bytes, hostile names reduced to a plain
// name inside the documents folder, a failed save reported), deleting with undo, opening through
// the window's one opener, and names drawn and shown as plain text.
#include "kvtest.h"
#include "scriptedboxes.h"
#include "sidefixture.h"

#include "attachmentmodule.h"
#include "cfilechooser.h"
#include "cfileutils.h"
#include "cpdfcore.h"
#include "pagemanagemodule.h"
#include "pdfdocument.h"
#include "pdffixtures.h"
#include "sidebar/attachmentpage.h"
#include "sidebar/cattachmentlistmodel.h"
#include "sidebar/cattachmentlistview.h"
#include "undomodule.h"
#include "view/cpdfwidget.h"
#include "window/mainbox.h"
#include "window/mainboxui.h"

#include <oxapplication.h>

#include <QDir>
#include <QFileInfo>
#include <QHelpEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolTip>

using namespace SideFixture;

namespace {

// Drives the Attachments page through its real widgets and reads results back from the model and
// the buttons. Names(), Row() and Buttons() reduce that state to plain strings and maps, so one
// comparison checks a whole page. Show() has to come before anything that uses Model().
struct AttachWindow : Window
{
    AttachmentPage* Page() const { return Ui().GetAttachmentPage(); }
    CAttachmentListView* List() const { return Page()->GetListView(); }
    // Null until the page is first shown, because the list has no model before then. qobject_cast
    // passes a null pointer through, so a test can check for that state, but Names() and Row()
    // would dereference it.
    CAttachmentListModel* Model() const { return qobject_cast<CAttachmentListModel*>(List()->model()); }
    QStackedWidget* Stack() const { return Page()->findChild<QStackedWidget*>(); }
    QLabel* Label(const char* name) const { return Page()->findChild<QLabel*>(QLatin1String(name)); }
    // Looks a button up by its object name, wherever it sits in the page's child tree. An unknown
    // name gives null, so the strings used here must match the object names set by the page.
    QPushButton* Button(const char* name) const
    {
        return Page()->findChild<QPushButton*>(QLatin1String(name));
    }
    void Show() const { Ui().buttonAttachment->click(); }
    // A card's values arrive as one map under the first role after Qt::UserRole. The keys read in
    // this file are file_name, file_size, date and page_no. A row past the end gives an empty map,
    // so comparisons fail without a crash.
    QVariantMap Row(int row) const { return Model()->index(row).data(Qt::UserRole + 1).toMap(); }
    // The names of the rows in order, joined by "|".
    QString Names() const
    {
        QStringList names;
        for (int row = 0; row < Model()->rowCount(); ++row)
            names << Row(row).value(QStringLiteral("file_name")).toString();
        return names.join(QLatin1Char('|'));
    }
    // Which of add, open, save and delete are enabled, as "1011".
    QString Buttons() const
    {
        // The order of this list fixes the meaning of each digit: "1000" is add alone, "0110" is
        // open and save without add or delete.
        QString states;
        for (const char* name : {"attach_add", "attach_open", "attach_save", "mark_delete"})
            states += Button(name)->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return states;
    }
};

// Answers every file dialog with answer while alive.
struct ChooserAnswer
{
    explicit ChooserAnswer(const QString& answer)
    {
        // The lambda keeps its own copy of answer, since it is called long after the constructor's
        // argument may be gone.
        CFileChooser::SetPresetAnswer([answer](const QString&, const QString&) { return answer; });
    }
    explicit ChooserAnswer(CFileChooser::PresetAnswer answer) { CFileChooser::SetPresetAnswer(answer); }
    // Clears the preset and does not restore an earlier one. When two of these overlap, the later
    // one answers, and its end leaves no answer at all, even if the first is still alive.
    ~ChooserAnswer() { CFileChooser::SetPresetAnswer(nullptr); }
};

// Holds a zero byte, a control byte and a byte that is not valid UTF-8. The explicit length is
// needed because construction from the bare literal would stop at the zero. The 15 bytes are 14
// written ones plus the literal's own terminator.
const QByteArray kAlpha = QByteArray("alpha\0\x01\xff bytes", 15);

} // namespace

// Qt Test runs the private slots in declaration order, with initTestCase() first, and calls a slot
// once per row of its _data partner. The tests share the files made in initTestCase(), so those
// that add or delete attachments work on copies.
class TestSidebarAttachments : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cardsInIdOrder();
    void emptyStateAndButtons();
    void addChecks_data();
    void addChecks();
    void saveWritesIdenticalBytesUnderAPlainName_data();
    void saveWritesIdenticalBytesUnderAPlainName();
    void failedSaveIsReported();
    void deleteAndUndo();
    void pageDeletionUndone();
    void openGoesThroughTheOpener();
    void namesArePlainText();

private:
    QString Path(const QString& name) const { return m_dir.filePath(name); }
    // Every document and input file lives in here and goes with the test object. Files saved into
    // the documents folder lie outside it and have to be removed by the test that wrote them.
    QTemporaryDir m_dir;
};

void TestSidebarAttachments::initTestCase()
{
    // The product is set up before the first window exists, and once for the whole run.
    OxApplication::getInstance()->InitProduct(QStringLiteral("kv"), QStringLiteral("overseas"));
    // This file hangs on a comment on the second page, while the three in the list belong to the
    // document itself. Several checks below depend on that difference.
    const File comment{"d.txt", "comment file"};
    QVERIFY(WriteFile(
        Path(QStringLiteral("files.pdf")),
        AttachmentsPdf({{"a.txt", kAlpha}, {"B.pdf", "%PDF-1.4 fake"}, {"c.bin", QByteArray(3000, 'c')}},
                       &comment)));
    QVERIFY(PdfFixtures::WriteDocument(Path(QStringLiteral("plain.pdf")), 1));
    // The save tests write into this folder for real, and it need not exist yet on a fresh
    // account.
    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

void TestSidebarAttachments::cardsInIdOrder()
{
    AttachWindow window;
    QVERIFY(window.Open(Path(QStringLiteral("files.pdf"))));
    // The model is created on first show, not when the document opens.
    QVERIFY(!window.List()->model());
    window.Show();
    QVERIFY(window.Model());
    // The engine lists them in another order than their ids.
    const std::vector<PDFCORE_ATTACHMENT_INFO> engine = window.Core()->GetDocument()->GetAttachmentInfoList();
    QCOMPARE(int(engine.size()), 4);
    // Guards the fixture: if the engine already returned ascending ids, the order check below
    // would pass without any sorting by the model.
    QVERIFY(engine.front().id.num > engine.back().id.num || engine[0].id.num > engine[1].id.num);
    QCOMPARE(window.Names(), QStringLiteral("a.txt|B.pdf|c.bin|d.txt"));
    // Sizes are compared with the shared formatter's output, so the test does not depend on how
    // that function rounds or names its units.
    QCOMPARE(window.Row(0).value(QStringLiteral("file_size")).toString(),
             OxBase::CFileUtils::FormatFileSize(kAlpha.size()));
    QCOMPARE(window.Row(2).value(QStringLiteral("file_size")).toString(),
             OxBase::CFileUtils::FormatFileSize(3000));
    QCOMPARE(window.Row(0).value(QStringLiteral("date")).toString(), QStringLiteral("03/07/2024 09:05:00"));
    // Zero or less means the file belongs to no page. A comment's file carries a page number
    // counted from one, so page index 1 reads as 2.
    QVERIFY(window.Row(0).value(QStringLiteral("page_no")).toInt() <= 0);
    QCOMPARE(window.Row(3).value(QStringLiteral("page_no")).toInt(), 2);
    // A zero in the first field makes the whole date blank, even though the other fields match the
    // valid date checked above.
    QCOMPARE(CAttachmentListModel::FormatDate(PDFCORE_DATETIME{0, 3, 7, 9, 5, 0}), QString());

    // Names are compared exactly, and only with document files.
    QVERIFY(window.Model()->ContainsFileName(QStringLiteral("B.pdf")));
    QVERIFY(!window.Model()->ContainsFileName(QStringLiteral("b.pdf")));
    QVERIFY(!window.Model()->ContainsFileName(QString()));

    // The comment's card shows its page; a document file's does not.
    QStyleOptionViewItem option;
    option.initFrom(window.List()->viewport());
    option.widget = window.List();
    option.rect = QRect(0, 0, 300, 92);
    // Runs the delegate's own paint() and collects the strings it draws, so the check covers what
    // a card shows and not just what the model holds.
    const auto drawn = [&](int row) {
        return DrawnTexts([&](QPainter* painter) {
            window.List()->itemDelegate()->paint(painter, option, window.Model()->index(row));
        });
    };
    QVERIFY(drawn(3).contains(QStringLiteral("Page 2")));
    // The strings are joined first so that "Page" is found anywhere in them, not only as a whole
    // entry.
    QVERIFY(!drawn(0).join(QLatin1Char('|')).contains(QStringLiteral("Page")));
    QCOMPARE(window.List()->itemDelegate()->sizeHint(option, window.Model()->index(0)), QSize(92, 92));

    // Showing the page again keeps its model.
    CAttachmentListModel* model = window.Model();
    window.Show();
    window.Show();
    QCOMPARE(window.Model(), model);
}

void TestSidebarAttachments::emptyStateAndButtons()
{
    {
        // The inner scope closes this window before the second document is opened.
        AttachWindow window;
        QVERIFY(window.Open(Path(QStringLiteral("plain.pdf"))));
        window.Show();
        // Stack page 0 is the empty state and page 1 the list, as the second half of the test
        // shows.
        QCOMPARE(window.Stack()->currentIndex(), 0);
        QCOMPARE(window.Label("page_title")->text(), QStringLiteral("Attachments"));
        QCOMPARE(window.Label("label_deep")->text(), QStringLiteral("No attachments"));
        QCOMPARE(window.Label("label_text")->text(),
                 QStringLiteral("The attachments on the file will be listed here"));
        QVERIFY(window.Label("attch_empty")->isVisible());
        // With nothing selected only add is available. The same holds below for a document that
        // has attachments.
        QCOMPARE(window.Buttons(), QStringLiteral("1000"));
        QVERIFY(!window.Button("mark_clear")->isVisible());
    }
    AttachWindow window;
    QVERIFY(window.Open(Path(QStringLiteral("files.pdf"))));
    window.Show();
    QCOMPARE(window.Stack()->currentIndex(), 1);
    QCOMPARE(window.Buttons(), QStringLiteral("1000"));
    window.List()->setCurrentIndex(window.Model()->index(1));
    // The buttons follow a turn of the event loop later.
    QTRY_COMPARE(window.Buttons(), QStringLiteral("1111"));
    // Without the annotate permission: no add and no delete, open and save still follow.
    window.Page()->SetEditable(false);
    // Compared without waiting: a change of permission has to reach the buttons at once, unlike a
    // change of selection.
    QCOMPARE(window.Buttons(), QStringLiteral("0110"));
    // Moves the selection again after the permission is gone, since following the new selection
    // must not switch add or delete back on.
    window.List()->clearSelection();
    window.List()->setCurrentIndex(window.Model()->index(2));
    QTRY_COMPARE(window.Buttons(), QStringLiteral("0110"));
    QVERIFY(!window.Button("mark_clear")->isVisible());
}

// The messages column is the exact result expected from the check, and attach says whether a new
// card should appear. Rows above 1 MiB end after the check, so attach plays no part in them.
void TestSidebarAttachments::addChecks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("attach");
    const QString tooBig = QStringLiteral("The size of the attachment cannot exceed 500 MB.");
    const QString kind = QStringLiteral("Failed to open, unsupported file format.");
    QTest::newRow("small file") << QStringLiteral("notes.txt") << qint64(1234) << QStringList() << true;
    QTest::newRow("same name as a document file")
        << QStringLiteral("a.txt") << qint64(10)
        << QStringList{QStringLiteral("The attachment list already contains a file named "
                                      "\"a.txt\".")}
        << false;
    // A name clashes only with the document's own files, so a second d.txt is accepted beside the
    // comment's one.
    QTest::newRow("same name as a comment's file")
        << QStringLiteral("d.txt") << qint64(10) << QStringList() << true;
    QTest::newRow("same name in another case")
        << QStringLiteral("b.pdf") << qint64(10) << QStringList() << true;
    // The suffix is matched without regard to case, unlike the names in the duplicate check.
    QTest::newRow("application bundle")
        << QStringLiteral("setup.APP") << qint64(10) << QStringList{kind} << false;
    QTest::newRow("application in lower case")
        << QStringLiteral("c.app") << qint64(10) << QStringList{kind} << false;
    QTest::newRow("600 MB") << QStringLiteral("big.bin") << qint64(600) * 1024 * 1024 << QStringList{tooBig}
                            << false;
    // 500 * 1024 * 1024 is 524288000. The limit itself is allowed and one byte more is refused, so
    // the pair of rows pins the comparison to "greater than".
    QTest::newRow("exactly 500 MiB") << QStringLiteral("edge.bin") << qint64(524288000) << QStringList()
                                     << false;
    QTest::newRow("one byte over") << QStringLiteral("over.bin") << qint64(524288001) << QStringList{tooBig}
                                   << false;
}

void TestSidebarAttachments::addChecks()
{
    QFETCH(QString, name);
    QFETCH(qint64, size);
    QFETCH(QStringList, messages);
    QFETCH(bool, attach);
    // A fresh copy of the document for every case.
    const QString pdf =
        Path(QStringLiteral("add-%1.pdf").arg(QTest::currentDataTag()).replace(QLatin1Char(' '), '_'));
    // QFile::copy() does not overwrite, so the target name is built from the row's tag to be
    // unique.
    QVERIFY(QFile::copy(Path(QStringLiteral("files.pdf")), pdf));
    QDir().mkpath(Path(QStringLiteral("new")));
    // A folder of its own lets the file keep exactly the name under test, which is what the
    // duplicate check looks at.
    const QString file = Path(QStringLiteral("new/") + name);
    {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        QVERIFY(out.resize(size)); // sparse: big sizes cost no disk
    }
    AttachWindow window;
    QVERIFY(window.Open(pdf));
    window.Show();
    // Asks for the verdict directly, without any dialog. The click further down then has to show
    // the same messages to the user.
    QCOMPARE(window.List()->CheckNewAttachment(file), messages);
    if (size > 1024 * 1024)
        return; // the checks alone: a file this big is not read into the document here

    const QString before = window.Names();
    // The scripted boxes and the file answer must be in place before the click, because the
    // dialogs are answered while the click is being handled.
    ScriptedBoxes boxes;
    ChooserAnswer chooser(file);
    window.Button("attach_add")->click();
    // Checking the count first keeps the index in the loop within range, as QCOMPARE leaves the
    // function when it fails.
    QCOMPARE(boxes.shown.size(), messages.size());
    for (int i = 0; i < messages.size(); ++i)
        QVERIFY2(boxes.shown[i].contains(messages[i]), qPrintable(boxes.shown[i]));
    if (!attach) {
        QCOMPARE(window.Names(), before);
        return;
    }
    // The new file is the last card, and the document is changed.
    QCOMPARE(window.Names(), before + QLatin1Char('|') + name);
    QCOMPARE(window.Row(window.Model()->rowCount() - 1).value(QStringLiteral("file_size")).toString(),
             OxBase::CFileUtils::FormatFileSize(size));
    // Waits, because the changed state may be reported after the click has returned.
    QTRY_VERIFY(window.Core()->IsDirty());
}

// The stored names go into the PDF with backslash escapes: a doubled backslash stands for one, and
// \001 or \n for a control character. The expected name ends in a dot when there is no suffix,
// since the proposal is base name, dot, suffix.
void TestSidebarAttachments::saveWritesIdenticalBytesUnderAPlainName_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << QByteArray("report.final.pdf") << QStringLiteral("report.final.pdf");
    QTest::newRow("no suffix") << QByteArray("README") << QStringLiteral("README.");
    QTest::newRow("leading dots") << QByteArray("..profile") << QStringLiteral("profile.");
    QTest::newRow("parent folders") << QByteArray("../../.ssh/id_rsa") << QStringLiteral("id_rsa.");
    QTest::newRow("backslashes") << QByteArray("..\\\\..\\\\boot.ini") << QStringLiteral("boot.ini");
    QTest::newRow("control characters") << QByteArray("a\\001b\\nc\\033.txt") << QStringLiteral("abc.txt");
    // Nothing is left once the dots are stripped, so a fixed base name takes over.
    QTest::newRow("only dots") << QByteArray("..") << QStringLiteral("Attachment.");
    // The base name is shortened and the suffix kept: 156 letters plus the four characters of
    // ".txt" make 160.
    QTest::newRow("very long") << QByteArray(300, 'n') + ".txt" << QString(156, QLatin1Char('n')) + ".txt";
}

void TestSidebarAttachments::saveWritesIdenticalBytesUnderAPlainName()
{
    QFETCH(QByteArray, stored);
    QFETCH(QString, expected);
    // The zero byte and the CR LF pair would expose a save that treats the content as text. Adding
    // the stored name gives each row its own content.
    const QByteArray bytes = QByteArray("payload\0\r\n", 10) + stored;
    const QString pdf =
        Path(QStringLiteral("save-%1.pdf").arg(QTest::currentDataTag()).replace(QLatin1Char(' '), '_'));
    QVERIFY(WriteFile(pdf, AttachmentsPdf({{stored, bytes}})));
    AttachWindow window;
    QVERIFY(window.Open(pdf));
    window.Show();
    QCOMPARE(window.Model()->rowCount(), 1);
    window.List()->setCurrentIndex(window.Model()->index(0));
    QTRY_VERIFY(window.Button("attach_save")->isEnabled());

    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Declared before the chooser because the lambda writes to it by reference, so it has to
    // outlive the preset answer.
    QString proposed;
    // Returning the start path acts like a user who accepts the proposal unchanged, so the file is
    // written exactly where the page suggested.
    ChooserAnswer chooser([&proposed](const QString&, const QString& start) {
        proposed = start;
        return start;
    });
    window.Button("attach_save")->click();
    // Folder and name are checked apart: "../../.ssh/id_rsa" must end up as "id_rsa." directly
    // inside the documents folder.
    QCOMPARE(QFileInfo(proposed).absolutePath(), QFileInfo(documents).absoluteFilePath());
    QCOMPARE(QFileInfo(proposed).fileName(), expected);
    // The filter follows the cleaned name, so it reads "*.pdf" for report.final.pdf and "*." for a
    // name without a suffix.
    QCOMPARE(CFileChooser::LastRequest().filter,
             QStringLiteral("Export File(*.%1)").arg(QFileInfo(expected).suffix()));
    QCOMPARE(ReadFile(proposed), bytes);
    QVERIFY(QFile::remove(proposed));
}

void TestSidebarAttachments::failedSaveIsReported()
{
    AttachWindow window;
    QVERIFY(window.Open(Path(QStringLiteral("files.pdf"))));
    window.Show();
    window.List()->setCurrentIndex(window.Model()->index(0));
    // The folder is never created, so the file cannot be opened for writing and the save fails
    // after the dialog was answered.
    const QString target = Path(QStringLiteral("missing-folder/a.txt"));
    ScriptedBoxes boxes;
    ChooserAnswer chooser(target);
    window.List()->SaveAttachment();
    QCOMPARE(boxes.shown.size(), 1);
    QVERIFY2(boxes.shown[0].contains(QStringLiteral("could not be saved")), qPrintable(boxes.shown[0]));
    QVERIFY(!QFileInfo::exists(target));
    // A cancelled dialog saves nothing and says nothing.
    ChooserAnswer cancel{QString()};
    // The second preset has replaced the first, and its empty path stands for a cancelled dialog.
    // The box count staying at 1 shows that no further message came up.
    window.List()->SaveAttachment();
    QCOMPARE(boxes.shown.size(), 1);
}

void TestSidebarAttachments::deleteAndUndo()
{
    const QString pdf = Path(QStringLiteral("delete.pdf"));
    QVERIFY(QFile::copy(Path(QStringLiteral("files.pdf")), pdf));
    AttachWindow window;
    QVERIFY(window.Open(pdf));
    window.Show();
    window.List()->setCurrentIndex(window.Model()->index(1));
    QTRY_VERIFY(window.Button("mark_delete")->isEnabled());
    window.Button("mark_delete")->click();
    // The names are compared right after the click, so the model has to be up to date by the time
    // the deletion returns.
    QCOMPARE(window.Names(), QStringLiteral("a.txt|c.bin|d.txt"));
    // The comment's file goes with its comment.
    window.List()->setCurrentIndex(window.Model()->index(2));
    // Removing B.pdf moved d.txt from row 3 to row 2, which is why row 2 was selected. The slot is
    // called directly, so there is no wait for the button.
    window.List()->DeleteAttachment();
    QCOMPARE(window.Names(), QStringLiteral("a.txt|c.bin"));
    QCOMPARE(window.Core()->GetDocument()->GetCommentCount(1), 0);

    // Undo runs backwards through the two deletions: d.txt returns first, then B.pdf. The redo
    // repeats the older deletion, so B.pdf goes again while d.txt stays.
    window.Core()->GetUndoModule()->Undo();
    QCOMPARE(window.Names(), QStringLiteral("a.txt|c.bin|d.txt"));
    window.Core()->GetUndoModule()->Undo();
    QCOMPARE(window.Names(), QStringLiteral("a.txt|B.pdf|c.bin|d.txt"));
    window.Core()->GetUndoModule()->Redo();
    QCOMPARE(window.Names(), QStringLiteral("a.txt|c.bin|d.txt"));
}

// The comment's file leaves with its page, and comes back on that page when the deletion is undone.
void TestSidebarAttachments::pageDeletionUndone()
{
    AttachWindow window;
    QVERIFY(window.Open(Path(QStringLiteral("files.pdf"))));
    window.Show();
    // The list holds page indexes counted from zero, so 1 is the second page, the one with the
    // comment.
    QVERIFY(window.Core()->GetPageManageModule()->DeletePages(
        QVariantMap{{QStringLiteral("all"), false}, {QStringLiteral("page_index_list"), QVariantList{1}}}));
    QCOMPARE(window.Names(), QStringLiteral("a.txt|B.pdf|c.bin"));

    window.Core()->GetUndoModule()->Undo();
    QCOMPARE(window.Names(), QStringLiteral("a.txt|B.pdf|c.bin|d.txt"));
    // The page number is checked too, since the card could come back with the right name but
    // without its link to the page.
    QCOMPARE(window.Row(3).value(QStringLiteral("page_no")).toInt(), 2);
    window.Core()->GetUndoModule()->Redo();
    QCOMPARE(window.Names(), QStringLiteral("a.txt|B.pdf|c.bin"));
}

void TestSidebarAttachments::openGoesThroughTheOpener()
{
    const QString pdf = Path(QStringLiteral("open.pdf"));
    QVERIFY(WriteFile(pdf, AttachmentsPdf({{"tool.sh", "#!/bin/sh\necho hi\n"}, {"notes.txt", "notes"}})));
    AttachWindow window;
    QVERIFY(window.Open(pdf));
    window.Show();
    // The scripted answer declines, so the test never starts another program for the file.
    ScriptedBoxes boxes(1); // "Don't Open"
    // A script is refused outright.
    window.List()->setCurrentIndex(window.Model()->index(0));
    window.List()->OpenAttachment();
    // The box may come up after OpenAttachment() has returned, hence the wait. The count must be 1
    // before the text is read.
    QTRY_COMPARE(boxes.shown.size(), 1);
    QVERIFY2(boxes.shown[0].contains(QStringLiteral("is a program or script")), qPrintable(boxes.shown[0]));
    // Any other file is opened only after the user confirms its path, a copy in the run's folder.
    window.List()->setCurrentIndex(window.Model()->index(1));
    window.List()->OpenAttachment();
    QTRY_COMPARE(boxes.shown.size(), 2);
    // Long paths are broken into lines in the box.
    QVERIFY2(QString(boxes.shown[1])
                 .remove(QLatin1Char('\n'))
                 .contains(AttachmentModule::OpenFolder() + QStringLiteral("notes.txt")),
             qPrintable(boxes.shown[1]));
}

// Uses a name that reads as an HTML tag and follows it through the places that show it: the card,
// the tool tip and a message box.
void TestSidebarAttachments::namesArePlainText()
{
    const QString pdf = Path(QStringLiteral("markup.pdf"));
    QVERIFY(WriteFile(pdf, AttachmentsPdf({{"<b>x.txt", "x"}})));
    AttachWindow window;
    QVERIFY(window.Open(pdf));
    window.Show();
    const QModelIndex index = window.Model()->index(0);
    // The model hands out the raw name. Escaping is left to the delegate, which knows the text is
    // about to go into a tool tip.
    QCOMPARE(index.data(Qt::ToolTipRole).toString(), QStringLiteral("<b>x.txt"));
    QStyleOptionViewItem option;
    option.initFrom(window.List()->viewport());
    option.widget = window.List();
    option.rect = QRect(0, 0, 300, 92);
    const QStringList drawn =
        DrawnTexts([&](QPainter* painter) { window.List()->itemDelegate()->paint(painter, option, index); });
    QVERIFY2(drawn.contains(QStringLiteral("<b>x.txt")), qPrintable(drawn.join(QLatin1Char('|'))));
    // The tool tip shows the name's characters, not bold text.
    const QRect card = window.List()->visualRect(index);
    // Sent straight to the delegate with a point inside the card, so the result does not depend on
    // the mouse or on hover delays.
    QHelpEvent help(QEvent::ToolTip, card.center(), window.List()->viewport()->mapToGlobal(card.center()));
    QVERIFY(window.List()->itemDelegate()->helpEvent(&help, window.List(), option, index));
    QTRY_VERIFY(QToolTip::isVisible());
    // QToolTip renders text that looks like HTML as rich text. The escaped form is what makes the
    // angle brackets appear as characters.
    QVERIFY2(QToolTip::text().contains(QStringLiteral("&lt;b&gt;x.txt")), qPrintable(QToolTip::text()));
    // Messages about it show it as it is written.
    ScriptedBoxes boxes;
    // Has the same name as the stored attachment, so adding it triggers the duplicate message,
    // which quotes the name.
    const QString copy = Path(QStringLiteral("dup/<b>x.txt"));
    QDir().mkpath(Path(QStringLiteral("dup")));
    QVERIFY(WriteFile(copy, "y"));
    ChooserAnswer chooser(copy);
    window.List()->AddAttachment();
    QCOMPARE(boxes.shown.size(), 1);
    QVERIFY2(boxes.shown[0].contains(QStringLiteral("\"<b>x.txt\"")), qPrintable(boxes.shown[0]));
}

// The application object has to be an OxApplication, because initTestCase() reaches it through
// getInstance(). The moc file is included after the class because a Q_OBJECT class defined in a
// source file needs its generated code in the same unit.
KVTEST_MAIN_APP(TestSidebarAttachments, OxApplication)
#include "sidebar_attachments.moc"
