// The window's texts follow a language change at once (tabs, tool tips, the page-range box) and its
// code-set icons follow a skin change.
#include "kvtest.h"
#include "pdffixtures.h"
#include "view/cpdfwidget.h"
#include "windowfixture.h"

#include <choverbutton.h>
#include <cimagebutton.h>
#include <cshadowbutton.h>
#include <oxapplication.h>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>

using namespace WindowFixture;

namespace {

// Translates every text of the one context into a marked form, so a re-translated text is plain to see.
class MarkingTranslator : public QTranslator
{
public:
    // A translator with no loaded file counts as empty, and installTranslator() sends no
    // LanguageChange for an empty one. Without this override the window would never hear of the
    // new language.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* = nullptr, int = -1) const override
    {
        // A null string means "no translation", so texts of other contexts keep their source
        // wording. In the right context "File" becomes "<File>".
        if (qstrcmp(context, "QObject") != 0)
            return QString();
        return QStringLiteral("<%1>").arg(QString::fromUtf8(source));
    }
};

// Callers only ask whether a text is contained, so the order in which the tab buttons are found
// does not matter.
QStringList TabTexts(const MainBoxUi& ui)
{
    QStringList texts;
    for (QAbstractButton* button : ui.flatTab->findChildren<QAbstractButton*>())
        texts << button->text();
    return texts;
}

} // namespace

// Each test opens its own window, changes the language or announces a style change, and then reads
// the texts or icons back. The English texts are the starting point, and the marked ones show that
// a text was fetched again.
class TestWindowTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void languageChangeRetranslates();
    void languageChangeKeepsATypedRange();
    void skinChangeReloadsIcons();

private:
    MainBox* OpenWindow();

    QTemporaryDir m_dir;
    std::unique_ptr<QWidget> m_parent;
    // Kept as a member because a failed QVERIFY leaves the test at once; cleanup can still remove
    // the translator then.
    std::unique_ptr<MarkingTranslator> m_translator;
};

void TestWindowTexts::initTestCase()
{
    OxApplication::getInstance()->InitProduct(QStringLiteral("kv"), QStringLiteral("overseas"));
    QVERIFY(PdfFixtures::WriteDocument(m_dir.filePath(QStringLiteral("doc.pdf")), 2));
}

void TestWindowTexts::cleanup()
{
    // The translator applies to the whole application, so left installed it would mark the texts
    // of the next test's window. It is null in tests that install none.
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator.get());
        m_translator.reset();
    }
    m_parent.reset();
}

MainBox* TestWindowTexts::OpenWindow()
{
    // Held by the member so that the window outlives this function.
    m_parent = MakeParent();
    int error = -1;
    return Open(m_parent.get(), m_dir.filePath(QStringLiteral("doc.pdf")), error);
}

void TestWindowTexts::languageChangeRetranslates()
{
    MainBox* window = OpenWindow();
    QVERIFY(window);
    const MainBoxUi& ui = window->UiForTest();
    QVERIFY(TabTexts(ui).contains(QStringLiteral("Annotate")));
    m_translator = std::make_unique<MarkingTranslator>();
    QCoreApplication::installTranslator(m_translator.get());
    // The change reaches the window through the event loop. Once one tab has changed, the other
    // texts are compared without waiting, so they must change in the same pass.
    QTRY_VERIFY(TabTexts(ui).contains(QStringLiteral("<Annotate>")));
    for (const char* tab : {"View", "Edit", "Convert", "Annotate", "Page", "Protect"})
        QVERIFY2(TabTexts(ui).contains(QStringLiteral("<%1>").arg(QLatin1String(tab))), tab);
    QCOMPARE(ui.buttonFile->text(), QStringLiteral("<File>"));
    // Only the start is compared, because the tool tip goes on after the opening bracket.
    QVERIFY(ui.highlightText->toolTip().startsWith(QStringLiteral("<Highlight>(")));
    QCOMPARE(ui.actionRotateLeft->text(), QStringLiteral("<Rotate View Left>"));
    QCOMPARE(ui.buttonCvPpt->text(), QStringLiteral("<To PPT>"));
    QCOMPARE(ui.actionEditLink->text(), QStringLiteral("<Edit Link>"));
    QCOMPARE(ui.buttonFit->toolTip(), QStringLiteral("<Actual Size>"));
    QCOMPARE(ui.pageRange->lineEdit()->placeholderText(), QStringLiteral("<Enter page number>"));
}

void TestWindowTexts::languageChangeKeepsATypedRange()
{
    MainBox* window = OpenWindow();
    QVERIFY(window);
    QComboBox* box = window->UiForTest().pageRange;
    {
        // Keeps the box's signals from anyone listening while the test sets its state; they work
        // again at the end of the block.
        const QSignalBlocker blocker(box);
        // With no item selected, "1,3-4" is free text and not the label of an entry.
        box->setCurrentIndex(-1);
        box->setEditText(QStringLiteral("1,3-4"));
    }
    m_translator = std::make_unique<MarkingTranslator>();
    QCoreApplication::installTranslator(m_translator.get());
    QTRY_COMPARE(box->itemText(2), QStringLiteral("<All Pages>"));
    QCOMPARE(box->itemText(0), QStringLiteral("<Odd Pages>"));
    // Checked after the items have changed, otherwise the typed text would pass simply because
    // nothing had been translated yet.
    QCOMPARE(box->currentText(), QStringLiteral("1,3-4"));

    // An item shown in the box is shown in the new language.
    QCoreApplication::removeTranslator(m_translator.get());
    // The box has to be back in English first, so that the second installation is again a visible
    // change.
    QTRY_COMPARE(box->itemText(2), QStringLiteral("All Pages"));
    {
        const QSignalBlocker blocker(box);
        // Entry 1 is "Even Pages". As a chosen item, unlike typed text, it must appear translated
        // in the box.
        box->setCurrentIndex(1);
    }
    QCoreApplication::installTranslator(m_translator.get());
    QTRY_COMPARE(box->currentText(), QStringLiteral("<Even Pages>"));
}

void TestWindowTexts::skinChangeReloadsIcons()
{
    MainBox* window = OpenWindow();
    QVERIFY(window);
    const MainBoxUi& ui = window->UiForTest();
    // Only the event is sent, with no real change of style. It is handled before sendEvent()
    // returns, so nothing has to be awaited.
    QEvent change(QEvent::StyleChange);
    QCoreApplication::sendEvent(window, &change);
    for (QAction* action :
         {ui.actionRotateRight, ui.actionRotateLeft, ui.actionActualSize, ui.actionFitPage, ui.actionFitWidth,
          ui.actionFitHeight, ui.actionAddLink, ui.actionDeleteLinks, ui.actionSplitPdf, ui.actionSplitPage})
        QVERIFY2(!action->icon().isNull(), qPrintable(action->text()));
    // This button's picture is set through its style sheet, so it is recognised by the end of the
    // file name; which shape is chosen does not matter.
    QVERIFY(ui.buttonShape->styleSheet().contains(QStringLiteral("_normal.png")));
}

KVTEST_MAIN_APP(TestWindowTexts, OxApplication)
#include "window_texts.moc"
