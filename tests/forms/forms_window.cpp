// The document window around a form: the banner that says the document has fields (and that its
// scripts are not run), the View tab's highlight button, the changed mark after filling, the
// Reset Form menu command, and the permission password asked for before a protected form is
// filled in.

#include "cbannerwidget.h"
#include "cpdfcore.h"
#include "cpdfwidget.h"
#include "displaymodule.h"
#include "formfixture.h"
#include "kvtest.h"
#include "pagemanagemodule.h"
#include "pdfdocument.h"
#include "pdffixtures.h"
#include "window/mainbox.h"
#include "window/mainboxui.h"

#include <pswbox.h>

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

using namespace FormFixture;

namespace {

std::unique_ptr<QWidget> Parent()
{
    auto parent = std::make_unique<QWidget>();
    parent->resize(1000, 900);
    parent->show();
    return parent;
}

MainBox* OpenBox(QWidget* parent, const QString& path)
{
    int error = 0;
    auto* box = qobject_cast<MainBox*>(MainBox::CreatePdfBox(parent, path, QVariantMap(), error));
    if (!box)
        return nullptr;
    box->setGeometry(QRect(QPoint(0, 0), parent->size()));
    box->show();
    box->UiForTest().MakeToolStrips();
    return box;
}

QString BannerText(const MainBox& box)
{
    return box.UiForTest().formBanner->findChild<QLabel*>(QStringLiteral("banner_text"))->text();
}

void ClickField(CPdfWidget* view, const QRectF& rect)
{
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                      view->GetPdfCore()->GetDisplayModule()->PageRectToViewport(1, rect).center().toPoint());
}

std::string Value(PdfDocument& doc, const char* name)
{
    for (const PDFCORE_FIELD_INFO& info : doc.GetFieldInfoList(0))
        if (doc.GetFieldName(0, info.id) == name)
            return doc.GetFieldValue(0, info.id);
    return "<none>";
}

} // namespace

class FormsWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void bannerOnlyForForms();
    void highlightButtonAndBannerAction();
    void fillingMarksChangedAndResetFormUndoes();
    void protectedFormAsksForThePassword();
    void fieldsFollowDeletedPages();
    void changeMarkFollowsUndoPastSave();

private:
    // The fixture form written under name in the test's folder and opened in a window.
    MainBox* OpenForm(QWidget* parent, const char* name)
    {
        const QString path = m_dir.filePath(QString::fromLatin1(name));
        return Write(path) ? OpenBox(parent, path) : nullptr;
    }

    QTemporaryDir m_dir;
};

void FormsWindowTest::bannerOnlyForForms()
{
    auto parent = Parent();
    const QString plain = m_dir.filePath("plain.pdf");
    QVERIFY(PdfFixtures::WriteDocument(plain, 1));
    MainBox* box = OpenBox(parent.get(), plain);
    QVERIFY(box);
    QVERIFY(!box->UiForTest().formBanner->isVisibleTo(box));
    QVERIFY(!box->UiForTest().buttonHighlightFields->isEnabled());

    auto formParent = Parent();
    box = OpenForm(formParent.get(), "banner.pdf");
    QVERIFY(box);
    QVERIFY(box->UiForTest().formBanner->isVisibleTo(box));
    // The fixture's form carries a calculation script: the banner says scripts are not run.
    QVERIFY2(BannerText(*box).startsWith(QStringLiteral("This document has fields you can fill in")),
             qPrintable(BannerText(*box)));
    QVERIFY2(BannerText(*box).contains(QStringLiteral("scripts are not run")), qPrintable(BannerText(*box)));
    QVERIFY(box->UiForTest().buttonHighlightFields->isEnabled());
}

void FormsWindowTest::highlightButtonAndBannerAction()
{
    auto parent = Parent();
    MainBox* box = OpenForm(parent.get(), "highlight.pdf");
    QVERIFY(box);
    CPdfWidget* view = box->UiForTest().pdfWidget;
    QPushButton* toggle = box->UiForTest().buttonHighlightFields;
    QVERIFY(!view->IsHighlightingFields());
    toggle->click();
    QVERIFY(view->IsHighlightingFields());
    toggle->click();
    QVERIFY(!view->IsHighlightingFields());
    // The banner's button turns the highlight on, and the View tab's button shows it.
    auto* action = box->UiForTest().formBanner->findChild<QPushButton*>(QStringLiteral("banner_hide"));
    QVERIFY(action && action->isVisibleTo(box));
    action->click();
    QVERIFY(view->IsHighlightingFields());
    QVERIFY(toggle->isChecked());
}

void FormsWindowTest::fillingMarksChangedAndResetFormUndoes()
{
    auto parent = Parent();
    MainBox* box = OpenForm(parent.get(), "changed.pdf");
    QVERIFY(box);
    CPdfWidget* view = box->UiForTest().pdfWidget;
    QSignalSpy changed(box, &MainBox::SignalDocumentChanged);
    QVERIFY(!box->UiForTest().buttonSave->isEnabled());
    ClickField(view, kAgreeRect);
    QTRY_VERIFY(box->UiForTest().buttonSave->isEnabled());
    QTRY_VERIFY(!changed.isEmpty() && changed.last().first().toBool());
    PdfDocument& doc = *view->GetPdfCore()->GetDocument();
    QCOMPARE(Value(doc, kAgree), std::string("Yes"));

    box->OnMainMenuTrigger(QStringLiteral("reset_form"));
    QTRY_COMPARE(Value(doc, kAgree), std::string("Off"));
    QTRY_VERIFY(box->UiForTest().buttonUndo->isEnabled());
    box->UiForTest().buttonUndo->click();
    QTRY_COMPARE(Value(doc, kAgree), std::string("Yes"));
    box->UiForTest().buttonUndo->click();
    QTRY_COMPARE(Value(doc, kAgree), std::string("Off"));
    QTRY_VERIFY(!box->UiForTest().buttonSave->isEnabled());
}

void FormsWindowTest::protectedFormAsksForThePassword()
{
    auto parent = Parent();
    const QString path = m_dir.filePath("protected-window.pdf");
    QVERIFY(WriteProtected(path));
    MainBox* box = OpenBox(parent.get(), path);
    QVERIFY(box);
    CPdfWidget* view = box->UiForTest().pdfWidget;
    int prompts = 0;
    QStringList answers{QStringLiteral("wrong"), QStringLiteral("owner")};
    PswBox::SetPresetAnswer([&](PswBox* prompt) {
        ++prompts;
        while (!answers.isEmpty())
            if (prompt->ConfirmForTest(answers.takeFirst()))
                return 1;
        return 0;
    });
    ClickField(view, kAgreeRect);
    QTRY_COMPARE(prompts, 1);
    PdfDocument& doc = *view->GetPdfCore()->GetDocument();
    QCOMPARE(Value(doc, kAgree), std::string("Off"));
    // The password given, a click fills the field and no prompt follows.
    ClickField(view, kAgreeRect);
    QTRY_COMPARE(Value(doc, kAgree), std::string("Yes"));
    QCOMPARE(prompts, 1);
    PswBox::SetPresetAnswer(nullptr);
}

void FormsWindowTest::fieldsFollowDeletedPages()
{
    // Deleting the pages that showed the fields takes the form away: the banner goes and the
    // highlight button is off; undoing the deletion brings both back, redoing takes them again.
    auto parent = Parent();
    MainBox* box = OpenForm(parent.get(), "deleted.pdf");
    QVERIFY(box);
    CPdfWidget* view = box->UiForTest().pdfWidget;
    QWidget* banner = box->UiForTest().formBanner;
    QPushButton* toggle = box->UiForTest().buttonHighlightFields;
    QVERIFY(banner->isVisibleTo(box) && toggle->isEnabled() && view->HasFormFields());

    QVERIFY(view->GetPdfCore()->GetPageManageModule()->DeletePages({{"all", true}}));
    QCOMPARE(view->GetPdfCore()->GetDocument()->GetPageCount(), 1); // a blank page stays
    QTRY_VERIFY(!toggle->isEnabled());
    QVERIFY(!banner->isVisibleTo(box));
    QVERIFY(!view->HasFormFields());

    view->SlotUndo();
    QTRY_VERIFY(toggle->isEnabled());
    QVERIFY(banner->isVisibleTo(box));
    QVERIFY(view->HasFormFields());
    view->SlotRedo();
    QTRY_VERIFY(!toggle->isEnabled());
    QVERIFY(!banner->isVisibleTo(box));
    QVERIFY(!view->HasFormFields());

    // A banner the user closed stays closed when the fields come back.
    view->SlotUndo();
    QTRY_VERIFY(banner->isVisibleTo(box));
    banner->findChild<QPushButton*>(QStringLiteral("tool_close"))->click();
    QVERIFY(!banner->isVisibleTo(box));
    view->SlotRedo();
    QTRY_VERIFY(!toggle->isEnabled());
    view->SlotUndo();
    QTRY_VERIFY(toggle->isEnabled());
    QVERIFY(!banner->isVisibleTo(box));
}

void FormsWindowTest::changeMarkFollowsUndoPastSave()
{
    auto parent = Parent();
    MainBox* box = OpenForm(parent.get(), "undo-save.pdf");
    QVERIFY(box);
    CPdfWidget* view = box->UiForTest().pdfWidget;
    CPdfCore* core = view->GetPdfCore();
    QSignalSpy changed(box, &MainBox::SignalDocumentChanged);
    // The window's state once every queued notice of the last change has come in.
    const auto marked = [&] {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        return box->UiForTest().buttonSave->isEnabled() && core->IsDirty() && !changed.isEmpty() &&
               changed.last().first().toBool();
    };
    ClickField(view, kAgreeRect);
    QTRY_VERIFY(marked());
    box->UiForTest().buttonSave->click();
    QTRY_VERIFY(!core->IsDirty());
    QVERIFY(!marked());
    // Undo past the save: the document differs from its file.
    box->UiForTest().buttonUndo->click();
    QTRY_COMPARE(Value(*core->GetDocument(), kAgree), std::string("Off"));
    QVERIFY(marked());
    // Redo back to the saved state: no change mark.
    QTRY_VERIFY(box->UiForTest().buttonRedo->isEnabled());
    box->UiForTest().buttonRedo->click();
    QTRY_COMPARE(Value(*core->GetDocument(), kAgree), std::string("Yes"));
    QVERIFY(!marked());
    // Undone again, then redone from an unsaved state: marked each time it differs from the file.
    box->UiForTest().buttonUndo->click();
    QTRY_COMPARE(Value(*core->GetDocument(), kAgree), std::string("Off"));
    QVERIFY(marked());
    ClickField(view, kBlueRect);
    QTRY_VERIFY(marked());
}

KVTEST_MAIN(FormsWindowTest)
#include "forms_window.moc"
