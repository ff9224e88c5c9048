// A form filled in the real program as a user does it: a click into the text field, the name
// typed, a click on the check box, Tab to the next text field (past a hidden one) and the city
// typed, saved with the save button. The runner then reads the file.

#include "e2ecase.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <QLineEdit>
#include <QWindow>
#include <QtTest>

#include <cpdfcore.h>
#include <pdfdocument.h>
#include <view/cpdfwidget.h>
#include <window/mainbox.h>

namespace {

class FormsCase : public QObject
{
    Q_OBJECT
private slots:
    void fillTextAndCheckBoxAndSave()
    {
        const QString path = E2E::Argument("FILE");
        const QString typed = E2E::Argument("NAME");
        const QString city = E2E::Argument("CITY");
        MainBox* box = nullptr;
        QVERIFY(QTest::qWaitFor(
            [&] { return (box = E2E::DocumentWindow(QFileInfo(path).fileName())) != nullptr; }, 30000));
        CPdfWidget* view = E2E::ViewOf(box);
        QVERIFY(view);
        QWidget* viewport = view->viewport();
        QWindow* window = viewport->window()->windowHandle();
        const auto clickAt = [&](const QPointF& pagePoint) {
            const QPoint at =
                viewport->mapTo(viewport->window(), E2E::PagePointInViewport(view, 1, pagePoint));
            QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, at);
        };
        QTRY_VERIFY(viewport->rect().contains(E2E::PagePointInViewport(view, 1, QPointF(150, 110))));

        viewport->window()->activateWindow();
        clickAt(QPointF(150, 110));
        QTRY_COMPARE(view->GetFocusedFieldPage(), 1);
        // The editor over the field takes the keys.
        auto* editor = view->findChild<QLineEdit*>(QStringLiteral("field_line"));
        QVERIFY(editor);
        QTRY_VERIFY(editor->isVisible());
        QTest::keyClicks(editor, typed);
        QTRY_COMPARE(editor->text(), typed);
        QTRY_VERIFY(view->GetPdfCore()->IsDirty());
        clickAt(QPointF(80, 158));
        PdfDocument* doc = view->GetPdfCore()->GetDocument();
        QTRY_VERIFY([&] {
            for (const PDFCORE_FIELD_INFO& info : doc->GetFieldInfoList(0))
                if (info.kind == PDFCORE_FIELD_CHECKBOX)
                    return (info.flags & PDFCORE_FIELD_CHECKED) != 0;
            return false;
        }());

        // Tab from the check box opens the editor of the next field the user can see.
        QTest::keyClick(window, Qt::Key_Tab);
        QTRY_VERIFY(editor->isVisible() && editor->hasFocus());
        QCOMPARE(doc->GetFieldName(0, view->GetFocusedField().id), std::string("city"));
        QTest::keyClicks(editor, city);
        QTRY_COMPARE(editor->text(), city);
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY(!editor->isVisible());

        auto* save = box->findChild<QAbstractButton*>(QStringLiteral("button_save"));
        QVERIFY(save);
        QTRY_VERIFY(save->isEnabled());
        QTest::mouseClick(save, Qt::LeftButton);
        QTRY_VERIFY(!view->GetPdfCore()->IsDirty());
    }
};

E2E_CASE("forms", FormsCase);

} // namespace

#include "case_forms.moc"
