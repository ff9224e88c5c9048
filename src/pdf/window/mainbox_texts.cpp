// Every text and code-set icon of the document window, set in one place so a language or skin change
// re-applies all of them at once. Tool tips name the keys the window really bound.
#include "mainbox.h"

#include "panel/shapepropertypanel.h"
#include "view/cpdfwidget.h"

#include <choverbutton.h>
#include <cimagebutton.h>
#include <cshadowbutton.h>
#include <cshadowwidget.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

// A tool tip naming the key of a button's own shortcut; the text alone when it has none.
QString ButtonKeyTip(const QString& text, const QAbstractButton* button)
{
    // NativeText writes the key the way the platform does. With Ctrl+S set on the button, "Save"
    // becomes "Save(Ctrl+S)"; with no key the brackets are left out too.
    const QKeySequence key = button->shortcut();
    return key.isEmpty() ? text : text + QStringLiteral("(%1)").arg(key.toString(QKeySequence::NativeText));
}

} // namespace

QString MainBox::FlatTabText(FlatTabID id)
{
    // By FlatTabID.
    static const char* const kTexts[] = {
        QT_TRANSLATE_NOOP("QObject", "View"),    QT_TRANSLATE_NOOP("QObject", "Edit"),
        QT_TRANSLATE_NOOP("QObject", "Convert"), QT_TRANSLATE_NOOP("QObject", "Annotate"),
        QT_TRANSLATE_NOOP("QObject", "Page"),    QT_TRANSLATE_NOOP("QObject", "Protect")};
    // The range test guards the table: an id outside View to Protect gives an empty text. A new
    // tab needs its text at the same position in kTexts as its value in FlatTabID.
    return id >= View && id <= Protect ? QObject::tr(kTexts[id]) : QString();
}

// The widgets touched directly here must exist from the start, those of the View strip included.
// Buttons of the strips made later are left to UpdateStripTexts and UpdateShapeButton, which
// return early until then. Each run overwrites the texts of the last, so it can be repeated.
void MainBox::UpdateText()
{
    // Top bar.
    m_ui.buttonFile->setText(QObject::tr("File"));
    // The tip reads the shortcut the button has at this moment, so the shortcuts must be set
    // before this runs, and a changed key shows only after another call.
    m_ui.buttonSave->setToolTip(ButtonKeyTip(QObject::tr("Save"), m_ui.buttonSave));
    m_ui.buttonPrint->setToolTip(ButtonKeyTip(QObject::tr("Print"), m_ui.buttonPrint));
    // Here the key is asked for by name, while Save and Print above read it from the button. The
    // name is a lookup key and stays untranslated.
    m_ui.buttonUndo->setToolTip(ShortcutTip(QObject::tr("Undo"), QStringLiteral("undo")));
    m_ui.buttonRedo->setToolTip(ShortcutTip(QObject::tr("Redo"), QStringLiteral("redo")));
    m_ui.buttonSearch->setToolTip(ShortcutTip(QObject::tr("Search"), QStringLiteral("search")));
    m_ui.buttonSend->setToolTip(QObject::tr("Send"));
    m_ui.buttonShare->setToolTip(QObject::tr("Share"));

    // Tool tabs, by FlatTabID; the strip re-lays out its indicator for the new text widths.
    for (int id = View; id <= Protect; ++id)
        m_ui.flatTab->SetTabText(id, FlatTabText(FlatTabID(id)));
    // Waits 100 ms instead of laying out at once. The strip is the receiver, so the call is
    // dropped if it is destroyed in the meantime.
    QTimer::singleShot(100, m_ui.flatTab, &CFlatTabWidget::SlotUpdateLayout);

    // View strip.
    m_ui.viewZoomIn->setToolTip(ShortcutTip(QObject::tr("Zoom In"), QStringLiteral("zoom_in")));
    m_ui.viewZoomOut->setToolTip(ShortcutTip(QObject::tr("Zoom Out"), QStringLiteral("zoom_out")));
    m_ui.buttonRotate->setText(QObject::tr("Rotate View"));
    m_ui.buttonFull->setToolTip(ButtonKeyTip(QObject::tr("Full-screen Read Mode"), m_ui.buttonFull));

    // Side bars.
    m_ui.buttonThumbnail->setToolTip(ShortcutTip(QObject::tr("Thumbnails"), QStringLiteral("thumbnail")));
    m_ui.buttonBookmark->setToolTip(ShortcutTip(QObject::tr("Bookmarks"), QStringLiteral("bookmark")));
    m_ui.buttonComment->setToolTip(ShortcutTip(QObject::tr("Annotations"), QStringLiteral("annotation")));
    m_ui.buttonAttachment->setToolTip(ShortcutTip(QObject::tr("Attachments"), QStringLiteral("attachment")));
    m_ui.buttonProperty->setToolTip(QObject::tr("Properties"));
    SlotClickedSideLeft();
    SlotClickedSideRight();

    // Bottom page toolbar and its collapsed button.
    m_ui.toolArrow->setToolTip(QObject::tr("Select"));
    m_ui.toolHand->setToolTip(QObject::tr("Hand"));
    m_ui.toolPage->setToolTip(QObject::tr("Single Page View"));
    m_ui.toolZoomOut->setToolTip(QObject::tr("Zoom Out"));
    m_ui.toolZoomIn->setToolTip(QObject::tr("Zoom In"));
    m_ui.toolTop->setToolTip(ButtonKeyTip(QObject::tr("First Page"), m_ui.toolTop));
    m_ui.toolPre->setToolTip(ButtonKeyTip(QObject::tr("Previous Page"), m_ui.toolPre));
    m_ui.toolNext->setToolTip(ButtonKeyTip(QObject::tr("Next Page"), m_ui.toolNext));
    m_ui.toolBottom->setToolTip(ButtonKeyTip(QObject::tr("Last Page"), m_ui.toolBottom));
    m_ui.toolClose->setToolTip(QObject::tr("Minimize Toolbar"));
    m_ui.toolIndex->setToolTip(QObject::tr("Expand the bottom panel"));

    // View menus.
    m_ui.actionRotateRight->setText(QObject::tr("Rotate View Right"));
    m_ui.actionRotateLeft->setText(QObject::tr("Rotate View Left"));
    // Two separate actions show the same command, so both are set together; missing one would
    // leave it in the old language. The three loops below do the same.
    for (QAction* action : {m_ui.actionActualSize, m_ui.zoomActualSize})
        action->setText(QObject::tr("Actual Size"));
    for (QAction* action : {m_ui.actionFitPage, m_ui.zoomFitPage})
        action->setText(QObject::tr("Fit Page"));
    for (QAction* action : {m_ui.actionFitWidth, m_ui.zoomFitWidth})
        action->setText(QObject::tr("Fit Width"));
    for (QAction* action : {m_ui.actionFitHeight, m_ui.zoomFitHeight})
        action->setText(QObject::tr("Fit Height"));
    m_ui.actionSinglePage->setText(QObject::tr("Single Page View"));
    m_ui.actionSingleScroll->setText(QObject::tr("Single Page Scrolling"));
    m_ui.actionTwoPage->setText(QObject::tr("Two Page View"));
    m_ui.actionTwoScroll->setText(QObject::tr("Two Page Scrolling"));
    m_ui.actionSeparateCover->setText(QObject::tr("Separate Cover Page"));

    // Tool tips that follow the view's state.
    UpdateShapeButton();
    // Both slots are called directly to rebuild what they show. Without a document there is no
    // zoom or display mode, so they are skipped.
    if (Core()) {
        SlotPdfWidgetZoomChanged();
        SlotPdfWidgetDisplayModeChanged();
    }

    // Banners.
    m_ui.normalBanner->SetText(QObject::tr("This is a scanned PDF and cannot be searched or edited"),
                               QString());
    m_ui.widgetBanner->SetText(
        QObject::tr(
            "The document is protected by password, enter the permission password to enable editing."),
        QObject::tr("Enable Editing"));
    UpdateFormBanner();
    m_ui.buttonHighlightFields->setText(QObject::tr("Highlight Fields"));
    m_ui.buttonHighlightFields->setToolTip(QObject::tr("Shade the fields you can fill in"));

    // Menus of the Edit and Page strips.
    m_ui.actionSplitPdf->setText(QObject::tr("Split PDF"));
    m_ui.actionSplitPage->setText(QObject::tr("Split Page"));
    // value() gives an empty list for a name that is not in the map, and then the text stands
    // alone. With several keys only the first is shown.
    const QList<QKeySequence> linkKeys = m_shortcutKeys.value(QStringLiteral("add_link"));
    // Qt menus draw what follows a tab in the shortcut column. It is display only and binds no
    // key, so with Ctrl+L in the list the entry reads Add Link with Ctrl+L beside it.
    m_ui.actionAddLink->setText(linkKeys.isEmpty() ? QObject::tr("Add Link")
                                                   : QObject::tr("Add Link") + QLatin1Char('\t') +
                                                         linkKeys.first().toString(QKeySequence::NativeText));
    m_ui.actionDeleteLinks->setText(QObject::tr("Delete All Links"));
    // UpdateEditButton holds the same four texts in its own table, keyed by these actions, so a
    // wording changed here has to change there as well.
    m_ui.actionEditAll->setText(QObject::tr("Edit All"));
    m_ui.actionEditText->setText(QObject::tr("Edit Text"));
    m_ui.actionEditImage->setText(QObject::tr("Edit Image"));
    m_ui.actionEditLink->setText(QObject::tr("Edit Link"));
    m_ui.buttonExit->SetButtonText(QObject::tr("Exit Editing Mode") + QStringLiteral("   "));

    UpdateStripTexts();
    m_ui.searchPanel->UpdateText();
}

// Does nothing until the strips are made, so it has to be called once when they are; after that
// UpdateText reaches it on a language change. Covers the Annotate, Page, Protect, Edit and Convert
// strips.
void MainBox::UpdateStripTexts()
{
    if (!m_ui.ToolStripsMade())
        return;

    // Annotate strip.
    m_ui.highlightText->setToolTip(ShortcutTip(QObject::tr("Highlight"), QStringLiteral("highlight")));
    m_ui.highlightArea->setToolTip(QObject::tr("Area Highlight"));
    m_ui.buttonUnderline->setToolTip(ShortcutTip(QObject::tr("Underline"), QStringLiteral("underline")));
    // The lookup name may differ from the text shown: the tip says Strikethrough, the key is found
    // under strikeout.
    m_ui.buttonStrikeout->setToolTip(ShortcutTip(QObject::tr("Strikethrough"), QStringLiteral("strikeout")));
    m_ui.buttonSquiggly->setToolTip(ShortcutTip(QObject::tr("Squiggly Line"), QStringLiteral("squiggly")));
    m_ui.buttonPencil->setToolTip(ShortcutTip(QObject::tr("Pencil"), QStringLiteral("pencil")));
    m_ui.buttonEraser->setToolTip(ShortcutTip(QObject::tr("Eraser"), QStringLiteral("eraser")));
    m_ui.buttonText->setToolTip(ShortcutTip(QObject::tr("Typewriter"), QStringLiteral("text")));
    m_ui.buttonNote->setToolTip(ShortcutTip(QObject::tr("Sticky Note"), QStringLiteral("note")));
    m_ui.buttonAttach->setToolTip(QObject::tr("Attachment"));
    m_ui.buttonStamp->setToolTip(QObject::tr("Stamp"));
    m_ui.buttonEye->setToolTip(QObject::tr("Show or hide all annotations in the PDF"));

    // Page strip. A typed page range stays as typed; an item shown in the box is shown translated.
    SetComboHint(m_ui.pageRange, QObject::tr("Enter page number"), MainBoxUi::kPageRangeWidth);
    m_ui.pageZoomIn->setToolTip(QObject::tr("Zoom In"));
    m_ui.pageZoomOut->setToolTip(QObject::tr("Zoom Out"));
    m_ui.rotateLeft->setToolTip(QObject::tr("Rotate the PDF page 90 degrees to the left"));
    m_ui.rotateRight->setToolTip(QObject::tr("Rotate the PDF page 90 degrees to the right"));
    m_ui.pageDelete->setToolTip(QObject::tr("Remove pages from the PDF"));
    m_ui.buttonInsert->setText(QObject::tr("Insert"));
    m_ui.buttonInsert->setToolTip(QObject::tr("Insert a blank PDF page into the current document"));
    m_ui.buttonSplit->setText(QObject::tr("Split"));
    m_ui.buttonSplit->setToolTip(
        QObject::tr("Split a PDF file into multiple PDFs or divide a PDF page into several parts."));
    m_ui.buttonSize->setText(QObject::tr("Page Size"));
    m_ui.buttonSize->setToolTip(QObject::tr("Resize the page of your PDF"));
    m_ui.buttonReverse->setText(QObject::tr("Reverse Pages"));
    m_ui.buttonReverse->setToolTip(QObject::tr("Reverse the order of the pages in your PDF"));
    m_ui.buttonMerge->setText(QObject::tr("Merge"));
    m_ui.buttonMerge->setToolTip(
        QObject::tr("Combine multiple PDF files into a single PDF in your desired order."));
    {
        // Relabelling is not user input: the blocker keeps the box from emitting its text and
        // index signals. The braces end the blocking right after the last setEditText.
        const QSignalBlocker blocker(m_ui.pageRange);
        // Read before the items are renamed, because renaming the current item of an editable box
        // also rewrites its edit text.
        const QString typed = m_ui.pageRange->currentText();
        const int current = m_ui.pageRange->currentIndex();
        const QString items[] = {QObject::tr("Odd Pages"), QObject::tr("Even Pages"),
                                 QObject::tr("All Pages")};
        // The second test covers a box with fewer than three items, so the loop does not go past
        // the end. Items after the third keep their text.
        for (int i = 0; i < 3 && i < m_ui.pageRange->count(); ++i)
            m_ui.pageRange->setItemText(i, items[i]);
        // With index 1 the box ends up showing the new Even Pages; with index -1, no item, the
        // saved text such as 1,3,5 is put back.
        if (current >= 0 && current < 3)
            m_ui.pageRange->setEditText(items[current]);
        else
            m_ui.pageRange->setEditText(typed);
    }
    m_ui.pageRange->setToolTip(QObject::tr("Enter the page number or page range, for example, 1,3,5,7-10"));

    // Protect strip.
    m_ui.buttonEncrypt->setText(QObject::tr("Encrypt"));
    m_ui.buttonEncrypt->setToolTip(QObject::tr("Set a password on your PDF to prevent unauthorized access"));
    m_ui.buttonDecrypt->setText(QObject::tr("Decrypt"));
    m_ui.buttonDecrypt->setToolTip(QObject::tr("Remove the password from the current PDF"));

    // Edit strip.
    UpdateEditButton();
    // Only the tip is fixed: the button's text follows the chosen edit mode, which
    // UpdateEditButton has just applied.
    m_ui.buttonEditAll->setToolTip(QObject::tr("Edit text, images and links in your PDF"));
    m_ui.buttonEditText->setText(QObject::tr("Add Text"));
    m_ui.buttonEditText->setToolTip(
        ShortcutTip(QObject::tr("Insert a text box into your current PDF"), QStringLiteral("add_text")));
    m_ui.buttonEditImage->setText(QObject::tr("Add Image"));
    m_ui.buttonEditImage->setToolTip(
        ShortcutTip(QObject::tr("Insert an image into your current PDF"), QStringLiteral("add_image")));
    m_ui.buttonEditLink->setText(QObject::tr("Link"));
    m_ui.buttonEditLink->setToolTip(QObject::tr("Add or delete all links in your PDF"));
    m_ui.buttonCompress->setText(QObject::tr("Compress"));
    m_ui.buttonCompress->setToolTip(
        QObject::tr("Reduce the size of your PDF document without losing quality."));

    // Convert strip: texts only.
    m_ui.buttonCvWord->setText(QObject::tr("To Word"));
    m_ui.buttonCvExcel->setText(QObject::tr("To Excel"));
    m_ui.buttonCvPpt->setText(QObject::tr("To PPT"));
    m_ui.buttonCvImage->setText(QObject::tr("To Image"));
    m_ui.buttonCvOffice->setText(QObject::tr("Office to PDF"));
    m_ui.buttonCvImageTo->setText(QObject::tr("Image to PDF"));
    m_ui.buttonCvBatch->setText(QObject::tr("Batch Process"));
}

// Sets the images that depend on the skin, so it must run again after a skin change. The action
// icons are set whether or not the strips are made.
void MainBox::UpdateStyle()
{
    // Base names without the .png ending, which is added in the loop. An action missing from this
    // table keeps the icon it had.
    const std::pair<QAction*, const char*> icons[] = {
        {m_ui.actionRotateRight, "icon_clockwise"}, {m_ui.actionRotateLeft, "icon_counter_clockwise"},
        {m_ui.actionActualSize, "icon_actual"},     {m_ui.actionFitPage, "icon_page"},
        {m_ui.actionFitWidth, "icon_width"},        {m_ui.actionFitHeight, "icon_height"},
        {m_ui.actionAddLink, "icon_link"},          {m_ui.actionDeleteLinks, "icon_delete"},
        {m_ui.actionSplitPdf, "icon_split_pdf"},    {m_ui.actionSplitPage, "icon_split_page"}};
    for (const auto& [action, name] : icons)
        action->setIcon(QIcon(MenuImage(QLatin1String(name), ".png")));
    // The shape image also comes from the skin folder, so it is looked up again here; the call
    // returns early while the strips are not made.
    UpdateShapeButton();
    if (Core()) {
        SlotPdfWidgetZoomChanged();
        SlotPdfWidgetDisplayModeChanged();
    }
}
