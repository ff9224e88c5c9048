// Selecting and marking text over several lines in the program as a user does: a drag over three
// lines puts them on the X11 primary selection and, copied, on the clipboard line by line; the same
// drag with the highlight tool marks every line, on screen and in the saved file.

#include "e2ecase.h"

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <QtTest>

#include <cpdfcore.h>
#include <ctextrender.h>
#include <displaymodule.h>
#include <pdfdocument.h>
#include <selectionmodule.h>
#include <view/cpdfwidget.h>
#include <window/mainbox.h>

namespace {

constexpr int kHighlightTool = 8;

class MarkupCase : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        m_path = E2E::Argument("FILE");
        m_lines = E2E::Argument("LINES").split(QLatin1Char('|'));
        QCOMPARE(m_lines.size(), 3);
        QTRY_VERIFY_WITH_TIMEOUT((m_box = E2E::DocumentWindow(QFileInfo(m_path).fileName())) != nullptr,
                                 30000);
        m_view = E2E::ViewOf(m_box);
        QVERIFY(m_view);
        CTextRender* text = m_view->GetPdfCore()->GetTextRender();
        text->RequestAllPages();
        QTRY_VERIFY_WITH_TIMEOUT(text->IsPageCached(1), 20000);
        QCOMPARE(text->GetLineCount(1), 3);
    }

    void selectionGoesToPrimaryAndCopiesLineByLine()
    {
        QClipboard* clipboard = QGuiApplication::clipboard();
        QVERIFY2(clipboard->supportsSelection(), "the X server offers no primary selection");
        QVERIFY(DragOverTheLines());
        const QString expected = m_lines.join(QLatin1Char('\n'));
        QTRY_COMPARE(clipboard->text(QClipboard::Selection), expected);
        // Ctrl+C as the keyboard sends it, to whatever has the focus in the window.
        QTest::keyClick(m_box->window()->windowHandle(), Qt::Key_C, Qt::ControlModifier);
        QTRY_COMPARE(clipboard->text(QClipboard::Clipboard), expected);
    }

    void highlightMarksEveryLine()
    {
        // A click elsewhere would drop the selection; arming the tool over it would mark it at once.
        m_view->GetPdfCore()->GetSelectionModule()->ClearSelection();
        m_view->SetCommentTool(kHighlightTool);
        QVERIFY(DragOverTheLines());
        m_view->SetCommentTool(0);
        PdfDocument* document = m_view->GetPdfCore()->GetDocument();
        QTRY_COMPARE(document->GetCommentCount(0), 1);
        const PDFCORE_OBJECT_ID id = document->GetCommentInfoList(0).front().id;
        const QList<QRectF> marked = Quads(*document, id);
        QCOMPARE(marked.size(), 3);

        // Every marked line is yellow on the screen.
        for (const QRectF& quad : marked)
            QTRY_VERIFY2_WITH_TIMEOUT(YellowShare(quad) > 0.3,
                                      qPrintable(QStringLiteral("line at %1 is not highlighted on screen, %2")
                                                     .arg(quad.top())
                                                     .arg(YellowShare(quad))),
                                      20000);

        // Run by hand with KORVAN_E2E_SHOTS=<file.png>, the case keeps a picture of the screen.
        const QString shot = E2E::Argument("SHOTS");
        if (!shot.isEmpty())
            m_view->screen()->grabWindow(0).save(shot);

        auto* save = m_box->findChild<QPushButton*>(QStringLiteral("button_save"));
        QVERIFY(save);
        QTRY_VERIFY(save->isEnabled());
        QTest::mouseClick(save, Qt::LeftButton);
        QTRY_VERIFY(!m_view->GetPdfCore()->IsDirty());
        PdfDocument saved(true);
        QCOMPARE(saved.LoadFile(m_path.toUtf8().constData(), ""), 0);
        const std::vector<PDFCORE_COMMENT_INFO> comments = saved.GetCommentInfoList(0);
        QCOMPARE(int(comments.size()), 1);
        QCOMPARE(comments.front().type, int(PDFCORE_COMMENT_HIGHLIGHT));
        QCOMPARE(Quads(saved, comments.front().id), marked);
    }

private:
    // From the first glyph of the first line to the last glyph of the third.
    bool DragOverTheLines()
    {
        CTextRender* text = m_view->GetPdfCore()->GetTextRender();
        const QRectF first = text->GetGlyph(1, 0, 0, nullptr);
        const QRectF last = text->GetGlyph(1, 2, text->GetLineGlyphCount(1, 2) - 1, nullptr);
        return E2E::DragOnPage(m_view, 1, QPointF(first.left() + 0.5, first.center().y()),
                               QPointF(last.right() - 0.5, last.center().y()));
    }

    static QList<QRectF> Quads(PdfDocument& document, PDFCORE_OBJECT_ID id)
    {
        const std::vector<PDFCORE_POINT> corners = document.GetCommentQuadPoints(0, id);
        QList<QRectF> quads;
        for (size_t i = 0; i + 1 < corners.size(); i += 2)
            quads << QRectF(QPointF(corners[i].x, corners[i].y), QPointF(corners[i + 1].x, corners[i + 1].y))
                         .normalized();
        return quads;
    }

    // The share of the screen pixels over a page rectangle that are yellow (the highlight mixed
    // into white paper or under black glyphs reads as yellow or dark).
    double YellowShare(const QRectF& pageRect) const
    {
        const QPoint topLeft = E2E::PagePointInViewport(m_view, 1, pageRect.topLeft());
        const QPoint bottomRight = E2E::PagePointInViewport(m_view, 1, pageRect.bottomRight());
        const QRect inViewport = QRect(topLeft, bottomRight).normalized().adjusted(2, 2, -2, -2);
        const QPoint global = m_view->viewport()->mapToGlobal(inViewport.topLeft());
        const QImage shown =
            m_view->screen()
                ->grabWindow(0, global.x(), global.y(), inViewport.width(), inViewport.height())
                .toImage()
                .convertToFormat(QImage::Format_RGB32);
        if (shown.isNull() || shown.width() * shown.height() == 0)
            return 0;
        int yellow = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                const QColor c = shown.pixelColor(x, y);
                yellow += c.red() > 180 && c.green() > 180 && c.blue() < 120;
            }
        }
        return double(yellow) / double(shown.width() * shown.height());
    }

    QString m_path;
    QStringList m_lines;
    MainBox* m_box = nullptr;
    CPdfWidget* m_view = nullptr;
};

E2E_CASE("markup", MarkupCase);

} // namespace

#include "case_markup.moc"
