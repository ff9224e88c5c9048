// The element module's commands on the selected (else the hovered) page element: clipboard, deletion,
// the text block editor's shortcuts, the hovered link and the stacking order of images.
#include "elementmodule.h"

#include "cpdfcore.h"
#include "ctextrender.h"
#include "graphicstexteditem.h"
#include "linkmodule.h"
#include "linkpropertymap.h"
#include "loggerobject.h"
#include "pdfdocument.h"
#include "pdfhandles.h"
#include "texttocodes.h"

#include <algorithm>

#include <QClipboard>
#include <QDataStream>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

// Runs copy, cut, delete, link and stacking commands on one page element. TargetElement picks it
// for the first three: the selection wins over the hovered element, and with neither the answer is
// an empty element with page 0. Pages are counted from 1 in the module, and the document is asked
// with one less. Text blocks branch off to SendTypewriterShortcut, which looks at the selection
// alone, while images and links go to the clipboard here. A copied link is also kept in
// m_linkCache, because its clipboard payload holds nothing but a page number.
PDFCORE_PAGE_ELEMENT ElementModule::TargetElement(int* nPageNo) const
{
    if (HasSelectedElement()) {
        *nPageNo = m_nSelectedPage;
        return m_selected;
    }
    if (IsValidElement(m_hovered) && m_nHoveredPage > 0) {
        *nPageNo = m_nHoveredPage;
        return m_hovered;
    }
    *nPageNo = 0;
    return PDFCORE_PAGE_ELEMENT{};
}

// Hands the answer back and, on a refusal, also emits SignalPopupPswBox, so a caller can test and
// report in one condition. Because of that side effect it stands last in a chain of conditions,
// after the tests that find there is nothing to do.
bool ElementModule::CheckPermission(bool allowed)
{
    if (!allowed)
        emit SignalPopupPswBox();
    return allowed;
}

void ElementModule::CopySelectedElement()
{
    PdfDocument* document = m_pOwner->GetDocument();
    int nPageNo = 0;
    const PDFCORE_PAGE_ELEMENT element = TargetElement(&nPageNo);
    if (!document || element.kind == PDFCORE_ELEMENT_NONE)
        return;
    // The shortcut works on m_selected rather than on this element, so a text block that is merely
    // hovered copies nothing.
    if (element.kind == PDFCORE_ELEMENT_TEXT_BLOCK) {
        SendTypewriterShortcut(QStringLiteral("copy"));
        return;
    }
    if (!CheckPermission(m_pOwner->CanCopy()))
        return;
    if (element.kind == PDFCORE_ELEMENT_IMAGE) {
        const PdfBitmapPtr bitmap = document->GetImageBitmap(nPageNo - 1, &element.index);
        const unsigned char* data = bitmap ? PDFCORE_GetBitmapData(bitmap.get()) : nullptr;
        const int width = bitmap ? PDFCORE_GetBitmapWidth(bitmap.get()) : 0;
        const int height = bitmap ? PDFCORE_GetBitmapHeight(bitmap.get()) : 0;
        if (!data || width <= 0 || height <= 0)
            return;
        // The fourth byte of a pixel counts as alpha for an RGBA bitmap alone; in the RGBX layout
        // QImage ignores it.
        const QImage::Format format = PDFCORE_GetBitmapFormat(bitmap.get()) == PDFCORE_BITMAP_RGBA
                                          ? QImage::Format_RGBA8888
                                          : QImage::Format_RGBX8888;
        // A QImage built on foreign memory does not own it. The deep copy is needed because the
        // bitmap is released when this branch returns, while the clipboard keeps the picture.
        QGuiApplication::clipboard()->setImage(
            QImage(data, width, height, PDFCORE_GetBitmapStride(bitmap.get()), format).copy(),
            QClipboard::Clipboard);
        return;
    }
    if (element.kind == PDFCORE_ELEMENT_LINK) {
        PDFCORE_LINK_INFO info{};
        // The record itself is not used: the call tests that the link can still be read before the
        // clipboard is touched.
        if (!document->GetLinkInfo(nPageNo - 1, element.id, &info))
            return;
        const QString url = m_pOwner->GetLinkModule()->GetLinkUrl(nPageNo, element.id);
        auto* mime = new QMimeData;
        mime->setData(QLatin1String(LinkMimeType()), LinkPayload(nPageNo));
        // Other programs take a web link's address.
        if (!url.isEmpty())
            mime->setText(url);
        // The clipboard takes ownership of the mime object, so it must not be deleted here.
        QGuiApplication::clipboard()->setMimeData(mime, QClipboard::Clipboard);
        // Pasting in this window adds the link again from its properties.
        m_linkCache = MakeLinkPropertyMap(document, nPageNo, element.id);
        // The count starts again with each copied link, so its first paste is shifted by 10 and
        // the next by 20.
        m_linkPasteCount = 0;
    }
}

// Writes the page as four bytes in QDataStream's default big-endian order; page 3 becomes 00 00 00
// 03. LinkPayloadPage reads the same layout, so the two must change together.
QByteArray ElementModule::LinkPayload(int nPageNo)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << qint32(nPageNo);
    return bytes;
}

// Gives the page back, or 0 for a payload that has another length or holds a number below 1.
// PasteElement takes 0 as nothing to paste.
int ElementModule::LinkPayloadPage(const QByteArray& bytes)
{
    if (bytes.size() != int(sizeof(qint32)))
        return 0;
    QDataStream stream(bytes);
    qint32 page = 0;
    stream >> page;
    return page > 0 ? page : 0;
}

void ElementModule::CutSelectedElement()
{
    int nPageNo = 0;
    const PDFCORE_PAGE_ELEMENT element = TargetElement(&nPageNo);
    if (element.kind == PDFCORE_ELEMENT_NONE)
        return;
    if (element.kind == PDFCORE_ELEMENT_TEXT_BLOCK) {
        SendTypewriterShortcut(QStringLiteral("cut"));
        return;
    }
    // Both rights are tested before anything happens, so a cut never fills the clipboard and then
    // finds that it may not delete.
    if (!CheckPermission(m_pOwner->CanCopy() && m_pOwner->CanModify()))
        return;
    // Each call looks up its target again. The copy leaves selection and hover alone, so both find
    // the same element; the delete must come second because it clears the selection.
    CopySelectedElement();
    DeleteSelectedElement();
}

void ElementModule::DeleteSelectedElement()
{
    PdfDocument* document = m_pOwner->GetDocument();
    int nPageNo = 0;
    const PDFCORE_PAGE_ELEMENT element = TargetElement(&nPageNo);
    if (!document || element.kind == PDFCORE_ELEMENT_NONE)
        return;
    if (!CheckPermission(m_pOwner->CanModify()))
        return;
    const bool deleted = DeleteElement(nPageNo, element);
    if (!deleted)
        OX_LOG_INFO(QStringLiteral("The engine refused to delete page content on page %1").arg(nPageNo));
    // Refused or not, the element is let go: its frame and toolbars do not stay up as if nothing
    // had been asked.
    SelectElement(0, PDFCORE_PAGE_ELEMENT{});
    // The hover is dropped only after a real deletion, when its element no longer exists. After a
    // refusal the element is still on the page and may stay hovered.
    if (deleted)
        SetHoveredElement(-1, PDFCORE_PAGE_ELEMENT{});
}

// Builds the selected text line by line from the document's code points. The document is not
// tested here, so the caller must have one.
QString ElementModule::TextBlockSelectionText(int nPageNo) const
{
    PdfDocument* document = m_pOwner->GetDocument();
    QStringList lines;
    const int count = document->GetTextBlockSelectionLineCount(nPageNo - 1);
    for (int line = 0; line < count; ++line) {
        std::vector<int32_t> codes = document->GetTextBlockSelectionLineUnicode(nPageNo - 1, line);
        codes.erase(std::remove_if(codes.begin(), codes.end(), [](int32_t code) { return code <= 0; }),
                    codes.end());
        // A line's own break and the blank a wrapped line ends in are the join's line feed.
        while (!codes.empty() && (codes.back() == ' ' || codes.back() == '\n' || codes.back() == '\r'))
            codes.pop_back();
        // A line without codes stays in the list as an empty string, so lines a, nothing, b are
        // joined with the blank line kept between them.
        lines << (codes.empty() ? QString()
                                : CTextRender::CodePointsToString(codes.data(), int(codes.size())));
    }
    return lines.join(QLatin1Char('\n'));
}

// Works in two ways: a text item on the overlay gets the command and acts through its own signals;
// without one, the commands are carried out on the document here. The changing commands need the
// right to modify in both ways.
void ElementModule::SendTypewriterShortcut(const QVariant& command)
{
    PdfDocument* document = m_pOwner->GetDocument();
    if (!document || m_selected.kind != PDFCORE_ELEMENT_TEXT_BLOCK || m_nSelectedPage < 1)
        return;
    // The text item turns the command into its own signals, which edit the block.
    if (auto* text = dynamic_cast<Graphics::GraphicsTextEditItem*>(m_item)) {
        const QString name = command.toString();
        if ((name == QLatin1String("cut") || name == QLatin1String("paste") ||
             name == QLatin1String("delete")) &&
            !CheckPermission(m_pOwner->CanModify()))
            return;
        text->animatePressShortcut(command);
        return;
    }
    const int nPageNo = m_nSelectedPage;
    const QString name = command.toString();
    const bool changes =
        name == QLatin1String("cut") || name == QLatin1String("paste") || name == QLatin1String("delete");
    if (changes && !CheckPermission(m_pOwner->CanModify()))
        return;
    bool changed = false;
    if (name == QLatin1String("copy") || name == QLatin1String("cut")) {
        const QString text = TextBlockSelectionText(nPageNo);
        if (text.isEmpty())
            return;
        if (!CheckPermission(m_pOwner->CanCopy()))
            return;
        QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
        // For a plain copy the first half is false, so nothing is deleted and the page is neither
        // redrawn nor announced as changed.
        changed = name == QLatin1String("cut") && document->DeleteTextBlockSelection(nPageNo - 1);
    } else if (name == QLatin1String("paste")) {
        const QString text = QGuiApplication::clipboard()->text(QClipboard::Clipboard);
        if (text.isEmpty())
            return;
        // The result is ignored because having no selection is fine: the text then goes in at the
        // caret. With a selection, deleting it first makes the paste replace it.
        document->DeleteTextBlockSelection(nPageNo - 1);
        changed = TypeCodes(m_nSelectedPage, TextToCodes(text));
    } else if (name == QLatin1String("delete")) {
        // The single character is deleted only when no selection was removed; otherwise one key
        // press would take the selection and a character more.
        changed = document->DeleteTextBlockSelection(nPageNo - 1) ||
                  document->DeleteCharInTextBlock(nPageNo - 1, true);
    } else if (name == QLatin1String("select_all")) {
        PDFCORE_RECT r{};
        // Selects everything by stretching a selection from the block's top-left to its
        // bottom-right corner. The content stays the same, so the page is redrawn but no change is
        // announced.
        if (document->GetTextBlockRectByIndex(nPageNo - 1, m_selected.index, &r) &&
            document->UpdateTextBlockSelection(nPageNo - 1, PDFCORE_POINT{r.left, r.top},
                                               PDFCORE_POINT{r.right, r.bottom}))
            m_pOwner->RefreshPage(nPageNo);
        return;
    }
    if (changed) {
        m_pOwner->RefreshPage(nPageNo);
        emit SignalElementChanged(nPageNo, m_selected);
    }
}

void ElementModule::ActivateHoveredLink()
{
    if (m_hovered.kind == PDFCORE_ELEMENT_LINK && m_nHoveredPage > 0)
        m_pOwner->GetLinkModule()->ActivateLink(m_nHoveredPage, m_hovered.id);
}

// Puts plain text on the clipboard without the link payload, so pasting it here makes a text block
// with the address, not a link.
void ElementModule::CopyHoveredLinkUrl()
{
    if (m_hovered.kind != PDFCORE_ELEMENT_LINK || m_nHoveredPage < 1)
        return;
    const QString url = m_pOwner->GetLinkModule()->GetLinkUrl(m_nHoveredPage, m_hovered.id);
    if (!url.isEmpty())
        QGuiApplication::clipboard()->setText(url, QClipboard::Clipboard);
}

void ElementModule::SetSelectedImageTopBottom(bool top)
{
    PdfDocument* document = m_pOwner->GetDocument();
    if (!document || m_selected.kind != PDFCORE_ELEMENT_IMAGE || !CheckPermission(m_pOwner->CanModify()))
        return;
    // When the document declines the move, the order is unchanged, and neither a redraw nor a
    // signal follows.
    if (!document->SetImageTopBottom(m_nSelectedPage - 1, &m_selected.index, top))
        return;
    m_pOwner->RefreshPage(m_nSelectedPage);
    emit SignalElementChanged(m_nSelectedPage, m_selected);
}

// Hands the step on as given. Like the top and bottom command, it works on the selected image and
// ignores a hovered one.
void ElementModule::UpdateSelectedImageZOrder(int step)
{
    PdfDocument* document = m_pOwner->GetDocument();
    if (!document || m_selected.kind != PDFCORE_ELEMENT_IMAGE || !CheckPermission(m_pOwner->CanModify()))
        return;
    if (!document->UpdateImageZOrder(m_nSelectedPage - 1, &m_selected.index, step))
        return;
    m_pOwner->RefreshPage(m_nSelectedPage);
    emit SignalElementChanged(m_nSelectedPage, m_selected);
}
