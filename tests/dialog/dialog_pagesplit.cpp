// Page split dialog: where new lines go, the line limit, even distribution, deleting and clearing,
// the lines in page points, the page choice, and splits made from its result through the page
// management module, saved and reopened.
#include "kvtest.h"

#include "cpdfcore.h"
#include "pagedialogdoc.h"
#include "pagemanagemodule.h"
#include "pagesplitbox.h"
#include "pdfdocument.h"

#include <cerrorwidget.h>
#include <cmoveableframe.h>
#include <linewrappedcheckbox.h>

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWheelEvent>

namespace {

// Too large for the preview, so it is shown scaled down and one pixel stands for about two points.
// Tests on this page allow for that or compare with positions read back from the dialog.
const QSizeF kLetter(612, 792);
// Fits the preview area as it is, so a pixel of the page area is a point of the page.
const QSizeF kOneToOne(292, 400);

// Null when the box has no push button of that object name. The callers use the result unchecked,
// so the name must exist.
QPushButton* Button(QWidget& box, const char* name)
{
    return box.findChild<QPushButton*>(QLatin1String(name));
}

// Both add buttons carry the object name button_add, so only the label tells them apart. The whole
// text must match, otherwise the result is null.
QPushButton* AddButton(QWidget& box, const QString& text)
{
    for (QPushButton* button : box.findChildren<QPushButton*>(QStringLiteral("button_add")))
        if (button->text() == text)
            return button;
    return nullptr;
}

QPushButton* AddHorizontal(QWidget& box)
{
    return AddButton(box, QStringLiteral("Add Horizontal Line"));
}

QPushButton* AddVertical(QWidget& box)
{
    return AddButton(box, QStringLiteral("Add Vertical Line"));
}

// Empty when no error tip exists or it is hidden. isHidden() is used because the boxes here are
// never shown: isVisible() would be false for every child of an unshown window, even for a tip the
// dialog has put up.
QString ErrorText(QWidget& box)
{
    auto* tip = box.findChild<CErrorWidget*>();
    if (!tip || tip->isHidden())
        return QString();
    return tip->findChild<QLabel*>(QStringLiteral("label_message"))->text();
}

// The lines of one direction in the order they were made.
QList<CMoveableFrame*> Lines(QWidget& box, CMoveableFrame::FrameDirection direction)
{
    QList<CMoveableFrame*> lines;
    for (CMoveableFrame* line : box.findChildren<CMoveableFrame*>())
        if (line->GetFrameDirection() == direction)
            lines << line;
    return lines;
}

// Keeps the order of the points, so the result still tells which line was added first.
QList<double> Ys(const QList<QPointF>& points)
{
    QList<double> ys;
    for (const QPointF& point : points)
        ys << point.y();
    return ys;
}

// Drags a horizontal line by dy pixels with the left button, as a user does.
void DragLine(CMoveableFrame* line, int dy)
{
    // In the line's own coordinates, so it stays valid wherever the line stands.
    const QPoint grip(10, 3);
    QMouseEvent press(QEvent::MouseButtonPress, grip, line->mapToGlobal(grip), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(line, &press);
    // Qt reports a move with no button of its own and the held ones in the button state, hence
    // NoButton followed by LeftButton.
    QMouseEvent move(QEvent::MouseMove, grip + QPoint(0, dy), line->mapToGlobal(grip + QPoint(0, dy)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(line, &move);
    // The line has followed the pointer by now, so the pointer is at the grip again in local
    // coordinates. With dy 250 the move was sent at (10, 253) and the release at (10, 3).
    // mapToGlobal must be called after the move to give the new screen position.
    QMouseEvent release(QEvent::MouseButtonRelease, grip, line->mapToGlobal(grip), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(line, &release);
}

void PressLine(CMoveableFrame* line)
{
    // A drag over no distance makes the line the current one and leaves it where it is.
    DragLine(line, 0);
}

bool Accepted(PageSplitBox& box)
{
    // Reset first, so that an acceptance from an earlier call cannot pass for this one. When the
    // dialog refuses its input the result stays 0, and the same box can be tried again.
    box.setResult(0);
    Button(box, "button_ok")->click();
    return box.result() == QDialog::Accepted;
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot ending in _data supplies
// the rows for the slot of the same name. The tests share only the temporary directory and the
// file counter.
class TestPageSplitBox : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // Raised before use, so the first file is pages1.pdf and no later call overwrites the file of
    // an earlier core.
    int m_file = 0;

    // Null when the file can't be written or opened; callers check this before they use the core.
    // Each quarter of a page holds one word made of its corner and the page number, such as "TL1"
    // or "BR2".
    std::unique_ptr<CPdfCore> OpenPages(int count, const QSizeF& size)
    {
        const QString path = m_dir.filePath(QStringLiteral("pages%1.pdf").arg(++m_file));
        if (!PageDialogDoc::WriteQuarterPages(path, count, size))
            return nullptr;
        auto core = std::make_unique<CPdfCore>();
        // Open() returns 0 on success. The explicit std::move is needed because the implicit move
        // of a local applies to a plain return of its name, not to an operand of a conditional
        // expression.
        return core->Open(path, QString()) == 0 ? std::move(core) : nullptr;
    }

    // A dialog on the first page of the core whose two starting lines have arrived.
    static bool Started(PageSplitBox& box, CPdfCore* core, const QVariantMap& set = {{"all", true}})
    {
        // The starting lines may not be there yet when Init() returns, so the event loop has to
        // run until both are. The wait gives up with false after Qt's default of five seconds, and
        // a test must not touch the lines before this has succeeded.
        box.Init(core, set, QVariant());
        return QTest::qWaitFor(
            [&] { return box.GetHorizontalLines().size() == 1 && box.GetVerticalLines().size() == 1; });
    }

private slots:
    // If this fails, Qt Test skips the remaining tests, which need the directory for their files.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // The positions contain 0 for the near edge besides the lines themselves; the far edge is the
    // extent and is not listed. The expected value is the middle of the widest gap, with the later
    // gap winning a tie.
    void newSplitLinePosition_data()
    {
        QTest::addColumn<int>("extent");
        QTest::addColumn<QList<int>>("positions");
        QTest::addColumn<int>("position");
        QTest::newRow("no line yet") << 400 << QList<int>{0} << 200;
        // Half of 401 is 200.5, and the fraction is dropped.
        QTest::newRow("odd extent") << 401 << QList<int>{0} << 200;
        QTest::newRow("one line in the middle: the later half wins") << 400 << QList<int>{0, 200} << 300;
        QTest::newRow("widest gap in the middle") << 400 << QList<int>{0, 100, 300} << 200;
        // Sorted, the edges and lines are 0, 100, 300 and 400. The widest gap runs from 100 to
        // 300, so its middle is 200. Without sorting, the gaps would be meaningless.
        QTest::newRow("lines out of order") << 400 << QList<int>{300, 0, 100} << 200;
        QTest::newRow("widest gap first") << 400 << QList<int>{0, 200, 300} << 100;
        QTest::newRow("three equal gaps: the last") << 300 << QList<int>{0, 100, 200} << 250;
        // The doubled line makes a gap of width 0, which must not win. The widest is 100 to 400,
        // with its middle at 250.
        QTest::newRow("two lines on one spot") << 400 << QList<int>{0, 100, 100} << 250;
    }

    void newSplitLinePosition()
    {
        QFETCH(int, extent);
        QFETCH(QList<int>, positions);
        QFETCH(int, position);
        QCOMPARE(NewSplitLinePosition(extent, positions), position);
    }

    void initStartsOneLineEachWayInTheMiddle()
    {
        auto core = OpenPages(2, kLetter);
        QVERIFY(core);
        PageSplitBox box;
        // The getters must cope with a dialog that has no page yet and return empty lists.
        QVERIFY(box.GetHorizontalLines().isEmpty());
        QVERIFY(Started(box, core.get()));
        // Within one pixel's worth of the page: a 612 x 792 page shows 292 x 377 px.
        QVERIFY2(qAbs(box.GetHorizontalLines()[0].y() - 396) <= 792.0 / 377,
                 qPrintable(QString::number(box.GetHorizontalLines()[0].y())));
        QCOMPARE(box.GetHorizontalLines()[0].x(), 0.0);
        QVERIFY(qAbs(box.GetVerticalLines()[0].x() - 306) <= 612.0 / 292);
        QCOMPARE(box.GetVerticalLines()[0].y(), 0.0);
        // The vertical line came last and is the current one.
        QVERIFY(Button(box, "split_delete")->isEnabled());
        Button(box, "split_delete")->click();
        QCOMPARE(box.GetVerticalLines().size(), 0);
        QCOMPARE(box.GetHorizontalLines().size(), 1);
        QVERIFY(box.IsKeepOriginal());
        QVERIFY(box.findChild<LineWrappedCheckBox*>(QStringLiteral("chk_box"))->isChecked());
    }

    // New lines fill the widest gap; the points come in the order the lines were added.
    void linesGoToTheWidestGapInTheOrderAdded()
    {
        auto core = OpenPages(1, kOneToOne);
        QVERIFY(core);
        PageSplitBox box;
        QVERIFY(Started(box, core.get()));
        AddHorizontal(box)->click();
        AddHorizontal(box)->click();
        // The first line starts at 200. The next finds two gaps of 200 and takes the later, at
        // 300; the third takes the gap from 0 to 200, at 100.
        QCOMPARE(Ys(box.GetHorizontalLines()), (QList<double>{200, 300, 100}));
        Button(box, "button_even_h")->click();
        // Three lines cut 400 into four parts of 100. The places are handed out in the order
        // added, so the first line moves from 200 to 100.
        QCOMPARE(Ys(box.GetHorizontalLines()), (QList<double>{100, 200, 300}));
        // Out of order on the page, then evenly spread again in the order added.
        DragLine(Lines(box, CMoveableFrame::Horizontal)[0], 250);
        QCOMPARE(Ys(box.GetHorizontalLines()), (QList<double>{350, 200, 300}));
        Button(box, "button_even_h")->click();
        QCOMPARE(Ys(box.GetHorizontalLines()), (QList<double>{100, 200, 300}));
        // Spreading the horizontal lines must leave the vertical one at 292 / 2 = 146.
        QCOMPARE(box.GetVerticalLines(), (QList<QPointF>{QPointF(146, 0)}));
    }

    void verticalLinesSpreadEvenly()
    {
        auto core = OpenPages(1, kOneToOne);
        QVERIFY(core);
        PageSplitBox box;
        QVERIFY(Started(box, core.get()));
        AddVertical(box)->click();
        AddVertical(box)->click();
        // Until now the lines stand at 146, 219 and 73 in the order added, so the spread has to
        // move all three.
        Button(box, "button_even_v")->click();
        // 292 / 4 = 73 px apart.
        QCOMPARE(box.GetVerticalLines(), (QList<QPointF>{QPointF(73, 0), QPointF(146, 0), QPointF(219, 0)}));
    }

    void tenLinesEachWay()
    {
        auto core = OpenPages(1, kOneToOne);
        QVERIFY(core);
        PageSplitBox box;
        QVERIFY(Started(box, core.get()));
        // Counts from 1 because Init() has already placed one line: nine clicks make ten.
        for (int i = 1; i < PageSplitBox::kMaxLines; ++i)
            AddHorizontal(box)->click();
        QCOMPARE(box.GetHorizontalLines().size(), 10);
        QCOMPARE(ErrorText(box), QString());
        // The eleventh line is refused with a message, and the ten existing ones stay.
        AddHorizontal(box)->click();
        QCOMPARE(box.GetHorizontalLines().size(), 10);
        QCOMPARE(ErrorText(box), QStringLiteral("You can only add up to 10 lines horizontal or vertical"));
        // The limit holds for each direction on its own, so a second vertical line is still
        // accepted.
        AddVertical(box)->click();
        QCOMPARE(box.GetVerticalLines().size(), 2);
    }

    void deletingAndClearingSetTheTools()
    {
        auto core = OpenPages(1, kOneToOne);
        QVERIFY(core);
        PageSplitBox box;
        QVERIFY(Started(box, core.get()));
        QPushButton* remove = Button(box, "split_delete");
        CMoveableFrame* horizontal = Lines(box, CMoveableFrame::Horizontal)[0];
        // The vertical line arrived last and is the current one, so the horizontal line has to be
        // pressed before it can be deleted.
        PressLine(horizontal);
        QVERIFY(remove->isEnabled());
        remove->click();
        QVERIFY(!remove->isEnabled());
        // Each even button depends on lines of its own direction, while clearing needs a line of
        // either. The vertical line is still there, so only the horizontal button goes off.
        QVERIFY(!Button(box, "button_even_h")->isEnabled());
        QVERIFY(Button(box, "button_even_v")->isEnabled());
        QVERIFY(Button(box, "split_clear")->isEnabled());
        QVERIFY(box.GetHorizontalLines().isEmpty());
        // Without a current line nothing is deleted.
        remove->click();
        // click() on a disabled button does nothing, so the vertical line survives.
        QCOMPARE(box.GetVerticalLines().size(), 1);
        CMoveableFrame* vertical = Lines(box, CMoveableFrame::Vertical)[0];
        PressLine(vertical);
        // A second press must keep the line current and not toggle the choice off, otherwise the
        // delete below would do nothing.
        PressLine(vertical);
        remove->click();
        QVERIFY(box.GetVerticalLines().isEmpty());
        QVERIFY(!Button(box, "split_clear")->isEnabled());
        QVERIFY(!Button(box, "button_even_v")->isEnabled());

        AddHorizontal(box)->click();
        AddVertical(box)->click();
        Button(box, "split_clear")->click();
        // Clearing also drops the current line, so the delete button goes off with the others.
        for (const char* name : {"button_even_h", "button_even_v", "split_delete", "split_clear"})
            QVERIFY2(!Button(box, name)->isEnabled(), name);
        // Looks at the child widgets themselves: the frames must be gone from the dialog at once,
        // without another turn of the event loop.
        QVERIFY(Lines(box, CMoveableFrame::Horizontal).isEmpty());
        // A dialog without lines may still be accepted.
        QVERIFY(Accepted(box));
        QVERIFY(box.GetHorizontalLines().isEmpty());
        QVERIFY(box.GetVerticalLines().isEmpty());
    }

    void keepIsCheckedInEveryNewDialog()
    {
        {
            // The inner scope destroys this dialog before the next one is made. Its unticked box
            // was accepted, yet the new dialog starts ticked, so the choice isn't carried over.
            PageSplitBox box;
            QVERIFY(box.IsKeepOriginal());
            box.findChild<LineWrappedCheckBox*>(QStringLiteral("chk_box"))->click();
            QVERIFY(!box.IsKeepOriginal());
            QVERIFY(Accepted(box));
        }
        PageSplitBox box;
        QVERIFY(box.IsKeepOriginal());
    }

    void pageChoice()
    {
        auto core = OpenPages(5, kLetter);
        QVERIFY(core);
        PageSplitBox box;
        QVERIFY(Started(box, core.get(), {{"all", false}, {"page_index_list", QVariantList{3, 1}}}));
        QLineEdit* range = box.findChild<QLineEdit*>(QStringLiteral("line_edit"));
        // Page indexes count from 0 and the text from 1, and the text is sorted: indexes 3 and 1
        // become "2,4".
        QCOMPARE(range->text(), QStringLiteral("2,4"));
        range->setText(QStringLiteral("4-2"));
        // A range that runs backwards is refused, and the dialog stays usable for the next
        // attempt.
        QVERIFY(!Accepted(box));
        QCOMPARE(ErrorText(box), QStringLiteral("Please enter a valid page number or page range."));
        range->setText(QStringLiteral("4,2,3"));
        auto* subset = box.findChild<QComboBox*>(QStringLiteral("combo_box"));
        QWheelEvent wheel(QPointF(5, 5), subset->mapToGlobal(QPoint(5, 5)), QPoint(), QPoint(0, 120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(subset, &wheel);
        // One notch upwards, an angle delta of 120, would take a plain QComboBox to the previous
        // entry. The index must be 2 after it, and the result below keeps both odd and even pages.
        QCOMPARE(subset->currentIndex(), 2);
        QVERIFY(Accepted(box));
        // The typed "4,2,3" comes back as ascending indexes from 0, and the map has no "all"
        // entry.
        QCOMPARE(box.GetPageSet(), (QVariantMap{{"page_index_list", QVariantList{1, 2, 3}}}));
    }

    // The lines are measured on the first chosen page and serve every chosen page: a line below
    // the end of a shorter page leaves that page to the lines that do cross it.
    void linesPastAShorterPageAreLeftOut()
    {
        const QString path = m_dir.filePath(QStringLiteral("mixed.pdf"));
        QVERIFY(PageDialogDoc::WriteQuarterPages(path, {kLetter, QSizeF(612, 396)}));
        CPdfCore core;
        QCOMPARE(core.Open(path, QString()), 0);
        PageSplitBox box;
        QVERIFY(Started(box, &core));
        CMoveableFrame* line = Lines(box, CMoveableFrame::Horizontal)[0];
        DragLine(line, 100);
        // The letter page is 377 px high in the preview, so 100 px are about 210 points. The line
        // moves from about 396 to about 606, past the end of the 396 point page but still on the
        // first one.
        const double y = box.GetHorizontalLines()[0].y();
        QVERIFY2(y > 396 && y < 792, qPrintable(QString::number(y)));
        box.findChild<LineWrappedCheckBox*>(QStringLiteral("chk_box"))->click();
        QVERIFY(Accepted(box));
        QVERIFY(core.GetPageManageModule()->SplitPages(box.GetPageSet(), box.IsKeepOriginal(),
                                                       box.GetHorizontalLines(), box.GetVerticalLines()));
        auto reopened = PageDialogDoc::SaveAndReopen(core, m_dir.filePath(QStringLiteral("mixed-split.pdf")));
        QVERIFY(reopened);
        PdfDocument* document = reopened->GetDocument();
        // Four pieces of the letter page, two halves of the short one.
        QCOMPARE(document->GetPageCount(), 6);
        QStringList texts;
        for (int i = 0; i < 6; ++i)
            texts << PageDialogDoc::Texts(PageDialogDoc::ReadWords(*document, i)).join(' ');
        // The cut at about 606 lies below the words of the bottom quarters, so the upper pieces
        // hold two words each and the lower ones none. The short page is cut by the vertical line
        // alone.
        QCOMPARE(texts, (QStringList{"TL1 BL1", "TR1 BR1", "", "", "TL2 BL2", "TR2 BR2"}));
        for (int i = 4; i < 6; ++i)
            QCOMPARE(qRound(document->GetPageSize(i).height), 396);
    }

    // Page 2 of three is split with the dialog's lines through the page management module; the
    // saved file holds the pieces in reading order, each with its quarter's word where it was.
    void splitThroughTheModule_data()
    {
        QTest::addColumn<bool>("keep");
        QTest::addColumn<bool>("moreLines");
        // The words expected on each page of the saved file, in page order; an empty list is a
        // page without text.
        QTest::addColumn<QList<QStringList>>("pages");
        const QStringList first{"TL1", "TR1", "BL1", "BR1"};
        const QStringList third{"TL3", "TR3", "BL3", "BR3"};
        const QStringList second{"TL2", "TR2", "BL2", "BR2"};
        QTest::newRow("in four") << false << false
                                 << QList<QStringList>{first, {"TL2"}, {"TR2"}, {"BL2"}, {"BR2"}, third};
        QTest::newRow("in four, keeping the page")
            << true << false << QList<QStringList>{first, second, {"TL2"}, {"TR2"}, {"BL2"}, {"BR2"}, third};
        // Three more horizontal lines, the last dragged onto the first: lines out of order and one
        // twice still cut four rows; rows without text still make pages.
        QTest::newRow("lines out of order, one twice")
            << false << true
            << QList<QStringList>{first, {"TL2"}, {"TR2"}, {}, {}, {"BL2"}, {"BR2"}, {}, {}, third};
    }

    void splitThroughTheModule()
    {
        QFETCH(bool, keep);
        QFETCH(bool, moreLines);
        QFETCH(QList<QStringList>, pages);
        auto core = OpenPages(3, kLetter);
        QVERIFY(core);
        // Taken before the split, which may replace this page; the word positions are compared
        // with those of the pieces at the end.
        const QList<PageDialogDoc::Word> original = PageDialogDoc::ReadWords(*core->GetDocument(), 1);

        PageSplitBox box;
        QVERIFY(Started(box, core.get(), {{"all", false}, {"page_index_list", QVariantList{1}}}));
        if (moreLines) {
            for (int i = 0; i < 3; ++i)
                AddHorizontal(box)->click();
            const QList<CMoveableFrame*> lines = Lines(box, CMoveableFrame::Horizontal);
            // The distance is in widget pixels, the unit DragLine() works in, so the two lines
            // meet exactly and their page positions can be compared for equality.
            DragLine(lines[3], lines[0]->y() - lines[3]->y());
            const QList<double> ys = Ys(box.GetHorizontalLines());
            // The lines were added at about 396, 594 and 198 points, so the list is out of page
            // order.
            QVERIFY(ys[2] < ys[0] && ys[0] < ys[1]);
            QCOMPARE(ys[3], ys[0]);
        }
        // The box starts ticked, so one click turns keeping off.
        if (!keep)
            box.findChild<LineWrappedCheckBox*>(QStringLiteral("chk_box"))->click();
        QVERIFY(Accepted(box));
        // Read before the split: the dialog measures on the page it shows, which the split replaces.
        const QList<QPointF> horizontal = box.GetHorizontalLines();
        const QList<QPointF> vertical = box.GetVerticalLines();
        QVERIFY(core->GetPageManageModule()->SplitPages(box.GetPageSet(), box.IsKeepOriginal(), horizontal,
                                                        vertical));

        auto reopened = PageDialogDoc::SaveAndReopen(*core, m_dir.filePath(QStringLiteral("split.pdf")));
        QVERIFY(reopened);
        PdfDocument* document = reopened->GetDocument();
        QCOMPARE(document->GetPageCount(), pages.size());
        const double xCut = vertical[0].x();
        // Also right with more lines: the first one is still the middle cut, where the bottom
        // quarters begin.
        const double yCut = horizontal[0].y();
        for (int i = 0; i < pages.size(); ++i) {
            const QList<PageDialogDoc::Word> words = PageDialogDoc::ReadWords(*document, i);
            QCOMPARE(PageDialogDoc::Texts(words), pages[i]);
            // Whole pages have four words and empty pieces none; only a piece with a single word
            // can be traced back to its quarter.
            if (words.size() != 1)
                continue;
            const PDFCORE_PAGE_SIZE size = document->GetPageSize(i);
            // The word names its quarter: "BR2" sat in the bottom right one.
            const bool bottom = words[0].text.at(0) == QLatin1Char('B');
            const bool right = words[0].text.at(1) == QLatin1Char('R');
            QVERIFY(qAbs(size.width - (right ? kLetter.width() - xCut : xCut)) < 0.5);
            // With more lines a piece is only part of a quarter high, so the height is checked for
            // the plain cut alone.
            if (!moreLines)
                QVERIFY(qAbs(size.height - (bottom ? kLetter.height() - yCut : yCut)) < 0.5);
            // The piece's top left corner on the source page. With cuts at 306 and 396, a word at
            // (400, 500) in the bottom right quarter must appear at (94, 104) in its piece. This
            // holds with extra lines too, since the words lie in the first row of each half.
            const QPointF origin(right ? xCut : 0, bottom ? yCut : 0);
            const auto source =
                std::find_if(original.begin(), original.end(),
                             [&](const PageDialogDoc::Word& w) { return w.text == words[0].text; });
            // Must come before the iterator is dereferenced below.
            QVERIFY(source != original.end());
            QVERIFY2((words[0].topLeft - (source->topLeft - origin)).manhattanLength() < 2,
                     qPrintable(words[0].text));
        }
    }
};

KVTEST_MAIN(TestPageSplitBox)
#include "dialog_pagesplit.moc"
