// Printing from a document window whose document has unsaved changes: the job shows what the
// window shows, from a copy written for the job, while the user's file stays as it is on disk and
// the changes stay unsaved.
#include "kvtest.h"
#include "modalguard.h"

#include "cprintrender.h"
#include "pdfprintbox.h"
#include "printfixtures.h"
#include "window/mainbox.h"

#include <cfilechooser.h>
#include <cpdfcore.h>
#include <mainboxui.h>
#include <oxmessagebox.h>
#include <pdfcore_comment.h>
#include <pdfdocument.h>
#include <view/cpdfwidget.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

using namespace PrintFixtures;

namespace {

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A filled blue rectangle comment over the middle of the first page.
bool AddBlueSquare(PdfDocument& doc)
{
    PDFCORE_COMMENT_INFO info{};
    info.type = PDFCORE_COMMENT_RECTANGLE;
    info.rect = PDFCORE_RECT{197, 321, 397, 521};
    info.borderWidth = 1;
    info.color = PDFCORE_COLOR{0, 0, 1};
    info.hasFill = 1;
    info.fillColor = PDFCORE_COLOR{0, 0, 1};
    info.opacity = 1;
    char author[] = "Tester";
    info.author = author;
    return doc.AddComment(0, &info);
}

} // namespace

class PrintUnsaved : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QTemporaryDir m_temp;
    QStringList m_printers{QStringLiteral("Alpha")};

    // Answers the next print dialog: into the PDF file out, or only records it when out is empty.
    // Tells how many dialogs came up and the name each showed.
    struct Answer
    {
        int dialogs = 0;
        QString name;
    };
    void AnswerDialog(QWidget* window, const QString& out, Answer* answer)
    {
        KvTest::ExpectModal();
        // The waiting timer holds the poll; the poll itself only knows it weakly, else it would
        // keep itself alive for ever.
        auto poll = std::make_shared<std::function<void()>>();
        const std::weak_ptr<std::function<void()>> self = poll;
        *poll = [window, out, answer, self] {
            auto* box = qobject_cast<PdfPrintBox*>(QApplication::activeModalWidget());
            if (!box) {
                QTimer::singleShot(10, window, [again = self.lock()] { (*again)(); });
                return;
            }
            ++answer->dialogs;
            answer->name =
                box->findChild<QWidget*>(QStringLiteral("label_name"))->property("text").toString();
            if (out.isEmpty()) {
                box->reject();
                return;
            }
            for (QComboBox* list : box->findChildren<QComboBox*>()) {
                const int index = list->findText(PdfPrintBox::FilePrinterName());
                if (index >= 0)
                    list->setCurrentIndex(index);
            }
            box->GetRender()->SetResolution(72);
            CFileChooser::SetPresetAnswer([out](const QString&, const QString&) { return out; });
            for (QPushButton* button : box->findChildren<QPushButton*>()) {
                if (button->text() == QStringLiteral("Print"))
                    button->click();
            }
        };
        QTimer::singleShot(10, window, [poll] { (*poll)(); });
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid() && m_temp.isValid());
        // The copies for the jobs go into a temporary folder this suite watches.
        qputenv("TMPDIR", QFile::encodeName(m_temp.path()));
        PdfPrintBox::SetPrintersForTest(&m_printers);
    }

    void cleanupTestCase()
    {
        PdfPrintBox::SetPrintersForTest(nullptr);
        CFileChooser::SetPresetAnswer(nullptr);
    }

    void unsavedCommentIsPrintedAndTheFileStaysAsItIs()
    {
        ColourSpec spec;
        spec.colours = {Qt::red};
        spec.withText = false;
        const QString path = m_dir.filePath(QStringLiteral("report.pdf"));
        QVERIFY(WriteColourDocument(path, spec));
        const QByteArray onDisk = ReadAll(path);
        QWidget parent;
        parent.resize(1000, 700);
        parent.show();
        int error = -1;
        auto* window = qobject_cast<MainBox*>(MainBox::CreatePdfBox(&parent, path, QVariantMap(), error));
        QVERIFY(window);
        window->setGeometry(parent.rect());
        window->show();
        // As the user meets it once the first page is painted: with every tool strip.
        window->UiForTest().MakeToolStrips();
        CPdfCore* core = window->UiForTest().pdfWidget->GetPdfCore();
        QVERIFY(AddBlueSquare(*core->GetDocument()));
        // As the comment tools report a new comment: the window marks the document changed.
        emit window->UiForTest().pdfWidget->SignalCommentChanged();
        QTRY_VERIFY(window->UiForTest().buttonSave->isEnabled());
        QVERIFY(core->IsDirty());

        // No question about saving first: the dialog comes up at once, named after the document.
        OxMessageBox::SetPresetAnswer([](OxMessageBox*) {
            qWarning("no message was expected");
            return 0;
        });
        const QString out = m_dir.filePath(QStringLiteral("job.pdf"));
        Answer answer;
        AnswerDialog(window, out, &answer);
        parent.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&parent));
        // The key clicks the print button a moment later; the dialog runs and prints meanwhile.
        QTest::keyClick(window, Qt::Key_P, Qt::ControlModifier);
        QTRY_COMPARE_WITH_TIMEOUT(answer.dialogs, 1, 120000);
        OxMessageBox::SetPresetAnswer(nullptr);
        QCOMPARE(answer.name, QStringLiteral("report.pdf"));
        const QImage page = PdfPageImage(out, 1, 36);
        QVERIFY(!page.isNull());
        QVERIFY(Near(page.pixelColor(page.width() / 2, page.height() / 2), Qt::blue));
        QVERIFY(Near(page.pixelColor(page.width() / 10, page.height() / 10), Qt::red));
        // The user's file is untouched, the change still unsaved, and the copy gone.
        QCOMPARE(ReadAll(path), onDisk);
        QVERIFY(core->IsDirty());
        QCOMPARE(QDir(m_temp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList());

        // Saved, the document prints again from its own file, through the same key.
        QTRY_COMPARE(QApplication::activeWindow(), &parent);
        QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier);
        QTRY_VERIFY(!core->IsDirty());
        QVERIFY(ReadAll(path) != onDisk);
        Answer again;
        AnswerDialog(window, QString(), &again);
        QTest::keyClick(window, Qt::Key_P, Qt::ControlModifier);
        QTRY_COMPARE_WITH_TIMEOUT(again.dialogs, 1, 120000);
        QCOMPARE(again.name, QStringLiteral("report.pdf"));
    }
};

KVTEST_MAIN(PrintUnsaved)
#include "print_unsaved.moc"
