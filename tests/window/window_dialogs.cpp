// The document dialogs the window opens: Go to Page moves the view to the typed page brought into the
// document, the properties dialog shows the open document, and the link dialog answers the view's
// question only when applied.
#include "kvtest.h"
#include "modalguard.h"
#include "pdffixtures.h"
#include "view/cpdfwidget.h"
#include "windowfixture.h"

#include <docproperty.h>
#include <gotobox.h>
#include <linkbox.h>
#include <oxapplication.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

using namespace WindowFixture;

namespace {

// Runs answer on the next modal dialog of type T once it is up; records whether one came.
template <typename T> class ModalAnswer
{
public:
    // Armed before the action that opens the dialog, because that action returns only once the
    // dialog is answered. The answer therefore has to run from a timer inside the dialog's own
    // event loop.
    explicit ModalAnswer(std::function<void(T*)> answer) : m_answer(std::move(answer))
    {
        KvTest::ExpectModal();
        Poll();
    }
    bool Seen() const { return m_seen; }

private:
    void Poll()
    {
        // A miss arms the next try 10 ms later, and a hit returns without arming one, so the
        // answer runs at most once. A modal widget of another type gives a null cast and counts as
        // a miss.
        QTimer::singleShot(10, [this] {
            if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
                m_seen = true;
                m_answer(dialog);
                return;
            }
            Poll();
        });
    }
    std::function<void(T*)> m_answer;
    // Set before the answer runs, so it records that the dialog came, whatever the answer does to
    // it.
    bool m_seen = false;
};

} // namespace

// The tests share one file, written once, but each opens its own window on it, so the page reached
// in one test is not the starting page of the next.
class TestWindowDialogs : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_path;

private slots:
    void initTestCase()
    {
        OxApplication::getInstance()->InitProduct(QStringLiteral("kv"), QStringLiteral("overseas"));
        QVERIFY(m_dir.isValid());
        m_path = m_dir.filePath(QStringLiteral("twelve.pdf"));
        // The page count and the file name are both expected values further down: 12 is the page
        // that 999 ends on and a label in the properties dialog, and twelve.pdf is another label
        // there.
        QVERIFY(PdfFixtures::WriteDocument(m_path, 12));
    }

    // Numbers outside 1 to 12 are brought to the nearest end: 999 gives 12 and 0 gives 1. The
    // cancelled row types 7 but stays on page 1, where the document opened.
    void gotoMovesToTheTypedPage_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<int>("page");
        QTest::newRow("past the last page") << "999" << true << 12;
        QTest::newRow("zero") << "0" << true << 1;
        QTest::newRow("a page") << "7" << true << 7;
        QTest::newRow("cancelled") << "7" << false << 1;
    }

    void gotoMovesToTheTypedPage()
    {
        QFETCH(QString, typed);
        QFETCH(bool, accept);
        QFETCH(int, page);
        auto parent = MakeParent();
        int error = -1;
        MainBox* box = Open(parent.get(), m_path, error);
        QVERIFY(box);
        CPdfWidget* view = box->UiForTest().pdfWidget;
        QCOMPARE(view->GetCurrentPage(), 1);
        QString opened;
        ModalAnswer<GotoBox> answer([&](GotoBox* dialog) {
            // Read before the field is overwritten, so it holds what the dialog offered by itself:
            // the current page, checked below as "1".
            opened = dialog->findChild<QLineEdit*>(QStringLiteral("edit_page"))->text();
            // Typed and taken by Go without the field finishing its editing.
            dialog->findChild<QLineEdit*>(QStringLiteral("edit_page"))->setText(typed);
            dialog
                ->findChild<QPushButton*>(accept ? QStringLiteral("button_ok")
                                                 : QStringLiteral("button_cancel"))
                ->click();
        });
        box->OnMainMenuTrigger(QStringLiteral("goto"));
        // Checked without waiting, since the trigger comes back only after the dialog has closed.
        QVERIFY(answer.Seen());
        QCOMPARE(opened, QStringLiteral("1"));
        // Polled, so the view may still be moving when the menu call returns.
        QTRY_COMPARE(view->GetCurrentPage(), page);
    }

    void propertiesShowTheDocument()
    {
        auto parent = MakeParent();
        int error = -1;
        MainBox* box = Open(parent.get(), m_path, error);
        QVERIFY(box);
        QStringList texts;
        ModalAnswer<DocProperty> answer([&](DocProperty* dialog) {
            // The search goes through nested widgets too, so a label may sit anywhere in the
            // dialog. The texts are copied out before the dialog is closed.
            for (QLabel* label : dialog->findChildren<QLabel*>())
                texts << label->text();
            dialog->reject();
        });
        box->OnMainMenuTrigger(QStringLiteral("doc_property"));
        QVERIFY(answer.Seen());
        // This matches a whole label, not part of one: a label reading "12 pages" would not
        // satisfy the check for "12" below. On failure the texts found are printed, joined by a
        // bar.
        QVERIFY2(texts.contains(QStringLiteral("twelve.pdf")), qPrintable(texts.join('|')));
        QVERIFY(texts.contains(QStringLiteral("12")));
    }

    void linkQuestionAnsweredOnlyWhenApplied()
    {
        auto parent = MakeParent();
        int error = -1;
        MainBox* box = Open(parent.get(), m_path, error);
        QVERIFY(box);
        CPdfWidget* view = box->UiForTest().pdfWidget;
        // The link as it stands before the question. The test edits no field, so applying must
        // hand back this same link_url.
        const QVariantMap old = {
            {"border_width", 1.0f}, {"action_type", 18}, {"link_url", "https://a.example"}};
        // Both rounds use the same window, cancel first. Each has its own ModalAnswer and its own
        // empty map, so nothing from one round can pass for the result of the other.
        for (const bool apply : {false, true}) {
            ModalAnswer<LinkBox> answer([&](LinkBox* dialog) {
                dialog
                    ->findChild<QPushButton*>(apply ? QStringLiteral("button_ok")
                                                    : QStringLiteral("button_cancel"))
                    ->click();
            });
            QVariantMap answered;
            // The reply comes back through the second argument and is read right after the emit,
            // so the slot has to run directly, within the emit.
            emit view->SignalGetLinkProperty(old, answered);
            QVERIFY(answer.Seen());
            if (apply)
                QCOMPARE(answered.value("link_url").toString(), QStringLiteral("https://a.example"));
            else
                QVERIFY(answered.isEmpty());
        }
    }
};

KVTEST_MAIN_APP(TestWindowDialogs, OxApplication)
#include "window_dialogs.moc"
