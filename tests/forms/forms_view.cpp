// Filling in a form in the view with real mouse and key events: text fields edited in place (with
// their maximum length, comb and line breaks), Tab order, check boxes and radio buttons by click
// and Space, choices from the list at the field, read-only fields refused visibly, undo and redo,
// the permission prompt, the field highlight; the saved file read back by the engine and by other
// PDF tools.

#include "cpdfcore.h"
#include "cpdfwidget.h"
#include "displaymodule.h"
#include "fieldeditor.h"
#include "formfixture.h"
#include "formmodule.h"
#include "formtools.h"
#include "kvtest.h"
#include "pdfdocument.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

using namespace FormFixture;
using namespace FormTools;

namespace {

// The centre of a page rectangle of page 1 in the view's viewport.
QPoint At(CPdfWidget& view, const QRectF& pageRect)
{
    return view.GetPdfCore()->GetDisplayModule()->PageRectToViewport(1, pageRect).center().toPoint();
}

void Click(CPdfWidget& view, const QRectF& pageRect)
{
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, At(view, pageRect));
}

std::string FieldName(CPdfWidget& view)
{
    return view.GetPdfCore()->GetDocument()->GetFieldName(view.GetFocusedFieldPage() - 1,
                                                          view.GetFocusedField().id);
}

std::string Value(PdfDocument& doc, const char* name, int widget = 0)
{
    for (const PDFCORE_FIELD_INFO& info : doc.GetFieldInfoList(0))
        if (doc.GetFieldName(0, info.id) == name && widget-- == 0)
            return doc.GetFieldValue(0, info.id);
    return "<none>";
}

QWidget* Typing()
{
    QWidget* w = QApplication::focusWidget();
    return qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) ? w : nullptr;
}

QListWidget* FieldList(CPdfWidget& view)
{
    auto* list = view.findChild<QListWidget*>(QStringLiteral("field_list"));
    return list && list->isVisible() ? list : nullptr;
}

} // namespace

class FormsViewTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void fillEveryKindAndSave();
    void tabOrder();
    void spaceTogglesAndReadOnlyRefuses();
    void undoRedoAndReset();
    void permissionPasswordFirst();
    void highlightShadesFields();
    void longValuesShownWhole_data();
    void longValuesShownWhole();

private:
    QString Fixture(bool rowTabs = false)
    {
        static int n = 0;
        const QString path = m_dir.filePath(QString("view%1.pdf").arg(++n));
        return Write(path, rowTabs) ? path : QString();
    }
    QTemporaryDir m_dir;
};

void FormsViewTest::fillEveryKindAndSave()
{
    Opened o = OpenView(Fixture());
    QVERIFY(o.view);
    CPdfWidget& view = *o.view;
    QSignalSpy changed(&view, &CPdfWidget::SignalFormChanged);

    // Text: a click edits in place; Tab goes on to the comb field, which takes five characters.
    Click(view, kNameRect);
    QTRY_VERIFY(Typing());
    QTest::keyClicks(Typing(), QStringLiteral("Jane Doe"));
    QCOMPARE(Value(*o.core->GetDocument(), kName), std::string("Jane Doe"));
    QTest::keyClick(Typing(), Qt::Key_Tab);
    QTRY_COMPARE(FieldName(view), std::string(kZip));
    QTRY_VERIFY(Typing());
    QTest::keyClicks(Typing(), QStringLiteral("123456"));
    QCOMPARE(Value(*o.core->GetDocument(), kZip), std::string("12345"));
    QCOMPARE(view.GetFocusedFieldText(), QStringLiteral("12345"));
    // Enter in a one-line field ends the editing; in a multi-line field it starts a line.
    QTest::keyClick(Typing(), Qt::Key_Return);
    QTRY_VERIFY(!Typing());
    Click(view, kNotesRect);
    QTRY_VERIFY(qobject_cast<QPlainTextEdit*>(Typing()));
    QTest::keyClicks(Typing(), QStringLiteral("first"));
    QTest::keyClick(Typing(), Qt::Key_Return);
    QTest::keyClicks(Typing(), QStringLiteral("second"));
    QTest::keyClick(Typing(), Qt::Key_Escape);
    QTRY_VERIFY(!Typing());
    QCOMPARE(Value(*o.core->GetDocument(), kNotes), std::string("first\nsecond"));

    // Check box and radio button by click.
    Click(view, kAgreeRect);
    QTRY_COMPARE(Value(*o.core->GetDocument(), kAgree), std::string("Yes"));
    Click(view, kBlueRect);
    QTRY_COMPARE(Value(*o.core->GetDocument(), "color"), std::string("Blue"));
    // A chosen radio button of a group that may not be empty stays on.
    Click(view, kBlueRect);
    QCOMPARE(Value(*o.core->GetDocument(), "color"), std::string("Blue"));

    // Combo: the list opens at the field, a click takes the option.
    Click(view, kCityRect);
    QTRY_VERIFY(FieldList(view));
    QListWidget* list = FieldList(view);
    QCOMPARE(list->count(), 3);
    QCOMPARE(list->currentRow(), 1); // Paris, the present value
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      list->visualItemRect(list->item(2)).center());
    QTRY_VERIFY(!FieldList(view));
    QCOMPARE(Value(*o.core->GetDocument(), kCity), std::string("Rome"));
    // Multi-select list: Space ticks the current line.
    Click(view, kLangsRect);
    QTRY_VERIFY(FieldList(view));
    list = FieldList(view);
    list->setCurrentRow(0);
    QTest::keyClick(list, Qt::Key_Space);
    list->setCurrentRow(2);
    QTest::keyClick(list, Qt::Key_Space);
    QTest::keyClick(list, Qt::Key_Escape);
    QTRY_VERIFY(!FieldList(view));
    QCOMPARE(o.core->GetDocument()->GetFieldSelection(
                 0,
                 [&] {
                     for (const PDFCORE_FIELD_INFO& info : o.core->GetDocument()->GetFieldInfoList(0))
                         if (o.core->GetDocument()->GetFieldName(0, info.id) == kLangs)
                             return info.id;
                     return PDFCORE_OBJECT_ID{};
                 }(),
                 3),
             (std::vector<int32_t>{0, 2}));
    QVERIFY(changed.count() > 0);
    QVERIFY(o.core->IsDirty());

    const QString saved = m_dir.filePath("view-filled.pdf");
    QCOMPARE(o.core->SaveAs(saved, false), 0);
    PdfDocument back(false);
    QCOMPARE(back.LoadFile(saved.toUtf8().constData(), ""), 0);
    QCOMPARE(Value(back, kName), std::string("Jane Doe"));
    QCOMPARE(Value(back, kZip), std::string("12345"));
    QCOMPARE(Value(back, kNotes), std::string("first\nsecond"));
    QCOMPARE(Value(back, kAgree), std::string("Yes"));
    QCOMPARE(Value(back, "color"), std::string("Blue"));
    QCOMPARE(Value(back, kCity), std::string("Rome"));
    back.Close();
    if (QStandardPaths::findExecutable("pdftotext").isEmpty() ||
        QStandardPaths::findExecutable("mutool").isEmpty())
        QSKIP("pdftotext or mutool missing");
    const QString text = Run("pdftotext", {"-layout", saved, "-"});
    QVERIFY2(text.contains("Jane Doe") && text.contains("second") && text.contains("Rome"), qPrintable(text));
    QVERIFY(Run("mutool", {"show", "-b", saved, "trailer/Root/AcroForm/Fields/2/V"}).contains("12345"));
}

void FormsViewTest::tabOrder()
{
    for (const bool rows : {false, true}) {
        Opened o = OpenView(Fixture(rows));
        QVERIFY(o.view);
        CPdfWidget& view = *o.view;
        view.setFocus();
        // From the page, Tab goes to the first field of the page's order; Shift+Tab goes round.
        QTest::keyClick(&view, Qt::Key_Tab);
        QTRY_COMPARE(FieldName(view), std::string(rows ? kName : kNotes));
        QTRY_VERIFY(Typing());
        QTest::keyClick(Typing(), Qt::Key_Tab);
        QTRY_COMPARE(FieldName(view), std::string(rows ? kSecret : kName));
        QTRY_VERIFY(Typing());
        QTest::keyClick(Typing(), Qt::Key_Backtab);
        QTRY_COMPARE(FieldName(view), std::string(rows ? kName : kNotes));
        QTRY_VERIFY(Typing());
        QTest::keyClick(Typing(), Qt::Key_Backtab);
        QTRY_COMPARE(FieldName(view), std::string(rows ? kTotal : kTotal));
        // Tabbing through fields leaves no change behind.
        QVERIFY(!o.core->IsDirty());
    }
}

void FormsViewTest::spaceTogglesAndReadOnlyRefuses()
{
    Opened o = OpenView(Fixture());
    QVERIFY(o.view);
    CPdfWidget& view = *o.view;
    // Tab to the check box (after the four text fields), Space toggles it twice.
    view.setFocus();
    for (int i = 0; i < 5; ++i) {
        QWidget* target = Typing() ? Typing() : static_cast<QWidget*>(&view);
        QTest::keyClick(target, Qt::Key_Tab);
    }
    QTRY_COMPARE(FieldName(view), std::string(kAgree));
    QVERIFY(view.hasFocus());
    QTest::keyClick(&view, Qt::Key_Space);
    QTRY_COMPARE(Value(*o.core->GetDocument(), kAgree), std::string("Yes"));
    QTest::keyClick(&view, Qt::Key_Space);
    QTRY_COMPARE(Value(*o.core->GetDocument(), kAgree), std::string("Off"));

    // The read-only field opens no editor and says why.
    const bool dirtyBefore = o.core->IsDirty();
    Click(view, kLockedRect);
    auto* note = view.findChild<QLabel*>(QStringLiteral("field_refusal"));
    QVERIFY(note);
    QTRY_VERIFY(note->isVisible());
    QCOMPARE(note->text(), QStringLiteral("This field is read-only"));
    QVERIFY(!Typing());
    note->hide();
    QTest::keyClicks(&view, QStringLiteral("x"));
    QVERIFY(note->isVisible());
    QCOMPARE(Value(*o.core->GetDocument(), kLocked), std::string("Fixed"));
    QCOMPARE(o.core->IsDirty(), dirtyBefore);
}

void FormsViewTest::undoRedoAndReset()
{
    Opened o = OpenView(Fixture());
    QVERIFY(o.view);
    CPdfWidget& view = *o.view;
    PdfDocument& doc = *o.core->GetDocument();
    Click(view, kNameRect);
    QTRY_VERIFY(Typing());
    QTest::keyClicks(Typing(), QStringLiteral("Jane"));
    Click(view, kAgreeRect); // ends the typing: one step for the word
    QTRY_COMPARE(Value(doc, kAgree), std::string("Yes"));

    view.SlotUndo();
    QTRY_COMPARE(Value(doc, kAgree), std::string("Off"));
    QCOMPARE(Value(doc, kName), std::string("Jane"));
    view.SlotUndo();
    QTRY_COMPARE(Value(doc, kName), std::string());
    QVERIFY(!view.CanUndo());
    view.SlotRedo();
    QTRY_COMPARE(Value(doc, kName), std::string("Jane"));
    // Undo while typing takes the typing back whole and closes the editor.
    Click(view, kZipRect);
    QTRY_VERIFY(Typing());
    QTest::keyClicks(Typing(), QStringLiteral("987"));
    view.SlotUndo();
    QTRY_VERIFY(!Typing());
    QCOMPARE(Value(doc, kZip), std::string());
    QCOMPARE(Value(doc, kName), std::string("Jane"));

    // Reset Form: one step.
    view.ResetForm();
    QTRY_COMPARE(Value(doc, kName), std::string());
    QCOMPARE(Value(doc, kCity), std::string());
    view.SlotUndo();
    QTRY_COMPARE(Value(doc, kName), std::string("Jane"));
    QCOMPARE(Value(doc, kCity), std::string("Paris"));
}

void FormsViewTest::permissionPasswordFirst()
{
    const QString path = m_dir.filePath("view-protected.pdf");
    QVERIFY(WriteProtected(path));
    Opened o = OpenView(path);
    QVERIFY(o.view);
    CPdfWidget& view = *o.view;
    QSignalSpy asked(&view, &CPdfWidget::SignalPopupPswBox);
    Click(view, kNameRect);
    QCOMPARE(asked.count(), 1);
    QVERIFY(!Typing());
    Click(view, kAgreeRect);
    QCOMPARE(asked.count(), 2);
    QCOMPARE(Value(*o.core->GetDocument(), kAgree), std::string("Off"));
    view.ResetForm();
    QCOMPARE(asked.count(), 3);
    QVERIFY(!o.core->IsDirty());
    // With the permission password given, the field takes typing.
    QVERIFY(o.core->IsOwner(QStringLiteral("owner")));
    Click(view, kNameRect);
    QTRY_VERIFY(Typing());
    QTest::keyClicks(Typing(), QStringLiteral("ok"));
    QCOMPARE(Value(*o.core->GetDocument(), kName), std::string("ok"));
}

void FormsViewTest::highlightShadesFields()
{
    Opened o = OpenView(Fixture());
    QVERIFY(o.view);
    CPdfWidget& view = *o.view;
    QVERIFY(view.HasFormFields());
    const QPoint inName = At(view, kNameRect) + QPoint(60, 0);
    QTRY_VERIFY(view.viewport()->grab().toImage().pixelColor(inName) == QColor(Qt::white));
    view.SetHighlightFields(true);
    const QColor shaded = view.viewport()->grab().toImage().pixelColor(inName);
    QVERIFY2(shaded.blue() > shaded.red() + 10, qPrintable(shaded.name()));
    view.SetHighlightFields(false);
    QCOMPARE(view.viewport()->grab().toImage().pixelColor(inName), QColor(Qt::white));
}

// The editor shows a value whole, however long, also past the field's own limit; that limit holds
// for what is typed. A key that deletes one character leaves the rest as it was.
void FormsViewTest::longValuesShownWhole_data()
{
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("afterTyping");
    const QString longValue = QString(40000, QLatin1Char('a')) + QStringLiteral("end");
    QTest::newRow("no limit, a value past 32,767 characters")
        << 0 << longValue << QStringLiteral("xy")
        << longValue.left(longValue.size() - 1) + QStringLiteral("xy");
    QTest::newRow("a value longer than the field's limit")
        << 10 << QStringLiteral("0123456789abcdef") << QString() << QStringLiteral("0123456789abcde");
    QTest::newRow("the limit holds for typing")
        << 10 << QStringLiteral("01234567") << QStringLiteral("xyz") << QStringLiteral("0123456xyz");
}

void FormsViewTest::longValuesShownWhole()
{
    QFETCH(int, maxLength);
    QFETCH(QString, value);
    QFETCH(QString, typed);
    QFETCH(QString, afterTyping);
    QWidget host;
    host.resize(400, 100);
    FieldEditor editor(&host);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QSignalSpy changed(&editor, &FieldEditor::SignalTextChanged);
    PDFCORE_FIELD_INFO info{};
    info.kind = PDFCORE_FIELD_TEXT;
    info.maxLength = maxLength;
    info.rect = PDFCORE_RECT{0, 0, 200, 20};
    editor.Open(info, value, QRectF(0, 0, 200, 20), 1);
    QCOMPARE(editor.Text(), value);
    QCOMPARE(changed.count(), 0);
    QTest::keyClick(editor.Editor(), Qt::Key_End);
    QTest::keyClick(editor.Editor(), Qt::Key_Backspace);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().first().toString(), value.left(value.size() - 1));
    QTest::keyClicks(editor.Editor(), typed);
    QCOMPARE(editor.Text(), afterTyping);
}

KVTEST_MAIN(FormsViewTest)
#include "forms_view.moc"
