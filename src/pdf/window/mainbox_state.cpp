// Keeps the tool strips in step with the document: permissions, unsaved changes, undo history.
#include "mainbox.h"

#include "panel/shapepropertypanel.h"
#include "sidebar/attachmentpage.h"
#include "sidebar/bookmarkpage.h"
#include "sidebar/commentpage.h"
#include "sidebar/cpagelistview.h"
#include "sidebar/thumbnailpage.h"
#include "view/cpdfwidget.h"

#include <cpdfcore.h>

#include <choverbutton.h>
#include <cimagebutton.h>
#include <oxapplication.h>

#include <QAction>
#include <QPushButton>

// Copies the document's rights, unsaved changes and undo history into buttons and side pages.
// Rights are read from the core in UpdateEncryptState, which serves the side pages and then calls
// UpdateStripRights for the strips. The tool strips are made late, so the methods that touch their
// buttons return early until ToolStripsMade() holds and must run again once it does. Nothing is
// cached here: each call asks the core or the view afresh, so a change in the document shows only
// after the matching method is called.
void MainBox::UpdateEditButton()
{
    if (!m_ui.ToolStripsMade())
        return;
    const std::pair<QAction*, const char*> types[] = {
        {m_ui.actionEditAll, QT_TRANSLATE_NOOP("QObject", "Edit All")},
        {m_ui.actionEditText, QT_TRANSLATE_NOOP("QObject", "Edit Text")},
        {m_ui.actionEditImage, QT_TRANSLATE_NOOP("QObject", "Edit Image")},
        {m_ui.actionEditLink, QT_TRANSLATE_NOOP("QObject", "Edit Link")}};
    // The first checked action names the button, and with none checked the old text stays.
    for (const auto& [action, text] : types) {
        if (action->isChecked()) {
            m_ui.buttonEditAll->setText(QObject::tr(text));
            return;
        }
    }
}

void MainBox::UpdateShapeButton()
{
    if (!m_ui.ToolStripsMade())
        return;
    // Without a panel no shape has been picked yet, so the panel's default type decides the icon.
    const int type = m_shapePanel ? m_shapePanel->GetShapeType() : ShapePropertyPanel::GetDefaultShapeType();
    // Type 20 keeps this image name and only changes the tip; a type without a case keeps both
    // defaults, rect and Shapes.
    QString name = QStringLiteral("rect");
    QString tip = QObject::tr("Shapes");
    switch (type) {
    case 3:
        name = QStringLiteral("oval");
        tip = QObject::tr("Oval");
        break;
    case 10:
        name = QStringLiteral("line");
        tip = QObject::tr("Line");
        break;
    case 11:
        name = QStringLiteral("arrow");
        tip = QObject::tr("Arrow");
        break;
    case 13:
        name = QStringLiteral("polygon");
        tip = QObject::tr("Polygon");
        break;
    case 16:
        name = QStringLiteral("lines");
        tip = QObject::tr("Connected Lines");
        break;
    case 20:
        tip = QObject::tr("Rectangle");
        break;
    default:
        break;
    }
    m_ui.buttonShape->setToolTip(tip);
    const QString folder = SkinImageFolder("/mainbox/tool/");
    SetButtonImage(m_ui.buttonShape, QStringLiteral("#button_shape"),
                   folder + name + QStringLiteral("_normal.png"),
                   folder + name + QStringLiteral("_disable.png"));
}

void MainBox::UpdateUndoRedoState()
{
    m_ui.buttonUndo->setEnabled(m_ui.pdfWidget->CanUndo());
    m_ui.buttonRedo->setEnabled(m_ui.pdfWidget->CanRedo());
}

bool MainBox::IsDocumentDirty() const
{
    // Without a document there is nothing to save, so the answer is false.
    return Core() && Core()->IsDirty();
}

void MainBox::UpdateDirtyState()
{
    const bool dirty = IsDocumentDirty();
    emit SignalDocumentChanged(dirty);
    m_ui.buttonSave->setEnabled(dirty);
}

void MainBox::UpdateEncryptState()
{
    CPdfCore* core = Core();
    if (!core)
        return;
    const bool owner = core->IsOwner(QString());
#if KORVAN_HAS_BANNER
    m_ui.widgetBanner->setVisible(!owner);
#endif
    const bool annotate = core->CanAnnotate();
    // Pages not made yet take the rights when they are (WireSidePage), and so do the strips.
    if (m_ui.commentPage)
        m_ui.commentPage->SetEditable(annotate);
    if (m_ui.attachmentPage)
        m_ui.attachmentPage->SetEditable(annotate);
    const int level = core->GetEditRights();
    // A grid not made yet takes the level when it is (WirePageGrid).
    if (m_ui.pageList.IsMade())
        m_ui.pageList->SetPageEditLevel(level);
    // Used without a test, unlike the pages around it, so it must exist before this runs.
    m_ui.thumbnailPage->SetPageEditLevel(level);
    if (m_ui.bookmarkPage)
        m_ui.bookmarkPage->SetPageEditLevel(level);
    UpdateStripRights();
}

void MainBox::UpdateStripRights()
{
    CPdfCore* core = Core();
    if (!core || !m_ui.ToolStripsMade())
        return;
    m_ui.buttonDecrypt->setEnabled(core->IsEncrypted());
    const bool annotate = core->CanAnnotate();
    for (QAbstractButton* tool : m_annotateGroup.buttons())
        tool->setEnabled(annotate);

    // Level 1 opens rotate, delete and insert; level 2 adds split, size and reverse. At level 1
    // rotateLeft is enabled and buttonSplit is not.
    const int level = core->GetEditRights();
    // The casts give the braced list one element type, which the loop needs to deduce it.
    for (QPushButton* button :
         {m_ui.rotateLeft.get(), static_cast<QPushButton*>(m_ui.rotateRight),
          static_cast<QPushButton*>(m_ui.pageDelete), static_cast<QPushButton*>(m_ui.buttonInsert)})
        button->setEnabled(level >= 1);
    for (QPushButton* button : {m_ui.buttonSplit.get(), m_ui.buttonSize.get(), m_ui.buttonReverse.get()})
        button->setEnabled(level >= 2);

    const bool modify = core->CanModify();
    for (QPushButton* button :
         {m_ui.buttonEditAll.get(), static_cast<QPushButton*>(m_ui.buttonEditText),
          static_cast<QPushButton*>(m_ui.buttonEditImage), static_cast<QPushButton*>(m_ui.buttonEditLink)})
        button->setEnabled(modify);
}

void MainBox::ResetCommentState()
{
    // A checked eye button means hidden annotations (see SlotClickedEye), so the view is told
    // again to hide them.
    if (m_ui.ToolStripsMade() && m_ui.buttonEye->isChecked())
        m_ui.pdfWidget->ShowComments(false);
}
