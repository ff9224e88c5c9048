// The view's floating popups over a selected comment, image or text, and the edits they start. Edits
// whose part is not built yet log one line and do nothing, so nothing ever answers success without
// doing the work.

#include "cpdfwidget.h"

#include "commentmodule.h"
#include "commenttoolbar.h"
#include "cpdfcore.h"
#include "displaymodule.h"
#include "elementmodule.h"
#include "imagetoolbar.h"
#include "notepanel.h"
#include "selectionmodule.h"
#include "textpropertypanel.h"
#include "undomodule.h"

#include <QCursor>
#include <QHash>
#include <QToolTip>

#include <functional>

// ---------------------------------------------------------------------------------------------------
// Floating popups

void CPdfWidget::SlotPopupCommentToolbar(bool bVisible)
{
    if (!bVisible) {
        if (m_commentToolbar)
            m_commentToolbar->hide();
        return;
    }
    if (!m_core || !m_core->GetCommentModule()->HasSelectedComment())
        return;
    if (!m_commentToolbar) {
        m_commentToolbar = std::make_unique<CommentToolbar>(viewport());
        connect(m_commentToolbar.get(), &CommentToolbar::SignalClickedCopy, this,
                &CPdfWidget::SlotCopySelectedComment);
        connect(m_commentToolbar.get(), &CommentToolbar::SignalClickedNote, this,
                qOverload<>(&CPdfWidget::SlotPopupCommentNote));
        connect(m_commentToolbar.get(), &CommentToolbar::SignalClickedDelete, this,
                &CPdfWidget::SlotDeleteSelectedComment);
        connect(m_commentToolbar.get(), &CommentToolbar::SignalClickedProperty, this,
                &CPdfWidget::SlotPopupCommentProperty);
    }
    // The toolbar offers what the comment menu offers, less Manage.
    const int menu = CommentMenuMask(m_core->GetCommentModule()->GetSelectedCommentType());
    const int mask = (menu & 0x7) | ((menu & 0x8) ? 8 : 0) | ((menu & 0x20) ? 16 : 0);
    m_commentToolbar->SetButtonsVisible(mask);
    m_commentToolbar->adjustSize();
    const QPoint at = viewport()->mapFromGlobal(QCursor::pos()) + QPoint(0, 16);
    m_commentToolbar->move(at);
    m_commentToolbar->show();
    m_commentToolbar->raise();
}

void CPdfWidget::SlotPopupImageToolbar(bool bVisible)
{
    if (!bVisible) {
        if (m_imageToolbar)
            m_imageToolbar->hide();
        return;
    }
    if (!m_core || !m_core->GetElementModule()->HasSelectedElement())
        return;
    if (!m_imageToolbar) {
        m_imageToolbar = std::make_unique<ImageToolbar>(viewport());
        connect(m_imageToolbar.get(), &ImageToolbar::SignalClickedCrop, this, &CPdfWidget::SlotImageCrop);
        connect(m_imageToolbar.get(), &ImageToolbar::SignalClickedRotateLeft, this,
                &CPdfWidget::SlotImageRotateLeft);
        connect(m_imageToolbar.get(), &ImageToolbar::SignalClickedRotateRight, this,
                &CPdfWidget::SlotImageRotateRight);
        connect(m_imageToolbar.get(), &ImageToolbar::SignalClickedFlipX, this, &CPdfWidget::SlotImageFlipX);
        connect(m_imageToolbar.get(), &ImageToolbar::SignalClickedFlipY, this, &CPdfWidget::SlotImageFlipY);
        connect(m_imageToolbar.get(), &ImageToolbar::SignalClickedProperty, this,
                &CPdfWidget::SlotImageProperty);
        connect(m_imageToolbar.get(), &ImageToolbar::SignalClickedReplace, this,
                &CPdfWidget::SlotImageReplace);
        connect(m_imageToolbar.get(), &ImageToolbar::SignalClickedSaveAs, this, &CPdfWidget::SlotImageSaveAs);
    }
    m_imageToolbar->adjustSize();
    m_imageToolbar->move(viewport()->mapFromGlobal(QCursor::pos()) + QPoint(0, 16));
    m_imageToolbar->show();
    m_imageToolbar->raise();
}

void CPdfWidget::SlotPopupTypewriterProperty(const QRectF& rect, const QVariantMap& mapStyle)
{
    if (!m_core)
        return;
    if (!m_textPropertyPanel) {
        m_textPropertyPanel = std::make_unique<TextPropertyPanel>(viewport());
        TextPropertyPanel* panel = m_textPropertyPanel.get();
        connect(panel, &TextPropertyPanel::SignalPropertyChanged, this,
                &CPdfWidget::SlotTypewriterPropertyChanged);
        connect(panel, &TextPropertyPanel::SignalClickedCopy, this, &CPdfWidget::SlotTypewriterCopy);
        connect(panel, &TextPropertyPanel::SignalClickedCut, this, &CPdfWidget::SlotTypewriterCut);
        connect(panel, &TextPropertyPanel::SignalClickedProperty, this, &CPdfWidget::SlotTypewriterProperty);
    }
    m_textPropertyPanel->SetTextStyle(mapStyle);
    m_textPropertyPanel->adjustSize();
    m_textPropertyPanel->move(rect.bottomLeft().toPoint() + QPoint(0, 8));
    m_textPropertyPanel->show();
    m_textPropertyPanel->raise();
}

void CPdfWidget::SlotHideTypewriterProperty()
{
    if (m_textPropertyPanel)
        m_textPropertyPanel->hide();
}

void CPdfWidget::SlotShowCommentNote(const QString& strUserName, const QString& strContent)
{
    if (strContent.isEmpty()) {
        QToolTip::hideText();
        return;
    }
    const QString text = strUserName.isEmpty() ? strContent : strUserName + QLatin1Char('\n') + strContent;
    QToolTip::showText(QCursor::pos(), text, viewport());
}

void CPdfWidget::SlotShowLinkText(const QString& strLink)
{
    if (strLink.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(QCursor::pos(), strLink, viewport());
}

// ---------------------------------------------------------------------------------------------------
// Notifications of the editing modules

void CPdfWidget::SlotCommentAdded(int nPageNo, PDFCORE_OBJECT_ID object_id)
{
    Q_UNUSED(nPageNo)
    Q_UNUSED(object_id)
    emit SignalShowComments();
    emit SignalCommentAdded(true);
}

void CPdfWidget::SlotElementAdded(int nPageNo, PDFCORE_PAGE_ELEMENT element_id)
{
    Q_UNUSED(nPageNo)
    Q_UNUSED(element_id)
    emit SignalElementAdded();
}

void CPdfWidget::SlotElementDeleted(int nPageNo, PDFCORE_PAGE_ELEMENT element_id)
{
    Q_UNUSED(nPageNo)
    Q_UNUSED(element_id)
    emit SignalElementDeleted();
}

void CPdfWidget::SlotElementChanged(int nPageNo, PDFCORE_PAGE_ELEMENT element_id)
{
    Q_UNUSED(nPageNo)
    Q_UNUSED(element_id)
    emit SignalElementChanged();
}

void CPdfWidget::SlotElementFocusOut(int nPageNo, PDFCORE_PAGE_ELEMENT element_id)
{
    Q_UNUSED(nPageNo)
    Q_UNUSED(element_id)
    emit SignalUpdateProperty(false);
}

void CPdfWidget::SlotImageKeepScale(bool bKeep)
{
    if (m_core)
        m_core->GetElementModule()->SetKeepImageScale(bKeep);
}

void CPdfWidget::SlotGetAttachmentFilePath(QString& strPath)
{
    strPath.clear();
    ReportUnavailable("Choosing a file to attach");
}

// ---------------------------------------------------------------------------------------------------
// Edits of comments and page content that the editing modules do not offer yet.

#define KV_VIEW_UNAVAILABLE(signature, what)                                                                 \
    void CPdfWidget::signature                                                                               \
    {                                                                                                        \
        ReportUnavailable(what);                                                                             \
    }

KV_VIEW_UNAVAILABLE(SlotPopupCommentProperty(), "Comment properties")
KV_VIEW_UNAVAILABLE(SlotPopupCommentNote(), "The note editor")
KV_VIEW_UNAVAILABLE(SlotCommentNoteChanged(const QString&), "Changing a note")
KV_VIEW_UNAVAILABLE(SlotPopupCommentNote(int, PDFCORE_OBJECT_ID), "The note editor")
KV_VIEW_UNAVAILABLE(SlotStampClicked(const QString&), "The stamp tool")
KV_VIEW_UNAVAILABLE(SlotTextCommentPropertyChanged(const QColor&), "Changing a comment's colour")
KV_VIEW_UNAVAILABLE(SlotPencilCommentPropertyChanged(float, float, const QColor&),
                    "Changing a pencil comment")
KV_VIEW_UNAVAILABLE(SlotShapeCommentPropertyChanged(float, float, const QColor&, const QColor&, bool),
                    "Changing a shape comment")
KV_VIEW_UNAVAILABLE(SlotTypewriterPropertyChanged(const QVariantMap&), "Changing a text style")
KV_VIEW_UNAVAILABLE(SlotTypewriterFontNameChanged(const QString&), "Changing a font")
KV_VIEW_UNAVAILABLE(SlotTypewriterFontSizeChanged(float), "Changing a font size")
KV_VIEW_UNAVAILABLE(SlotTypewriterFontColorChanged(const QColor&), "Changing a font colour")
KV_VIEW_UNAVAILABLE(SlotTypewriterBoldChanged(bool), "Bold text")
KV_VIEW_UNAVAILABLE(SlotTypewriterItalicChanged(bool), "Italic text")
KV_VIEW_UNAVAILABLE(SlotTypewriterUnderlineChanged(bool), "Underlined text")
KV_VIEW_UNAVAILABLE(SlotTypewriterStrikeChanged(bool), "Struck-through text")
KV_VIEW_UNAVAILABLE(SlotTypewriterAlignmentChanged(int), "Text alignment")
KV_VIEW_UNAVAILABLE(SlotTypewriterSuperscriptChanged(bool), "Superscript text")
KV_VIEW_UNAVAILABLE(SlotTypewriterSubscriptChanged(bool), "Subscript text")
KV_VIEW_UNAVAILABLE(SlotTypewriterIndentChanged(float), "Text indent")
KV_VIEW_UNAVAILABLE(SlotTypewriterLineGapChanged(float), "Line spacing")
KV_VIEW_UNAVAILABLE(SlotTypewriterParagraphGapChanged(float), "Paragraph spacing")
KV_VIEW_UNAVAILABLE(SlotTypewriterCharScaleChanged(float), "Character scale")
KV_VIEW_UNAVAILABLE(SlotTypewriterCharSpacingChanged(float), "Character spacing")
KV_VIEW_UNAVAILABLE(SlotTypewriterCopy(), "Copying text of a comment or text block")
KV_VIEW_UNAVAILABLE(SlotTypewriterCut(), "Cutting text of a comment or text block")
KV_VIEW_UNAVAILABLE(SlotTypewriterProperty(), "Text block properties")
KV_VIEW_UNAVAILABLE(SlotImageCrop(), "Cropping an image")
KV_VIEW_UNAVAILABLE(SlotImageFlipX(), "Flipping an image")
KV_VIEW_UNAVAILABLE(SlotImageFlipY(), "Flipping an image")
KV_VIEW_UNAVAILABLE(SlotImageRotateLeft(), "Rotating an image")
KV_VIEW_UNAVAILABLE(SlotImageRotateRight(), "Rotating an image")
KV_VIEW_UNAVAILABLE(SlotImageSizeChanged(const QSizeF&), "Resizing an image")
KV_VIEW_UNAVAILABLE(SlotImageOpacityChanged(float), "Image opacity")
KV_VIEW_UNAVAILABLE(SlotImageReplace(), "Replacing an image")
KV_VIEW_UNAVAILABLE(SlotImageSaveAs(), "Saving an image")
KV_VIEW_UNAVAILABLE(SlotImageProperty(), "Image properties")
KV_VIEW_UNAVAILABLE(SlotImageAddLink(), "Adding a link to an image")
KV_VIEW_UNAVAILABLE(SlotImageEdit(), "Editing an image")
KV_VIEW_UNAVAILABLE(SlotLinkEdit(), "Editing a link")
KV_VIEW_UNAVAILABLE(SlotLinkDelete(), "Deleting a link")
KV_VIEW_UNAVAILABLE(SlotElementPaste(), "Pasting page content")

#undef KV_VIEW_UNAVAILABLE
