// Filling in form fields where they stand: a click in a text field opens the in-place editor over
// it, a click (or Space) on a check box or radio button toggles it, a click on a combo or list
// opens a list at the field; Tab and Shift+Tab walk the fields in the document's order. Every
// change goes through the form module, which makes it one engine step.

#include "cpdfwidget.h"

#include "commentmodule.h"
#include "cpdfcore.h"
#include "displaymodule.h"
#include "elementmodule.h"
#include "fieldeditor.h"
#include "formmodule.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QTimer>

namespace {

// The fills have a low alpha (48 and 40 of 255) because they are painted over the field and its
// content must stay readable. The focus frame is opaque.
const QColor kFieldFill(90, 140, 230, 48);
const QColor kReadOnlyFill(128, 128, 128, 40);
const QColor kFocusFrame(40, 100, 210);

} // namespace

// A selected element or comment also keeps the fields quiet, not just an active tool. Without a
// core the answer is false, so callers that pass this test may use m_core directly.
bool CPdfWidget::FormsTakeInput() const
{
    // Fields answer in the reading tools only, never under a comment or element tool.
    return m_core && m_core->GetCommentModule()->GetCommentTool() == 0 &&
           m_core->GetElementModule()->GetElementTool() == 0 &&
           !m_core->GetElementModule()->HasSelectedElement() &&
           !m_core->GetCommentModule()->HasSelectedComment();
}

void CPdfWidget::SetHighlightFields(bool on)
{
    m_highlightFields = on;
    viewport()->update();
}

bool CPdfWidget::HasFormFields() const
{
    return m_core && m_core->GetFormModule()->GetFormInfo().fieldCount > 0;
}

QRectF CPdfWidget::FieldViewportRect(int pageNo, const PDFCORE_FIELD_INFO& info) const
{
    return PageRectToViewport(
        pageNo, QRectF(QPointF(info.rect.left, info.rect.top), QPointF(info.rect.right, info.rect.bottom)));
}

// Measures the scale by mapping a square of 100 page units and dividing its width by 100: if it
// comes out 150 pixels wide, the scale is 1.5.
qreal CPdfWidget::ViewportScale(int pageNo) const
{
    return PageRectToViewport(pageNo, QRectF(0, 0, 100, 100)).width() / 100.0;
}

// Returns true when a field took the press. Every false leaves the focused field as it was, apart
// from a button whose press fails, where an open editor or list has already been closed.
bool CPdfWidget::HandleFieldPress(const QPoint& pos)
{
    if (!FormsTakeInput())
        return false;
    int pageNo = 0;
    float px = 0;
    float py = 0;
    if (!m_core->GetDisplayModule()->MapViewPosToPage(pos.x(), pos.y(), &pageNo, &px, &py))
        return false;
    PDFCORE_FIELD_INFO info{};
    if (!m_core->GetFormModule()->FieldAt(pageNo, QPointF(px, py), &info))
        return false;
    if (info.kind == PDFCORE_FIELD_PUSHBUTTON) {
        // Only a reset runs; a button with another action stays as it is (the banner says the
        // document's scripts are not run).
        if (!m_core->CanFillForms())
            return false;
        // Typing in progress is ended first, so that the button does not act in the middle of an
        // open typing session. The button itself does not become the focused field.
        FinishFieldEdit();
        return m_core->GetFormModule()->PressButton(pageNo, info.id);
    }
    if (!FormModule::IsFillable(info))
        return false;
    FocusField(pageNo, info, true);
    return true;
}

// Makes a field the current one and decides what opens on it. m_fieldPage and m_field are the
// state that the editor, the list, the key handling and the painting all work from; page 0 means
// no field. activate is true for a click or a key that asks to open the field, and false when Tab
// merely arrives there.
void CPdfWidget::FocusField(int pageNo, const PDFCORE_FIELD_INFO& info, bool activate)
{
    // Must come before the two assignments: the editor's and list's handlers write to whatever
    // m_fieldPage and m_field name at that moment, so one left open would write into the new
    // field.
    FinishFieldEdit();
    m_fieldPage = pageNo;
    m_field = info;
    m_core->GetDisplayModule()->ShowPageRect(
        pageNo, QRectF(QPointF(info.rect.left, info.rect.top), QPointF(info.rect.right, info.rect.bottom)));
    viewport()->update();
    // Tested after the field is stored and scrolled into view, because the note is placed from
    // m_field's position.
    if (info.flags & PDFCORE_FIELD_READ_ONLY) {
        ShowFieldRefusal(QObject::tr("This field is read-only"));
        return;
    }
    // Tab opens the editor of a text field it reaches; any other field (and a text field the user
    // may not fill in yet) only takes the focus, and waits for Space, Enter or a click.
    const bool takesText = TakesTypedText(info);
    // Tab onto a check box stops here with the focus alone. Tab onto a text field goes on to its
    // editor if filling is allowed; if not, it stops here too, so that walking through the fields
    // does not raise the password box.
    if (!activate && (!takesText || !m_core->CanFillForms())) {
        setFocus(Qt::TabFocusReason);
        return;
    }
    if (!m_core->CanFillForms()) {
        emit SignalPopupPswBox();
        return;
    }
    // An editable combo has two ways in: Tab (activate false) opens its editor, a click (activate
    // true) falls through to the switch and opens its list. A text field gets the editor either
    // way.
    if (takesText && (info.kind == PDFCORE_FIELD_TEXT || !activate)) {
        OpenFieldEditor();
        return;
    }
    switch (info.kind) {
    case PDFCORE_FIELD_CHECKBOX:
    case PDFCORE_FIELD_RADIO:
        // The view takes the keyboard before the toggle, so that a following Space reaches it and
        // the focus frame, which needs hasFocus, is drawn.
        setFocus(Qt::MouseFocusReason);
        ToggleFocusedField();
        break;
    case PDFCORE_FIELD_COMBO:
    case PDFCORE_FIELD_LIST:
        setFocus(Qt::MouseFocusReason);
        OpenFieldList();
        break;
    default:
        break;
    }
}

bool CPdfWidget::TakesTypedText(const PDFCORE_FIELD_INFO& info)
{
    return info.kind == PDFCORE_FIELD_TEXT ||
           (info.kind == PDFCORE_FIELD_COMBO && (info.flags & PDFCORE_FIELD_EDITABLE));
}

// BeginTyping opens the typing session that FinishFieldEdit closes with EndTyping; if it declines,
// no editor appears. The editor is created on first use and then reused for each field.
void CPdfWidget::OpenFieldEditor()
{
    FormModule* forms = m_core->GetFormModule();
    if (!forms->BeginTyping(m_fieldPage, m_field.id))
        return;
    if (!m_fieldEditor) {
        m_fieldEditor = new FieldEditor(viewport());
        // The handler reads m_fieldPage and m_field when the signal arrives, not when it is
        // connected, so one connection serves all fields. The editor is told whether the form took
        // the text: Accept on success, Refuse otherwise.
        connect(m_fieldEditor, &FieldEditor::SignalTextChanged, this, [this](const QString& text) {
            if (m_core && m_core->GetFormModule()->SetText(m_fieldPage, m_field.id, text))
                m_fieldEditor->Accept(text);
            else
                m_fieldEditor->Refuse();
        });
        connect(m_fieldEditor, &FieldEditor::SignalTab, this,
                [this](bool forward) { FocusNextField(forward); });
        connect(m_fieldEditor, &FieldEditor::SignalDone, this, [this] {
            FinishFieldEdit();
            setFocus(Qt::OtherFocusReason);
        });
    }
    m_fieldEditor->Open(m_field, forms->GetValue(m_fieldPage, m_field.id),
                        FieldViewportRect(m_fieldPage, m_field), ViewportScale(m_fieldPage));
}

// Puts an open editor back over its field by computing rectangle and scale afresh, for use after
// the page has moved or changed size on screen. With no visible editor it does nothing.
void CPdfWidget::PlaceFieldEditor()
{
    if (m_fieldEditor && m_fieldEditor->isVisible() && m_fieldPage > 0)
        m_fieldEditor->Place(FieldViewportRect(m_fieldPage, m_field), ViewportScale(m_fieldPage));
}

// Closes whichever of list and editor is open. The editor's visibility marks a running typing
// session, so EndTyping is called once per session and repeated calls do no harm; many paths call
// this without checking first.
void CPdfWidget::FinishFieldEdit()
{
    if (m_fieldList && m_fieldList->isVisible())
        m_fieldList->hide();
    if (m_fieldEditor && m_fieldEditor->isVisible()) {
        m_fieldEditor->hide();
        if (m_core)
            m_core->GetFormModule()->EndTyping();
    }
}

// Flips the state held in m_field's flags and writes it through the form module. Fields of other
// kinds and read-only fields are left alone.
void CPdfWidget::ToggleFocusedField()
{
    if (m_fieldPage < 1 || (m_field.kind != PDFCORE_FIELD_CHECKBOX && m_field.kind != PDFCORE_FIELD_RADIO))
        return;
    if (m_field.flags & PDFCORE_FIELD_READ_ONLY)
        return;
    if (!m_core->CanFillForms()) {
        emit SignalPopupPswBox();
        return;
    }
    const bool on = !(m_field.flags & PDFCORE_FIELD_CHECKED);
    // A chosen radio button that may not be turned off stays as it is.
    if (!on && (m_field.flags & PDFCORE_FIELD_NO_TOGGLE_OFF))
        return;
    // m_field is a copy taken when the field got the focus, so its flag is updated by hand, and
    // only if the form accepted the change. Otherwise the next Space would work from the old state
    // and ask for the same value again.
    if (m_core->GetFormModule()->SetChecked(m_fieldPage, m_field.id, on))
        m_field.flags =
            on ? (m_field.flags | PDFCORE_FIELD_CHECKED) : (m_field.flags & ~PDFCORE_FIELD_CHECKED);
}

// Builds the popup once, then refills it at each opening from the field's current options and
// selection. A one-choice list applies the picked line and closes; a multiple-choice list shows
// check boxes, applies each tick at once and stays open.
void CPdfWidget::OpenFieldList()
{
    FormModule* forms = m_core->GetFormModule();
    if (!m_fieldList) {
        m_fieldList = new QListWidget(this);
        m_fieldList->setObjectName(QStringLiteral("field_list"));
        m_fieldList->setWindowFlags(Qt::Popup);
        connect(m_fieldList, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
            if (!(m_field.flags & PDFCORE_FIELD_MULTI_SELECT)) {
                // Rows are added in the order of the options, so the row number is the option's
                // index.
                ChooseInField({int32_t(m_fieldList->row(item))});
                m_fieldList->hide();
                setFocus(Qt::OtherFocusReason);
            }
        });
        connect(m_fieldList, &QListWidget::itemChanged, this, [this](QListWidgetItem*) {
            // setCheckState raises itemChanged too. Without the m_fillingList test, filling the
            // list would send half-built selections to the form as if the user had ticked them.
            if (!(m_field.flags & PDFCORE_FIELD_MULTI_SELECT) || m_fillingList)
                return;
            // The complete set of ticked rows is sent each time, not the one that changed: with
            // rows 0 and 2 ticked, ticking 3 sends 0, 2, 3.
            std::vector<int32_t> chosen;
            for (int i = 0; i < m_fieldList->count(); ++i)
                if (m_fieldList->item(i)->checkState() == Qt::Checked)
                    chosen.push_back(i);
            ChooseInField(chosen);
        });
        m_fieldList->installEventFilter(this);
        // Enter (or a double click) on a line of a one-choice list takes it.
        connect(m_fieldList, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
            if (!(m_field.flags & PDFCORE_FIELD_MULTI_SELECT)) {
                ChooseInField({int32_t(m_fieldList->row(item))});
                m_fieldList->hide();
                setFocus(Qt::OtherFocusReason);
            }
        });
    }
    m_fillingList = true;
    m_fieldList->clear();
    const std::vector<int32_t> chosen = forms->GetSelection(m_fieldPage, m_field);
    const bool multi = (m_field.flags & PDFCORE_FIELD_MULTI_SELECT) != 0;
    const QStringList options = forms->GetOptions(m_fieldPage, m_field);
    for (int i = 0; i < options.size(); ++i) {
        auto* item = new QListWidgetItem(options[i], m_fieldList);
        const bool isChosen = std::find(chosen.begin(), chosen.end(), i) != chosen.end();
        if (multi)
            item->setCheckState(isChosen ? Qt::Checked : Qt::Unchecked);
        // clear() leaves the current row at -1, so the first chosen option becomes current and
        // later ones do not move it: with 2 and 5 chosen, row 2 is current and is scrolled to the
        // middle.
        if (isChosen && m_fieldList->currentRow() < 0)
            m_fieldList->setCurrentRow(i);
    }
    m_fillingList = false;
    if (m_fieldList->currentItem())
        m_fieldList->scrollToItem(m_fieldList->currentItem(), QAbstractItemView::PositionAtCenter);
    const QRectF field = FieldViewportRect(m_fieldPage, m_field);
    // An empty list has a size hint of -1, and the minimum of 18 covers that.
    const int rowHeight = std::max(18, m_fieldList->sizeHintForRow(0));
    // Between 1 and 10 rows are shown, plus 4 pixels: 25 options at 20 pixels a row give 10 * 20 +
    // 4 = 204, and no options give 1 * 18 + 4 = 22.
    const int height = std::min(10, std::max(1, int(options.size()))) * rowHeight + 4;
    // A popup is a window of its own, so the field's lower left corner is converted to screen
    // coordinates. Narrow fields still get a list 120 pixels wide.
    m_fieldList->setGeometry(QRect(viewport()->mapToGlobal(field.bottomLeft().toPoint()),
                                   QSize(std::max(120, int(field.width())), height)));
    m_fieldList->show();
    m_fieldList->setFocus(Qt::PopupFocusReason);
}

void CPdfWidget::ChooseInField(const std::vector<int32_t>& indexes)
{
    if (m_fieldPage > 0)
        m_core->GetFormModule()->Choose(m_fieldPage, m_field.id, indexes);
}

// Starts from the focused field, or from an empty id when there is none. If the form module finds
// no next field, focus and any open editor stay as they are.
void CPdfWidget::FocusNextField(bool forward)
{
    if (!m_core)
        return;
    int page = 0;
    PDFCORE_FIELD_INFO next{};
    if (!m_core->GetFormModule()->NextField(m_fieldPage, m_fieldPage > 0 ? m_field.id : PDFCORE_OBJECT_ID{},
                                            forward, &page, &next))
        return;
    FocusField(page, next, false);
}

void CPdfWidget::ShowFieldRefusal(const QString& text)
{
    ShowNoteUnder(FieldViewportRect(m_fieldPage, m_field), text, QStringLiteral("field_refusal"));
}

void CPdfWidget::ShowNoteUnder(const QRectF& area, const QString& text, const QString& name)
{
    // A note of its own under the area, not a tool tip: the click or key that asked must not
    // take it away at once.
    if (!m_fieldRefusal) {
        m_fieldRefusal = new QLabel(viewport());
        m_fieldRefusal->setStyleSheet(
            QStringLiteral("background: #fff8d0; color: black; border: 1px solid #b09030;"
                           "padding: 2px 6px;"));
        // One timer is kept and restarted for each note. With a separate timer per note, an
        // earlier one running out would hide a later note too soon.
        m_refusalTimer = new QTimer(this);
        m_refusalTimer->setSingleShot(true);
        connect(m_refusalTimer, &QTimer::timeout, m_fieldRefusal, &QWidget::hide);
    }
    m_fieldRefusal->setObjectName(name);
    m_fieldRefusal->setText(text);
    m_fieldRefusal->adjustSize();
    // The note sits 2 pixels below the area, and ClampInto fits that position to the viewport for
    // a field near an edge.
    m_fieldRefusal->move(
        ClampInto(area.bottomLeft().toPoint() + QPoint(0, 2), m_fieldRefusal->size(), viewport()->rect()));
    m_fieldRefusal->show();
    m_fieldRefusal->raise();
    // The name also sets the time: a "text_notice" stays 6 seconds, other notes 2.5. Starting a
    // running timer begins its count anew.
    m_refusalTimer->start(name == QLatin1String("text_notice") ? 6000 : 2500);
}

// Returns true when the key is used up here. Without a focused field each key is left to the
// caller.
bool CPdfWidget::HandleFieldKey(QKeyEvent* event)
{
    if (!m_core || m_fieldPage < 1)
        return false;
    // Typing at a read-only field is refused where the user looks.
    if ((m_field.flags & PDFCORE_FIELD_READ_ONLY) && !event->text().isEmpty() &&
        event->text().at(0).isPrint()) {
        ShowFieldRefusal(QObject::tr("This field is read-only"));
        return true;
    }
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (m_field.kind == PDFCORE_FIELD_CHECKBOX || m_field.kind == PDFCORE_FIELD_RADIO) {
            if (event->key() == Qt::Key_Space)
                ToggleFocusedField();
            // Enter on a check box or radio button is not used up. Space is, even if the toggle
            // changed nothing.
            return event->key() == Qt::Key_Space;
        }
        if (m_field.kind == PDFCORE_FIELD_COMBO || m_field.kind == PDFCORE_FIELD_LIST) {
            // Focusing the same field again with activate true takes the path of a click,
            // including its permission and read-only checks.
            FocusField(m_fieldPage, m_field, true);
            return true;
        }
        if (m_field.kind == PDFCORE_FIELD_TEXT && !(m_field.flags & PDFCORE_FIELD_READ_ONLY)) {
            FocusField(m_fieldPage, m_field, true);
            return true;
        }
        return false;
    case Qt::Key_Escape:
        FinishFieldEdit();
        // Page 0 alone marks the focus as dropped; m_field keeps its old content, so code must
        // test the page before using it. The next Tab then starts from an empty id.
        m_fieldPage = 0;
        viewport()->update();
        return true;
    default:
        return false;
    }
}

// Draws the two layers separately: the fills depend on the highlight setting, the frame on the
// focus, so the frame appears even with highlighting off.
void CPdfWidget::PaintFormFields(QPainter& painter, int pageNo)
{
    // hasFocus refers to the view itself, so the frame is not painted while the in-place editor
    // holds the keyboard.
    const bool focusedHere = m_fieldPage == pageNo && hasFocus();
    if (!m_highlightFields && !focusedHere)
        return;
    FormModule* forms = m_core->GetFormModule();
    if (m_highlightFields) {
        for (const PDFCORE_FIELD_INFO& info : forms->GetPageFields(pageNo)) {
            if (!FormModule::IsFillable(info) || (info.flags & PDFCORE_FIELD_HIDDEN))
                continue;
            painter.fillRect(FieldViewportRect(pageNo, info),
                             (info.flags & PDFCORE_FIELD_READ_ONLY) ? kReadOnlyFill : kFieldFill);
        }
    }
    if (focusedHere) {
        painter.save();
        painter.setPen(QPen(kFocusFrame, 1.5, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        // The frame is pushed out 1.5 units on each side, clear of the field's edge: a field of
        // 100 by 20 gets a frame of 103 by 23.
        painter.drawRect(FieldViewportRect(pageNo, m_field).adjusted(-1.5, -1.5, 1.5, 1.5));
        painter.restore();
    }
}

void CPdfWidget::ResetForm()
{
    if (!m_core)
        return;
    if (!m_core->CanFillForms()) {
        emit SignalPopupPswBox();
        return;
    }
    // An open editor is closed and its typing session ended before the reset, so it does not stay
    // on screen with text from before.
    FinishFieldEdit();
    m_core->GetFormModule()->ResetForm();
}

bool CPdfWidget::eventFilter(QObject* watched, QEvent* event)
{
    // The list at a field closes with Escape (and, for a list of several choices, with Enter); the
    // keyboard goes back to the view, on the same field.
    if (watched == m_fieldList && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool multi = (m_field.flags & PDFCORE_FIELD_MULTI_SELECT) != 0;
        if (key == Qt::Key_Escape || (multi && (key == Qt::Key_Return || key == Qt::Key_Enter))) {
            m_fieldList->hide();
            setFocus(Qt::OtherFocusReason);
            return true;
        }
        // A combo that takes a value of its own: typing leaves the list for the field's editor.
        const QString typed = static_cast<QKeyEvent*>(event)->text();
        // TakesTypedText is also true for text fields, hence the added test for a combo. Lists and
        // combos without free text keep their normal key handling.
        if (TakesTypedText(m_field) && m_field.kind == PDFCORE_FIELD_COMBO && !typed.isEmpty() &&
            typed.at(0).isPrint()) {
            m_fieldList->hide();
            OpenFieldEditor();
            // The key that caused the switch was meant for the list, so it is sent on to the
            // widget that now has the focus; otherwise the first typed character would be lost. If
            // the editor did not open, the key is dropped.
            if (m_fieldEditor && m_fieldEditor->isVisible() && QApplication::focusWidget())
                QApplication::sendEvent(QApplication::focusWidget(), event);
            return true;
        }
    }
    return QAbstractScrollArea::eventFilter(watched, event);
}

// An empty result can mean either that no editor is open or that the open one is empty.
QString CPdfWidget::GetFocusedFieldText() const
{
    return m_fieldEditor && m_fieldEditor->isVisible() ? m_fieldEditor->Text() : QString();
}
