// Filling small made-for-the-case forms in the view with real key and mouse events: Tab passes
// hidden and read-only fields over, an editable combo takes typed text, and the page's own reset
// button runs as one undo step while a button with any other action runs nothing.

#include "cpdfcore.h"
#include "cpdfwidget.h"
#include "displaymodule.h"
#include "formcases.h"
#include "formtools.h"
#include "kvtest.h"
#include "pdfdocument.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>

#include <memory>

using namespace FormCases;
using namespace FormTools;

namespace {

void Click(CPdfWidget& view, const QRectF& pageRect)
{
    const QPoint at =
        view.GetPdfCore()->GetDisplayModule()->PageRectToViewport(1, pageRect).center().toPoint();
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

std::string FocusedName(CPdfWidget& view)
{
    if (view.GetFocusedFieldPage() < 1)
        return std::string();
    return view.GetPdfCore()->GetDocument()->GetFieldName(view.GetFocusedFieldPage() - 1,
                                                          view.GetFocusedField().id);
}

std::string Value(CPdfCore& core, const char* name)
{
    PdfDocument& doc = *core.GetDocument();
    for (const PDFCORE_FIELD_INFO& info : doc.GetFieldInfoList(0))
        if (doc.GetFieldName(0, info.id) == name)
            return doc.GetFieldValue(0, info.id);
    return "<none>";
}

QLineEdit* Typing()
{
    return qobject_cast<QLineEdit*>(QApplication::focusWidget());
}

const QRectF kButton(300, 100, 100, 30);

} // namespace

class FormsTypingTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void tabPassesHiddenAndReadOnly();
    void editableComboTakesText();
    void resetButton_data();
    void resetButton();

private:
    QString Path(const QString& name) { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
};

void FormsTypingTest::tabPassesHiddenAndReadOnly()
{
    Form form;
    form.widgets << TextField("first", QRectF(72, 100, 200, 20))
                 << TextField("ghost", QRectF(72, 140, 200, 20), "/F 6")
                 << TextField("unseen", QRectF(72, 180, 200, 20), "/F 36")
                 << TextField("locked", QRectF(72, 220, 200, 20), "/Ff 1 /V (Fixed)")
                 << TextField("last", QRectF(72, 260, 200, 20));
    const QString path = Path("hidden.pdf");
    QVERIFY(Write(path, form));
    Opened o = OpenView(path);
    QVERIFY(o.view);
    CPdfWidget& view = *o.view;
    view.setFocus();
    QTest::keyClick(&view, Qt::Key_Tab);
    QTRY_COMPARE(FocusedName(view), std::string("first"));
    QTRY_VERIFY(Typing());
    QTest::keyClicks(Typing(), "A");
    QTest::keyClick(Typing(), Qt::Key_Tab);
    QTRY_COMPARE(FocusedName(view), std::string("last"));
    QTRY_VERIFY(Typing());
    QTest::keyClicks(Typing(), "B");
    // Backwards as well, and round past the end.
    QTest::keyClick(Typing(), Qt::Key_Backtab);
    QTRY_COMPARE(FocusedName(view), std::string("first"));
    QTRY_VERIFY(Typing());
    QTest::keyClick(Typing(), Qt::Key_Backtab);
    QTRY_COMPARE(FocusedName(view), std::string("last"));
    QTRY_VERIFY(Typing());
    QTest::keyClick(Typing(), Qt::Key_Tab);
    QTRY_COMPARE(FocusedName(view), std::string("first"));
    QCOMPARE(Value(*o.core, "first"), std::string("A"));
    QCOMPARE(Value(*o.core, "last"), std::string("B"));
    QCOMPARE(Value(*o.core, "ghost"), std::string());
    QCOMPARE(Value(*o.core, "unseen"), std::string());
    QCOMPARE(Value(*o.core, "locked"), std::string("Fixed"));
}

void FormsTypingTest::editableComboTakesText()
{
    const QRectF city(72, 100, 200, 20);
    Form form;
    form.widgets << "/FT /Ch /Ff " + QByteArray::number((1 << 17) | (1 << 18)) +
                        " /T (city) /Opt [(Berlin) (Paris)] /V (Paris) /Rect " + PdfRect(city) +
                        " /F 4 /P %P /DA (/Helv 12 Tf 0 g)"
                 << TextField("after", QRectF(72, 140, 200, 20));
    const QString path = Path("editable.pdf");
    QVERIFY(Write(path, form));
    Opened o = OpenView(path);
    QVERIFY(o.view);
    CPdfWidget& view = *o.view;
    // Tab into the combo opens its editor: the value is typed.
    view.setFocus();
    QTest::keyClick(&view, Qt::Key_Tab);
    QTRY_COMPARE(FocusedName(view), std::string("city"));
    QTRY_VERIFY(Typing());
    Typing()->selectAll();
    QTest::keyClicks(Typing(), "Lisbon");
    QTest::keyClick(Typing(), Qt::Key_Tab);
    QTRY_COMPARE(FocusedName(view), std::string("after"));
    QCOMPARE(Value(*o.core, "city"), std::string("Lisbon"));
    // A click opens the list of options; typing there goes on in the editor.
    QTest::keyClick(Typing(), Qt::Key_Escape);
    Click(view, city);
    QListWidget* list = view.findChild<QListWidget*>(QStringLiteral("field_list"));
    QVERIFY(list);
    QTRY_VERIFY(list->isVisible());
    QTest::keyClicks(list, "O");
    QTRY_VERIFY(!list->isVisible());
    QTRY_VERIFY(Typing());
    Typing()->selectAll();
    QTest::keyClicks(Typing(), "Oslo");
    QTest::keyClick(Typing(), Qt::Key_Escape);
    QCOMPARE(Value(*o.core, "city"), std::string("Oslo"));
    // Each typing is one step.
    QVERIFY(o.core->GetDocument()->Undo());
    QCOMPARE(Value(*o.core, "city"), std::string("Lisbon"));
}

void FormsTypingTest::resetButton_data()
{
    QTest::addColumn<QByteArray>("action");
    // The values of "name" (default "default") and "other" (no default) after the click.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("other");
    QTest::addColumn<bool>("runs");
    QTest::newRow("reset") << QByteArray("<< /S /ResetForm >>") << "default"
                           << "" << true;
    QTest::newRow("reset naming the field") << QByteArray("<< /S /ResetForm /Fields [(name)] >>") << "default"
                                            << "Joe" << true;
    QTest::newRow("reset all but the field")
        << QByteArray("<< /S /ResetForm /Fields [(name)] /Flags 1 >>") << "Jane"
        << "" << true;
    QTest::newRow("script") << QByteArray("<< /S /JavaScript /JS (this.resetForm();) >>") << "Jane"
                            << "Joe" << false;
    QTest::newRow("submit") << QByteArray("<< /S /SubmitForm /F (http://example.invalid/) >>") << "Jane"
                            << "Joe" << false;
}

void FormsTypingTest::resetButton()
{
    QFETCH(QByteArray, action);
    QFETCH(QString, name);
    QFETCH(QString, other);
    QFETCH(bool, runs);
    Form form;
    form.widgets << TextField("name", QRectF(72, 100, 200, 20), "/V (Jane) /DV (default)")
                 << TextField("other", QRectF(72, 140, 200, 20), "/V (Joe)")
                 << "/FT /Btn /Ff " + QByteArray::number(1 << 16) + " /T (reset) /Rect " + PdfRect(kButton) +
                        " /F 4 /P %P /MK << /BG [0.8 0.8 0.8] /CA (Reset) >> /A " + action;
    const QString path = Path("button.pdf");
    QVERIFY(Write(path, form));
    Opened o = OpenView(path);
    QVERIFY(o.view);
    Click(*o.view, kButton);
    if (!runs) {
        QCOMPARE(Value(*o.core, "name"), std::string("Jane"));
        QCOMPARE(Value(*o.core, "other"), std::string("Joe"));
        QVERIFY(!o.core->IsDirty());
        QVERIFY(!o.core->GetDocument()->CanUndo());
        return;
    }
    QTRY_COMPARE(Value(*o.core, "other"), other.toStdString());
    QCOMPARE(Value(*o.core, "name"), name.toStdString());
    QVERIFY(o.core->IsDirty());
    // One step takes the whole reset back.
    QVERIFY(o.core->GetDocument()->Undo());
    QCOMPARE(Value(*o.core, "name"), std::string("Jane"));
    QCOMPARE(Value(*o.core, "other"), std::string("Joe"));
    QVERIFY(!o.core->GetDocument()->CanUndo());
}

KVTEST_MAIN(FormsTypingTest)
#include "forms_typing.moc"
