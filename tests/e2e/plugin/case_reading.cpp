// Reading a real document in the program: the first page on screen as the engine renders it, the
// page box, then going to a page, zooming, rotating and stepping through search hits with the find
// bar.

#include "e2ecase.h"

#include <QLineEdit>
#include <QtTest>

#include <common/cpageeditor.h>
#include <cpdfcore.h>
#include <displaymodule.h>
#include <view/cpdfwidget.h>
#include <window/mainbox.h>

namespace {

class ReadingCase : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        m_file = QFileInfo(E2E::Argument("FILE")).fileName();
        QTRY_VERIFY_WITH_TIMEOUT((m_box = E2E::DocumentWindow(m_file)) != nullptr, 30000);
        m_view = E2E::ViewOf(m_box);
        QVERIFY(m_view);
    }

    void firstPageIsShownWithThePageBox()
    {
        QCOMPARE(m_view->GetPageCount(), 1151);
        auto* pages = m_box->findChild<CPageEditor*>();
        QVERIFY(pages);
        QCOMPARE(pages->GetPageCount(), 1151);
        QCOMPARE(pages->GetCurrentPage(), 1);
        QVERIFY2(m_box->window()->windowTitle().contains(m_file.section('.', 0, 0)),
                 qPrintable(m_box->window()->windowTitle()));
        ExpectPageOnScreen(1);
    }

    void typedPageNumberGoesThere()
    {
        auto* pages = m_box->findChild<CPageEditor*>();
        auto* edit = pages->findChild<QLineEdit*>();
        QVERIFY(edit);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("500"));
        QTest::keyClick(edit, Qt::Key_Return);
        QTRY_COMPARE(m_view->GetCurrentPage(), 500);
        ExpectPageOnScreen(500);
    }

    void zoomAndRotationRepaintThePage()
    {
        m_view->SetZoom(200.0f);
        QTRY_COMPARE(qRound(m_view->GetZoomPercent()), 200);
        ExpectPageOnScreen(m_view->GetCurrentPage());
        m_view->SetRotation(90);
        QTRY_COMPARE(m_view->GetRotation(), 90);
        ExpectPageOnScreen(m_view->GetCurrentPage());
        m_view->SetRotation(0);
        m_view->SetZoom(100.0f);
    }

    void searchStepsToTheThirdHit()
    {
        int hitPage = 0;
        QRectF hitRect;
        QVERIFY(E2E::FindHit(m_box, QStringLiteral("template"), 2, &hitPage, &hitRect));
        QTRY_COMPARE(m_view->GetCurrentPage(), hitPage);
        QVERIFY(m_view->GetPdfCore()->GetDisplayModule()->IsPageVisible(hitPage));
        ExpectPageOnScreen(hitPage);
    }

private:
    void ExpectPageOnScreen(int pageNo)
    {
        QString why;
        QTRY_VERIFY2_WITH_TIMEOUT(E2E::ScreenShowsPage(m_view, pageNo, &why), qPrintable(why), 20000);
    }

    QString m_file;
    MainBox* m_box = nullptr;
    CPdfWidget* m_view = nullptr;
};

E2E_CASE("reading", ReadingCase);

} // namespace

#include "case_reading.moc"
