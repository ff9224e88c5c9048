// Drawing comments with the mouse in the program as a user does: the pointer moves onto the page,
// the overlay takes the mouse over the armed tool's item, a drag draws a rectangle, then a pencil
// stroke; the document is saved with the window's Save button.

#include "e2ecase.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QtTest>

#include <commentmodule.h>
#include <cpdfcore.h>
#include <pdfdocument.h>
#include <view/cpdfwidget.h>
#include <window/mainbox.h>

namespace {

class DrawingCase : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        m_file = QFileInfo(E2E::Argument("FILE")).fileName();
        QVERIFY(QTest::qWaitFor([this] { return (m_box = E2E::DocumentWindow(m_file)) != nullptr; }, 30000));
        m_view = E2E::ViewOf(m_box);
        QVERIFY(m_view);
    }

    void drawRectangleAndStrokeThenSave()
    {
        m_view->SetCommentTool(PDFCORE_COMMENT_RECTANGLE);
        QVERIFY(Draw({QPointF(100, 120), QPointF(180, 170), QPointF(260, 220)}));
        QTRY_COMPARE(Count(PDFCORE_COMMENT_RECTANGLE), 1);

        m_view->SetCommentTool(PDFCORE_COMMENT_PENCIL);
        QVERIFY(Draw(
            {QPointF(120, 300), QPointF(160, 320), QPointF(200, 310), QPointF(240, 340), QPointF(280, 330)}));
        QTRY_COMPARE(Count(PDFCORE_COMMENT_PENCIL), 1);
        m_view->SetCommentTool(0);

        auto* save = m_box->findChild<QPushButton*>(QStringLiteral("button_save"));
        QVERIFY(save);
        QTRY_VERIFY(save->isEnabled());
        QTest::mouseClick(save, Qt::LeftButton);
        QTRY_VERIFY(!m_view->GetPdfCore()->IsDirty());
    }

private:
    int Count(int type) const
    {
        int found = 0;
        for (const PDFCORE_COMMENT_INFO& info : m_view->GetPdfCore()->GetDocument()->GetCommentInfoList(0))
            found += info.type == type;
        return found;
    }

    // The widget a real pointer would reach at a viewport point.
    QWidget* Under(const QPoint& viewportPoint) const
    {
        return QApplication::widgetAt(m_view->viewport()->mapToGlobal(viewportPoint));
    }

    void Send(QEvent::Type type, const QPoint& viewportPoint, Qt::MouseButton button, Qt::MouseButtons held)
    {
        const QPoint global = m_view->viewport()->mapToGlobal(viewportPoint);
        QWidget* target = Under(viewportPoint);
        if (!target)
            return;
        QMouseEvent event(type, target->mapFromGlobal(global), global, button, held, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }

    // Moves onto the page, then presses, drags through the page points and releases, each event
    // sent to the widget under the pointer.
    bool Draw(const QList<QPointF>& points)
    {
        QList<QPoint> at;
        for (const QPointF& p : points) {
            at << E2E::PagePointInViewport(m_view, 1, p);
            if (!m_view->viewport()->rect().contains(at.last()))
                return false;
        }
        Send(QEvent::MouseMove, at.first() - QPoint(3, 3), Qt::NoButton, Qt::NoButton);
        Send(QEvent::MouseMove, at.first(), Qt::NoButton, Qt::NoButton);
        // The overlay now lies over the page and takes the mouse.
        if (Under(at.first()) == m_view->viewport())
            return false;
        Send(QEvent::MouseButtonPress, at.first(), Qt::LeftButton, Qt::LeftButton);
        for (int i = 1; i < at.size(); ++i) {
            for (int k = 1; k <= 4; ++k)
                Send(QEvent::MouseMove, at[i - 1] + (at[i] - at[i - 1]) * k / 4, Qt::NoButton,
                     Qt::LeftButton);
        }
        Send(QEvent::MouseButtonRelease, at.last(), Qt::LeftButton, Qt::NoButton);
        return true;
    }

    QString m_file;
    MainBox* m_box = nullptr;
    CPdfWidget* m_view = nullptr;
};

E2E_CASE("drawing", DrawingCase);

} // namespace

#include "case_drawing.moc"
