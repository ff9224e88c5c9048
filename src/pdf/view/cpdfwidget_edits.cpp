// The view's content and annotation edit commands: image and link edits around the element module,
// pasting page content, the notifications of added and changed elements and comments, and the
// file a new attachment comment takes. Also the document properties the dialog shows.

#include "cpdfwidget.h"

#include "cfilechooser.h"
#include "cfileutils.h"
#include "cgareportmanager.h"
#include "commentmodule.h"
#include "cpdfcore.h"
#include "docproperty.h"
#include "elementmodule.h"
#include "imagetoolbar.h"
#include "loggerobject.h"
#include "oxmessagebox.h"
#include "pdfdocument.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMimeData>
#include <QStandardPaths>
#include <QTimer>

namespace {

// The first attachment dialog of a session opens on the desktop; later ones where the dialog likes.
bool g_firstAttachmentChoice = true;

// Maps an element kind to its usage event name. Kinds without an event give null, which
// ReportUsage skips, so callers can pass the result on unchecked.
const char* ElementEvent(int kind, bool added)
{
    switch (kind) {
    case PDFCORE_ELEMENT_IMAGE:
        return added ? "Add_Image" : "Edit_Image";
    case PDFCORE_ELEMENT_LINK:
        return added ? "Add_Link" : "Edit_Link";
    case PDFCORE_ELEMENT_TEXT_BLOCK:
        return added ? "Add_Text" : "Edit_Text";
    default:
        return nullptr;
    }
}

} // namespace

// Starts from the map built out of the document's own info and adds the values only the view or
// the core knows, then hands the whole map over in one signal. The inserts come second, so on an
// equal key they replace what the document info supplied.
void CPdfWidget::SlotPopupDocProperty()
{
    PdfDocument* document = m_core ? m_core->GetDocument() : nullptr;
    if (!document) {
        OX_LOG_INFO(QStringLiteral("Document properties asked for without an open document"));
        return;
    }
    QVariantMap properties = DocInfoToPropertyMap(document->GetDocumentInfo());
    properties.insert(QStringLiteral("file"), m_core->GetFilePath(false));
    properties.insert(QStringLiteral("page_count"), GetPageCount());
    // The size of page 1 stands for the whole document, even where later pages differ.
    properties.insert(QStringLiteral("page_size"), GetPageSize(1));
    properties.insert(QStringLiteral("file_size"),
                      OxBase::CFileUtils::GetFileSize(m_core->GetFilePath(true)));
    emit SignalDocProperty(properties);
}

// A null event is a valid argument and reports nothing.
void CPdfWidget::ReportUsage(const char* event) const
{
    if (event)
        OxBase::CGaReportManager::getInstance(nullptr)->SendGaReport(QLatin1String(event), QString(), false);
}

// ---------------------------------------------------------------------------------------------------
// Images

void CPdfWidget::SlotImageCrop()
{
    if (!m_core)
        return;
    m_core->GetElementModule()->CropSelectedImage();
    SlotPopupImageToolbar(false);
    emit SignalUpdateProperty(false);
}

// The two arguments select the axis: (1, 0) flips along x and (0, 1), in SlotImageFlipY, along y.
void CPdfWidget::SlotImageFlipX()
{
    if (m_core)
        m_core->GetElementModule()->FlipSelectedImage(1, 0);
}

void CPdfWidget::SlotImageFlipY()
{
    if (m_core)
        m_core->GetElementModule()->FlipSelectedImage(0, 1);
}

void CPdfWidget::SlotImageRotateLeft()
{
    if (!m_core)
        return;
    // A left turn is passed as 270 degrees, which is 360 - 90, because the angle counts in the
    // direction of SlotImageRotateRight's 90.
    m_core->GetElementModule()->RotateSelectedImage(270);
    RefreshImageToolbar();
}

void CPdfWidget::SlotImageRotateRight()
{
    if (!m_core)
        return;
    m_core->GetElementModule()->RotateSelectedImage(90);
    RefreshImageToolbar();
}

void CPdfWidget::SlotImageSizeChanged(const QSizeF& sizeImage)
{
    if (m_core)
        m_core->GetElementModule()->SetSelectedImageSize(sizeImage);
}

void CPdfWidget::SlotImageOpacityChanged(float opacity)
{
    if (m_core)
        m_core->GetElementModule()->SetSelectedImageOpacity(opacity);
}

void CPdfWidget::SlotImageKeepScale(bool bKeep)
{
    if (m_core)
        m_core->GetElementModule()->SetKeepImageScale(bKeep);
}

void CPdfWidget::SlotImageReplace()
{
    if (!m_core)
        return;
    QString path;
    emit SignalGetImagePath(path);
    m_core->GetElementModule()->ReplaceSelectedImage(path);
    RefreshImageToolbar();
}

// Proposes a PNG beside the document, named after it and the page: "/docs/report.v2.pdf" on page 3
// gives "/docs/report.v2_3_Image.png". completeBaseName drops just the last suffix, so dots inside
// the name survive. Folder and name go into one arg call, so a "%1" inside either is not
// substituted again.
QString CPdfWidget::SaveImageProposal(const QString& documentPath, int pageNo)
{
    const QFileInfo info(documentPath);
    return QStringLiteral("%1/%2.png")
        .arg(info.absolutePath(), info.completeBaseName() + QStringLiteral("_%1_Image").arg(pageNo));
}

// The path is empty when the dialog is cancelled, and nothing is written then. chosenFilter comes
// back as the filter's full text, which is why jpegFilter is kept in a variable: the same string
// is offered and later compared. "scan" with the JPG filter becomes "scan.jpg", while a typed
// "scan.png" stays as it is under either filter.
void CPdfWidget::SlotImageSaveAs()
{
    if (!m_core)
        return;
    const QString jpegFilter = QObject::tr("JPG Image Files") + QStringLiteral(" (*.jpg)");
    QString chosenFilter;
    QString path = CFileChooser::GetSaveFileName(
        this, QObject::tr("Save Image As"), SaveImageProposal(m_core->GetFilePath(true), GetCurrentPage()),
        QObject::tr("PNG Image Files") + QStringLiteral(" (*.png);;") + jpegFilter, &chosenFilter);
    if (path.isEmpty())
        return;
    // A name typed without a suffix takes the chosen filter's, so the file says what it holds.
    if (QFileInfo(path).suffix().isEmpty())
        path += chosenFilter == jpegFilter ? QStringLiteral(".jpg") : QStringLiteral(".png");
    if (!m_core->GetElementModule()->SaveSelectedImage(path, true)) {
        OX_LOG_INFO(QStringLiteral("The image could not be saved as %1").arg(path));
        OxMessageBox::information(
            true, this, window(), QString(), QObject::tr("The image could not be saved."),
            QObject::tr("Choose a folder you may write to and try again."), QMessageBox::Ok, 332);
    }
}

void CPdfWidget::SlotImageProperty()
{
    emit SignalUpdateProperty(true);
    SlotPopupImageToolbar(false);
}

void CPdfWidget::SlotImageAddLink()
{
    if (m_core)
        m_core->GetElementModule()->AddLinkToSelectedImage();
}

// Switches to element editing first and selects the hovered element 200 ms later, from the event
// loop. Passing this as the timer's context cancels the call if the view is destroyed meanwhile,
// and m_core is tested again because it may have gone by then.
void CPdfWidget::SlotImageEdit()
{
    if (!m_core)
        return;
    emit SignalElementEditAll(true);
    QTimer::singleShot(200, this, [this] {
        if (m_core)
            m_core->GetElementModule()->SelectHoveredElement();
    });
}

// ---------------------------------------------------------------------------------------------------
// Links and pasting

void CPdfWidget::SlotLinkEdit()
{
    if (m_core)
        m_core->GetElementModule()->EditSelectedLink();
}

void CPdfWidget::SlotLinkDelete()
{
    if (!m_core)
        return;
    // Without the right to modify, the password box is asked for and the link stays; the deletion
    // is not resumed from here, so the user has to ask again.
    if (!m_core->CanModify()) {
        emit SignalPopupPswBox();
        return;
    }
    m_core->GetElementModule()->DeleteSelectedElement();
}

// The clipboard is looked at before the permission, so that a user with nothing to paste is not
// asked for a password. Link data, an image, URLs or text will do, and the element goes to the
// current page.
void CPdfWidget::SlotElementPaste()
{
    if (!m_core)
        return;
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    if (!data || !(data->hasFormat(QStringLiteral("application/link_data")) || data->hasImage() ||
                   data->hasUrls() || data->hasText()))
        return;
    if (!m_core->CanModify()) {
        emit SignalPopupPswBox();
        return;
    }
    m_core->GetElementModule()->PasteElement(GetCurrentPage());
}

// ---------------------------------------------------------------------------------------------------
// Notifications of the editing modules

void CPdfWidget::SlotElementAdded(int nPageNo, PDFCORE_PAGE_ELEMENT element_id)
{
    Q_UNUSED(nPageNo)
    ReportUsage(ElementEvent(element_id.kind, true));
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

// Edits are reported when the element loses focus, not in SlotElementChanged, so a run of changes
// to one element counts as one edit event. A negative page number is ignored.
void CPdfWidget::SlotElementFocusOut(int nPageNo, PDFCORE_PAGE_ELEMENT element_id)
{
    if (nPageNo < 0)
        return;
    ReportUsage(ElementEvent(element_id.kind, false));
}

void CPdfWidget::SlotStampClicked(const QString& strCur)
{
    if (!m_core)
        return;
    SetCommentTool(PDFCORE_COMMENT_STAMP);
    m_core->GetCommentModule()->SetStampTool(strCur);
}

// The new comment's type decides whether its tool is put away. If the document is gone or the
// comment's info cannot be read, neither signal is sent.
void CPdfWidget::SlotCommentAdded(int nPageNo, PDFCORE_OBJECT_ID object_id)
{
    PdfDocument* document = m_core ? m_core->GetDocument() : nullptr;
    PDFCORE_COMMENT_INFO info{};
    // The slot counts pages from 1 and GetCommentInfo from 0, so page 1 is asked for as 0.
    if (!document || !document->GetCommentInfo(nPageNo - 1, object_id, &info))
        return;
    // After a text markup, an area highlight or a pencil stroke the tool stays armed for the next one.
    const bool reset = !CommentModule::IsTextMarkupType(info.type) &&
                       info.type != PDFCORE_COMMENT_AREA_HIGHLIGHT && info.type != PDFCORE_COMMENT_PENCIL;
    // True tells the receiver to reset the tool: a stamp gives true, a pencil stroke false.
    emit SignalCommentAdded(reset);
    emit SignalShowComments();
}

// Returns the message to show, or an empty string when the file may be attached. The suffix test
// ignores case, so "Tool.APP" is refused as well, and it comes before the size test, so such a
// file gets the format message whatever its size. A file of exactly kMaxAttachmentSize passes.
QString CPdfWidget::AttachmentRefusal(const QString& path, qint64 size)
{
    if (QFileInfo(path).suffix().compare(QLatin1String("app"), Qt::CaseInsensitive) == 0)
        return QObject::tr("Failed to open, unsupported file format.");
    if (size > kMaxAttachmentSize)
        return QObject::tr("The size of the attachment cannot exceed %1.").arg(QStringLiteral("500 MB"));
    return QString();
}

// strPath carries the answer back to the sender. It is empty both after a cancelled dialog and
// after a refused file, so the caller needs a single test.
void CPdfWidget::SlotGetAttachmentFilePath(QString& strPath)
{
    QString folder;
    if (g_firstAttachmentChoice) {
        // Cleared before the dialog opens, so a cancelled first choice also uses up the desktop
        // start.
        g_firstAttachmentChoice = false;
        folder = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    }
    strPath = CFileChooser::GetOpenFileName(this, QObject::tr("Open"), folder, QString());
    if (strPath.isEmpty())
        return;
    const QString refusal = AttachmentRefusal(strPath, QFileInfo(strPath).size());
    if (refusal.isEmpty())
        return;
    // Cleared before the message is shown, so that the refused path cannot reach the caller.
    strPath.clear();
    OxMessageBox::information(true, this, window(), QString(), refusal, QString(), QMessageBox::Ok, 332);
}
