// The view's editing popups: which buttons the comment toolbar offers, where each popup goes (the
// placement rules as tables, then the popups over a real document), the note editor kept on the
// screen of its comment, the property requests for the window's popups and what the popups change.
#include "commentmodule.h"
#include "commenttoolbar.h"
#include "cpdfcore.h"
#include "elementmodule.h"
#include "imagetoolbar.h"
#include "kvtest.h"
#include "notepanel.h"
#include "pdfdocument.h"
#include "textpropertypanel.h"
#include "vieweditfixture.h"
#include "viewfixture.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>

// The tests that need a view open the file written by initTestCase into a ViewFixture of their
// own, drive the view mostly through its slots, and compare the popup, the emitted signals or the
// document with what is expected. The two rule tests call static functions of CPdfWidget and need
// no document. Pages are counted in two ways: the comment and element modules take the first page
// as 1, while PdfDocument and the ViewEditFixture helpers take it as 0.
class ViewPopups : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Set by initTestCase to a file inside m_dir, so it goes away with the temporary directory.
    QString m_path;

    // Opens the edit fixture and selects the first page's comment of that type.
    bool OpenAndSelect(ViewFixture& fixture, int type)
    {
        // A failed open has to end it here: fixture.Core() reads the view, which only a successful
        // open creates.
        if (fixture.Open(m_path) != 0)
            return false;
        PdfDocument* doc = fixture.Core().GetDocument();
        const PDFCORE_OBJECT_ID id = ViewEditFixture::CommentOfType(*doc, 0, type);
        // CommentOfType answers number 0 when the page has no comment of the type, so that is
        // ruled out before selecting. Comparing the module's answer with the type makes the
        // caller's QVERIFY fail if a different comment, or none, was selected.
        return id.num > 0 && fixture.Core().GetCommentModule()->SelectComment(1, id, false) == type;
    }

    // Calls a slot by its name, with at most two arguments. The view lives in the test's thread,
    // so the slot has run by the time this returns and its effects can be checked at once. The
    // result only tells whether a slot with that name and those argument types was found, so a
    // renamed slot shows up as a failed QVERIFY and not as a compile error.
    static bool Invoke(CPdfWidget& view, const char* slot, QGenericArgument a = QGenericArgument(),
                       QGenericArgument b = QGenericArgument())
    {
        return QMetaObject::invokeMethod(&view, slot, a, b);
    }

private slots:
    // Qt Test runs this once before the test functions and runs none of them if a check in it
    // fails, so the others can rely on the file being there.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_path = m_dir.filePath(QStringLiteral("edits.pdf"));
        QVERIFY(ViewEditFixture::WriteEditDocument(m_path));
    }

    // The hover tips: a comment's tip is its author and its text on the next line, and nothing when
    // the author is empty; a link's tip is its target; an empty text takes the tip away.
    void hoverTips_data()
    {
        QTest::addColumn<QString>("author");
        QTest::addColumn<QString>("contents");
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("tip");
        QTest::newRow("author and text") << "Ann"
                                         << "Check this" << QString() << "Ann\nCheck this";
        QTest::newRow("no author") << ""
                                   << "Check this" << QString() << "";
        QTest::newRow("author without text") << "Ann"
                                             << "" << QString() << "Ann\n";
        QTest::newRow("nothing") << ""
                                 << "" << QString() << "";
        // The one row whose link is not null. hoverTips chooses the path by that: a null link
        // sends the comment signal, any other calls the link slot.
        QTest::newRow("link") << QString() << QString() << "https://example.org/"
                              << "https://example.org/";
    }

    void hoverTips()
    {
        QFETCH(QString, author);
        QFETCH(QString, contents);
        QFETCH(QString, link);
        QFETCH(QString, tip);
        ViewFixture fixture;
        QCOMPARE(fixture.Open(m_path), 0);
        CPdfWidget& view = fixture.View();
        // Without an old tip the rows that expect an empty one would pass even if the view did
        // nothing.
        view.setToolTip(QStringLiteral("left over"));
        if (link.isNull())
            emit fixture.Core().GetCommentModule()->SignalShowCommentNote(author, contents);
        else
            QVERIFY(Invoke(view, "SlotShowLinkText", Q_ARG(QString, link)));
        QCOMPARE(view.toolTip(), tip);
    }

    // The masks are sums of bits, one set per comment type: 30 is 2+4+8+16, 29 is 1+4+8+16, 13 is
    // 1+4+8 and 12 is 4+8. The bits 4 and 8 are thus in each mask but the typewriter's, and 1 and
    // 2 do not occur together in these rows.
    void commentToolbarButtons_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("mask");
        for (int type : {1, 8, 21, 23, 25})
            QTest::addRow("text markup %d", type) << type << 30;
        QTest::newRow("file attachment") << 4 << 13;
        QTest::newRow("sticky note") << 24 << 13;
        QTest::newRow("stamp") << 22 << 12;
        // No bits at all; commentToolbarOverTheSelection checks that the toolbar is then hidden.
        QTest::newRow("typewriter") << 7 << 0;
        for (int type : {3, 9, 10, 11, 13, 16, 20})
            QTest::addRow("shape or pencil %d", type) << type << 29;
    }

    void commentToolbarButtons()
    {
        QFETCH(int, type);
        QFETCH(int, mask);
        QCOMPARE(CPdfWidget::CommentToolbarMask(type), mask);
    }

    // One table serves four functions; the rule column picks the function, and subject and area
    // change their meaning with it. In the first row the comment spans x 300 to 399, its integer
    // centre is 349, and half the toolbar's width of 120 is taken off: 289. Its y is the comment's
    // top less the toolbar's height and a gap of 4: 200 - 30 - 4 = 166.
    void placementRules_data()
    {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QRect>("subject");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QPoint>("expected");
        // QRect::right() and bottom() name the last pixel inside, here 799 and 599, and the
        // expected values build on that: a toolbar 100 wide is held at 799 - 100 = 699, not at
        // 700.
        const QRect view(0, 0, 800, 600);
        // Comment toolbar (subject: the comment; area: the toolbar's size at the origin).
        QTest::newRow("comment toolbar centred above")
            << "comment" << QRect(300, 200, 100, 50) << QRect(0, 0, 120, 30) << QPoint(289, 166);
        // Above the comment would be 10 - 30 - 4 = -24, so y stops at 0 and the toolbar covers
        // part of the comment.
        QTest::newRow("comment at the top: toolbar at 0 over it")
            << "comment" << QRect(300, 10, 100, 50) << QRect(0, 0, 120, 30) << QPoint(289, 0);
        // The centre 19 less 60 gives -41, which is raised to 0.
        QTest::newRow("comment at the left: toolbar at 0")
            << "comment" << QRect(0, 200, 40, 50) << QRect(0, 0, 120, 30) << QPoint(0, 166);
        // The centre 779 less 60 gives 719, so the toolbar reaches to 839 in a view 800 wide. Only
        // the left and top are held; a clamp on the right would break this row.
        QTest::newRow("comment at the right: no clamp")
            << "comment" << QRect(760, 200, 40, 50) << QRect(0, 0, 120, 30) << QPoint(719, 166);
        // Image toolbar (subject: position and size of the toolbar; area: the view).
        QTest::newRow("image toolbar at the right edge")
            << "clamp" << QRect(790, 100, 100, 30) << view << QPoint(699, 100);
        // The bottom edge works like the right one: 599 - 30 = 569, while x keeps its 100.
        QTest::newRow("image toolbar at the bottom edge")
            << "clamp" << QRect(100, 590, 100, 30) << view << QPoint(100, 569);
        QTest::newRow("image toolbar inside")
            << "clamp" << QRect(100, 100, 100, 30) << view << QPoint(100, 100);
        // Text toolbar (subject: the text box).
        QTest::newRow("text box low in the view: toolbar above")
            << "text" << QRect(50, 300, 200, 40) << view << QPoint(50, 220);
        // The row before puts the toolbar 80 above the box, 300 - 80 = 220. Here that would be 20
        // - 80 = -60, outside the view, so it goes under the box: 20 + 30 + 8 = 58.
        QTest::newRow("text box near the top: toolbar 8 below it")
            << "text" << QRect(50, 20, 200, 30) << view << QPoint(50, 58);
        // Starting at the box's left edge, 700, the toolbar would not fit, so x moves back to 482,
        // which leaves 318 pixels up to the view's edge at 800. The y is again 300 - 80.
        QTest::newRow("text box at the right edge")
            << "text" << QRect(700, 300, 90, 40) << view << QPoint(482, 220);
        // Note editor (subject: the anchor; area: the screen of the anchor).
        QTest::newRow("note near the bottom right of a screen")
            << "note" << QRect(1900, 1050, 0, 0) << QRect(0, 0, 1920, 1080) << QPoint(1571, 822);
        // The negative anchor is raised to the screen's own left and top, which are 0 on this
        // screen.
        QTest::newRow("note near the top left: pushed to the edges")
            << "note" << QRect(-5, -7, 0, 0) << QRect(0, 0, 1920, 1080) << QPoint(0, 0);
        // The limits must come from the screen passed in, whose left edge is at 1920. Its last
        // pixels are 3199 and 1023, and the editor takes 348 by 257: 3199 - 348 = 2851 and 1023 -
        // 257 = 766. The first note row follows the same sum with 1919 and 1079.
        QTest::newRow("note on a second, smaller screen")
            << "note" << QRect(3190, 1000, 0, 0) << QRect(1920, 0, 1280, 1024) << QPoint(2851, 766);
    }

    void placementRules()
    {
        QFETCH(QString, rule);
        QFETCH(QRect, subject);
        QFETCH(QRect, area);
        QFETCH(QPoint, expected);
        QPoint actual;
        if (rule == QLatin1String("comment"))
            actual = CPdfWidget::CommentToolbarPos(subject, area.size());
        else if (rule == QLatin1String("clamp"))
            actual = CPdfWidget::ClampInto(subject.topLeft(), subject.size(), area);
        else if (rule == QLatin1String("text"))
            actual = CPdfWidget::TextToolbarPos(subject, area);
        else
            actual = CPdfWidget::NoteEditorPos(subject.topLeft(), area);
        QCOMPARE(actual, expected);
    }

    // The toolbar does not exist until the first request, and later requests show or hide that
    // same object according to the comment selected at the time.
    void commentToolbarOverTheSelection()
    {
        ViewFixture fixture;
        QVERIFY(OpenAndSelect(fixture, PDFCORE_COMMENT_RECTANGLE));
        CPdfWidget& view = fixture.View();
        QVERIFY(!view.findChild<CommentToolbar*>());
        QVERIFY(Invoke(view, "SlotPopupCommentToolbar", Q_ARG(bool, true)));
        auto* toolbar = view.findChild<CommentToolbar*>();
        QVERIFY(toolbar);
        QVERIFY(toolbar->isVisible());
        // The module's rectangle is relative to the viewport, while the toolbar's position is
        // relative to the view, so the viewport's offset is added before the two are compared.
        const QRect comment = fixture.Core().GetCommentModule()->GetSelectedCommentRect().toRect().translated(
            view.viewport()->pos());
        QVERIFY(comment.isValid());
        QCOMPARE(toolbar->pos(), CPdfWidget::CommentToolbarPos(comment, toolbar->size()));

        // A typewriter comment gets no toolbar: the one shown for the rectangle goes away.
        PdfDocument* doc = fixture.Core().GetDocument();
        fixture.Core().GetCommentModule()->SelectComment(
            1, ViewEditFixture::CommentOfType(*doc, 0, PDFCORE_COMMENT_TYPEWRITER), false);
        QVERIFY(Invoke(view, "SlotPopupCommentToolbar", Q_ARG(bool, true)));
        QVERIFY(!toolbar->isVisible());
        // The same toolbar is used again.
        fixture.Core().GetCommentModule()->SelectComment(
            1, ViewEditFixture::CommentOfType(*doc, 0, PDFCORE_COMMENT_STAMP), false);
        QVERIFY(Invoke(view, "SlotPopupCommentToolbar", Q_ARG(bool, true)));
        QVERIFY(toolbar->isVisible());
        // The search counts hidden children too, so a second toolbar made by a later request would
        // be found here.
        QCOMPARE(view.findChildren<CommentToolbar*>().size(), 1);
    }

    // With nothing selected a request must not even create a toolbar, hence the search for the
    // object itself instead of a check that it is hidden. The request to hide, with no toolbar
    // there yet, must not create one either.
    void noToolbarWithoutASelection()
    {
        ViewFixture fixture;
        QCOMPARE(fixture.Open(m_path), 0);
        QVERIFY(Invoke(fixture.View(), "SlotPopupCommentToolbar", Q_ARG(bool, true)));
        QVERIFY(Invoke(fixture.View(), "SlotPopupImageToolbar", Q_ARG(bool, true)));
        QVERIFY(Invoke(fixture.View(), "SlotPopupCommentToolbar", Q_ARG(bool, false)));
        QVERIFY(!fixture.View().findChild<CommentToolbar*>());
        QVERIFY(!fixture.View().findChild<ImageToolbar*>());
    }

    // The element to select is put together by hand from its kind and the index that FirstImage
    // finds on the page.
    void imageToolbarBesideTheImage()
    {
        ViewFixture fixture;
        QCOMPARE(fixture.Open(m_path), 0);
        PdfDocument* doc = fixture.Core().GetDocument();
        PDFCORE_PAGE_ELEMENT image{};
        image.kind = PDFCORE_ELEMENT_IMAGE;
        image.index = ViewEditFixture::FirstImage(*doc, 0);
        // FirstImage answers 0 when it finds no image; stopping here keeps a missing image from
        // looking like a toolbar fault.
        QVERIFY(image.index != 0);
        fixture.Core().GetElementModule()->SetEditMode(-1);
        fixture.Core().GetElementModule()->SelectElement(1, image);
        CPdfWidget& view = fixture.View();
        QVERIFY(Invoke(view, "SlotPopupImageToolbar", Q_ARG(bool, true)));
        auto* toolbar = view.findChild<ImageToolbar*>();
        QVERIFY(toolbar && toolbar->isVisible());
        // Same shift as for the comment toolbar, from viewport to view coordinates.
        const QRect rect = fixture.Core().GetElementModule()->GetSelectedElementRect().toRect().translated(
            view.viewport()->pos());
        // The wanted place is 6 pixels right of the image's top right pixel, then held inside the
        // view by the rule from the placement table. The toolbar's actual size goes in, so the
        // check holds whatever that size is.
        QCOMPARE(toolbar->pos(),
                 CPdfWidget::ClampInto(rect.topRight() + QPoint(6, 0), toolbar->size(), view.rect()));
        QVERIFY(Invoke(view, "SlotPopupImageToolbar", Q_ARG(bool, false)));
        QVERIFY(!toolbar->isVisible());
    }

    // Showing the toolbar sends SignalUpdateProperty with false; the properties slot sends it with
    // true and hides the toolbar. The spy is set up before the first call so that both signals are
    // counted in order.
    void textToolbarAndItsPropertiesButton()
    {
        ViewFixture fixture;
        QCOMPARE(fixture.Open(m_path), 0);
        CPdfWidget& view = fixture.View();
        QSignalSpy update(&view, &CPdfWidget::SignalUpdateProperty);
        const QRectF box(60, 300, 200, 40);
        QVERIFY(Invoke(view, "SlotPopupTypewriterProperty", Q_ARG(QRectF, box),
                       Q_ARG(QVariantMap, TextPropertyPanel::GetDefaultTextStyle())));
        auto* panel = view.findChild<TextPropertyPanel*>();
        QVERIFY(panel && panel->isVisible());
        QCOMPARE(panel->pos(),
                 CPdfWidget::TextToolbarPos(box.translated(view.viewport()->pos()), view.rect()));
        QCOMPARE(update.count(), 1);
        QCOMPARE(update.at(0).at(0).toBool(), false);
        QVERIFY(Invoke(view, "SlotTypewriterProperty"));
        QCOMPARE(update.count(), 2);
        QCOMPARE(update.at(1).at(0).toBool(), true);
        QVERIFY(!panel->isVisible());
    }

    // The toolbar shown on a bold word of a block: the next Add Text still starts in the default
    // style.
    void newTextDoesNotTakeTheToolbarsStyle()
    {
        ViewFixture fixture;
        QCOMPARE(fixture.Open(m_path), 0);
        CPdfWidget& view = fixture.View();
        // The default style with three values changed, so that a style leaking from the toolbar
        // into new text would differ from the default in the last comparison.
        QVariantMap shown = TextPropertyPanel::GetDefaultTextStyle();
        shown[QStringLiteral("bold")] = true;
        shown[QStringLiteral("font_name")] = QStringLiteral("CenturySchL-Roma");
        shown[QStringLiteral("font_size")] = 9.96f;
        QVERIFY(Invoke(view, "SlotPopupTypewriterProperty", Q_ARG(QRectF, QRectF(60, 300, 200, 40)),
                       Q_ARG(QVariantMap, shown)));
        auto* panel = view.findChild<TextPropertyPanel*>();
        // Makes sure the toolbar really took the bold style; otherwise the comparison below would
        // prove nothing.
        QVERIFY(panel && panel->GetTextStyle().value("bold").toBool());
        QVariantMap style;
        // The signal carries the map by reference and the connected receiver fills it during the
        // emit, so it can be read on the next line. If nothing answered, the map would stay empty
        // and the comparison would fail.
        emit fixture.Core().GetElementModule()->SignalGetTypewriterProperty(style);
        QCOMPARE(style, TextPropertyPanel::GetDefaultTextStyle());
    }

    // The note editor is a window of its own and not a child of the view, so it is looked for
    // among the application's top-level widgets.
    void noteEditorOnTheScreenOfItsComment()
    {
        ViewFixture fixture;
        QVERIFY(OpenAndSelect(fixture, PDFCORE_COMMENT_RECTANGLE));
        CPdfWidget& view = fixture.View();
        QVERIFY(Invoke(view, "SlotPopupCommentNote"));
        NotePanel* note = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if ((note = qobject_cast<NotePanel*>(top)) != nullptr)
                break;
        QVERIFY(note);
        QVERIFY(note->isVisible());
        // The fixture names each comment's text after its type number, and a rectangle is type 20.
        QCOMPARE(note->GetText(), QStringLiteral("Note 20"));
        QScreen* screen = QGuiApplication::screenAt(note->pos());
        QVERIFY(screen);
        // 348 by 257 is the room that the note rows of the placement table keep free, so the two
        // must change together.
        QVERIFY(screen->availableGeometry().contains(QRect(note->pos(), QSize(348, 257))));
        // Hidden again because the next test takes the first visible NotePanel it finds for its
        // own.
        note->hide();
    }

    // This form of the slot takes a page, counted from 1, and a comment id. It selects the comment
    // at once, but the editor may appear only after the event loop has run.
    void noteRequestedForACommentOpensLater()
    {
        ViewFixture fixture;
        QCOMPARE(fixture.Open(m_path), 0);
        PdfDocument* doc = fixture.Core().GetDocument();
        const PDFCORE_OBJECT_ID id = ViewEditFixture::CommentOfType(*doc, 0, PDFCORE_COMMENT_PENCIL);
        QVERIFY(Invoke(fixture.View(), "SlotPopupCommentNote", Q_ARG(int, 1), Q_ARG(PDFCORE_OBJECT_ID, id)));
        QCOMPARE(fixture.Core().GetCommentModule()->GetSelectedCommentType(), int(PDFCORE_COMMENT_PENCIL));
        NotePanel* note = nullptr;
        // QTRY_VERIFY keeps handling events and asks again until the answer is true or its time
        // limit ends. Each round searches afresh and leaves the editor it found in note; the
        // visibility check passes over an editor that exists but is hidden.
        QTRY_VERIFY([&] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if ((note = qobject_cast<NotePanel*>(top)) != nullptr && note->isVisible())
                    return true;
            return false;
        }());
        QCOMPARE(note->GetText(), QStringLiteral("Note 9"));
        note->hide();
    }

    // The selected comment's type decides which of three signals asks the window for a popup:
    // pencil, shape or colour. The spies live through the whole test, so their counts add up over
    // the selections.
    void propertyRequests()
    {
        ViewFixture fixture;
        QVERIFY(OpenAndSelect(fixture, PDFCORE_COMMENT_PENCIL));
        CPdfWidget& view = fixture.View();
        QSignalSpy pencil(&view, &CPdfWidget::SignalPopupPencilProperty);
        QSignalSpy shape(&view, &CPdfWidget::SignalPopupShapeProperty);
        QSignalSpy colour(&view, &CPdfWidget::SignalPopupColorProperty);
        QVERIFY(Invoke(view, "SlotPopupCommentProperty"));
        QCOMPARE(pencil.count(), 1);
        const QRect rect = fixture.Core().GetCommentModule()->GetSelectedCommentRect().toRect().translated(
            view.viewport()->pos());
        // The popup is asked for at the comment's top right corner in screen coordinates, with x
        // at most the view's width and y at least 0, so a comment partly scrolled out still gets a
        // point at the view.
        QCOMPARE(pencil.at(0).at(3).toPoint(),
                 view.mapToGlobal(QPoint(qMin(rect.right(), view.width()), qMax(rect.top(), 0))));
        // The fixture gives its comments the colour {0, 0, 1}, which is 255 in blue.
        QCOMPARE(pencil.at(0).at(2).value<QColor>(), QColor(0, 0, 255));

        PdfDocument* doc = fixture.Core().GetDocument();
        fixture.Core().GetCommentModule()->SelectComment(
            1, ViewEditFixture::CommentOfType(*doc, 0, PDFCORE_COMMENT_RECTANGLE), false);
        QVERIFY(Invoke(view, "SlotPopupCommentProperty"));
        QCOMPARE(shape.count(), 1);
        QCOMPARE(shape.at(0).at(0).toInt(), int(PDFCORE_COMMENT_RECTANGLE));

        fixture.Core().GetCommentModule()->SelectComment(
            1, ViewEditFixture::CommentOfType(*doc, 0, PDFCORE_COMMENT_HIGHLIGHT), false);
        QVERIFY(Invoke(view, "SlotPopupCommentProperty"));
        QCOMPARE(colour.count(), 1);
        // For a highlight the position follows the mouse pointer instead of the comment's
        // rectangle; only x is compared.
        QCOMPARE(colour.at(0).at(2).toPoint().x(), QCursor::pos().x());

        // A stamp has no property popup.
        fixture.Core().GetCommentModule()->SelectComment(
            1, ViewEditFixture::CommentOfType(*doc, 0, PDFCORE_COMMENT_STAMP), false);
        QVERIFY(Invoke(view, "SlotPopupCommentProperty"));
        // One request from each of the three comments before; a fourth would mean that the stamp
        // had sent one.
        QCOMPARE(pencil.count() + shape.count() + colour.count(), 3);
    }

    // Drives the slots that take the popups' values and reads the result back from the document,
    // not from the view.
    void popupChangesReachTheDocument()
    {
        ViewFixture fixture;
        QVERIFY(OpenAndSelect(fixture, PDFCORE_COMMENT_RECTANGLE));
        CPdfWidget& view = fixture.View();
        PdfDocument* doc = fixture.Core().GetDocument();
        const PDFCORE_OBJECT_ID id = ViewEditFixture::CommentOfType(*doc, 0, PDFCORE_COMMENT_RECTANGLE);
        QSignalSpy changed(&view, &CPdfWidget::SignalCommentChanged);
        // A pencil change does not touch a rectangle.
        QVERIFY(QMetaObject::invokeMethod(&view, "SlotPencilCommentPropertyChanged", Q_ARG(float, 5.f),
                                          Q_ARG(float, 0.5f), Q_ARG(QColor, QColor(Qt::green))));
        // The slot was found and called, yet with a rectangle selected it changes nothing and
        // announces nothing.
        QCOMPARE(changed.count(), 0);
        // The arguments are border width, opacity, line colour, fill colour and whether there is a
        // fill, as the checks below show. Called directly because Invoke passes only two.
        QVERIFY(QMetaObject::invokeMethod(&view, "SlotShapeCommentPropertyChanged", Q_ARG(float, 4.f),
                                          Q_ARG(float, 0.5f), Q_ARG(QColor, QColor(255, 0, 0)),
                                          Q_ARG(QColor, QColor(0, 255, 0)), Q_ARG(bool, true)));
        QCOMPARE(changed.count(), 1);
        PDFCORE_COMMENT_INFO info{};
        QVERIFY(doc->GetCommentInfo(0, id, &info));
        QCOMPARE(info.borderWidth, 4.f);
        QCOMPARE(info.opacity, 0.5f);
        // The document holds colour channels from 0 to 1, so 255 comes back as 1.
        QCOMPARE(info.color.red, 1.f);
        QCOMPARE(info.fillColor.green, 1.f);
        QVERIFY(info.hasFill);
        // The note text, then one undo step back.
        QVERIFY(Invoke(view, "SlotCommentNoteChanged", Q_ARG(QString, QStringLiteral("Changed"))));
        QCOMPARE(QString::fromStdString(doc->GetCommentContents(0, id)), QStringLiteral("Changed"));
        QVERIFY(view.CanUndo());
        view.SlotUndo();
        // The text is back to what the fixture wrote.
        QCOMPARE(QString::fromStdString(doc->GetCommentContents(0, id)), QStringLiteral("Note 20"));
    }

    // A sticky note whose text is emptied is removed from the page, and the selection must go with
    // it, or the module would keep pointing at a comment that no longer exists.
    void emptyNoteDeletesAStickyNote()
    {
        ViewFixture fixture;
        QVERIFY(OpenAndSelect(fixture, PDFCORE_COMMENT_STICKY_NOTE));
        PdfDocument* doc = fixture.Core().GetDocument();
        QVERIFY(Invoke(fixture.View(), "SlotCommentNoteChanged", Q_ARG(QString, QString())));
        // Number 0 is how CommentOfType says that the page has no such comment.
        QCOMPARE(ViewEditFixture::CommentOfType(*doc, 0, PDFCORE_COMMENT_STICKY_NOTE).num, 0);
        QVERIFY(!fixture.Core().GetCommentModule()->HasSelectedComment());
    }
};

// The moc include after this is needed because the Q_OBJECT class is defined in a .cpp file.
KVTEST_MAIN(ViewPopups)
#include "view_popups.moc"
