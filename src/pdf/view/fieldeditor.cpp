#include "fieldeditor.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

namespace {

// The text size, in points, of a field that fits its text to its box: as a one-line field's box
// allows, else the size a multi-line field is commonly set in.
qreal AutoSize(const PDFCORE_FIELD_INFO& info)
{
    const qreal height = info.rect.bottom - info.rect.top;
    if (info.flags & PDFCORE_FIELD_MULTILINE)
        return 12;
    return std::clamp(height * 0.65, 6.0, 24.0);
}

} // namespace

FieldEditor::FieldEditor(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("field_editor"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_line = new QLineEdit(this);
    m_line->setObjectName(QStringLiteral("field_line"));
    m_line->setFrame(false);
    m_box = new QPlainTextEdit(this);
    m_box->setObjectName(QStringLiteral("field_box"));
    m_box->setFrameShape(QFrame::NoFrame);
    m_box->document()->setDocumentMargin(2);
    layout->addWidget(m_line);
    layout->addWidget(m_box);
    // The field's own colours, whatever the skin: the page under it is paper.
    for (QWidget* editor : {static_cast<QWidget*>(m_line), static_cast<QWidget*>(m_box)}) {
        editor->setStyleSheet(QStringLiteral("background: #eef4ff; color: black; border: 1px solid #4a7bd0;"
                                             "selection-background-color: #9cbcf0; selection-color: black;"));
        editor->installEventFilter(this);
    }
    connect(m_line, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!m_setting)
            emit SignalTextChanged(text);
        UpdateFont();
    });
    connect(m_box, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_setting)
            emit SignalTextChanged(m_box->toPlainText());
    });
    hide();
}

void FieldEditor::Open(const PDFCORE_FIELD_INFO& info, const QString& value, const QRectF& rect, qreal scale)
{
    m_info = info;
    m_accepted = value;
    const bool multi = (info.flags & PDFCORE_FIELD_MULTILINE) != 0;
    m_line->setVisible(!multi);
    m_box->setVisible(multi);
    m_line->setEchoMode((info.flags & PDFCORE_FIELD_PASSWORD) ? QLineEdit::Password : QLineEdit::Normal);
    SetLengthLimit(value);
    m_line->setAlignment(info.quadding == 1   ? Qt::AlignHCenter
                         : info.quadding == 2 ? Qt::AlignRight
                                              : Qt::AlignLeft);
    SetText(value);
    Place(rect, scale);
    show();
    raise();
    Editor()->setFocus(Qt::MouseFocusReason);
    if (!multi)
        m_line->selectAll();
}

void FieldEditor::Accept(const QString& text)
{
    m_accepted = text;
    SetLengthLimit(text);
}

void FieldEditor::SetLengthLimit(const QString& accepted)
{
    // The field's own limit holds for what is typed; a value already longer (or any value of a field
    // without a limit) is shown whole, never cut: a cut value would be written back at the first key.
    // Such a value may be shortened, not lengthened.
    const int limit = m_info.maxLength > 0 ? m_info.maxLength : std::numeric_limits<int>::max();
    m_line->setMaxLength(std::max(limit, int(accepted.size())));
}

void FieldEditor::Place(const QRectF& rect, qreal scale)
{
    if (isVisible() && rect.toAlignedRect() == geometry() && qFuzzyCompare(scale, m_scale))
        return;
    m_scale = scale;
    setGeometry(rect.toAlignedRect());
    UpdateFont();
}

QString FieldEditor::Text() const
{
    return m_box->isVisible() ? m_box->toPlainText() : m_line->text();
}

QWidget* FieldEditor::Editor() const
{
    return (m_info.flags & PDFCORE_FIELD_MULTILINE) ? static_cast<QWidget*>(m_box)
                                                    : static_cast<QWidget*>(m_line);
}

void FieldEditor::Refuse()
{
    if (m_info.flags & PDFCORE_FIELD_MULTILINE) {
        const int caret = std::max(0, m_box->textCursor().position() - 1);
        SetText(m_accepted);
        QTextCursor cursor = m_box->textCursor();
        cursor.setPosition(std::min(caret, m_accepted.size()));
        m_box->setTextCursor(cursor);
    } else {
        const int caret = std::max(0, m_line->cursorPosition() - 1);
        SetText(m_accepted);
        m_line->setCursorPosition(std::min(caret, m_accepted.size()));
    }
}

void FieldEditor::SetText(const QString& text)
{
    m_setting = true;
    if (m_info.flags & PDFCORE_FIELD_MULTILINE)
        m_box->setPlainText(text);
    else
        m_line->setText(text);
    m_setting = false;
    UpdateFont();
}

void FieldEditor::UpdateFont()
{
    QFont font(QStringLiteral("Helvetica"));
    font.setStyleHint(QFont::SansSerif);
    const qreal points = m_info.fontSize > 0 ? m_info.fontSize : AutoSize(m_info);
    font.setPixelSize(std::max(1, qRound(points * m_scale)));
    // A comb puts one character in each of its boxes: the letters are spread to the boxes' width.
    if ((m_info.flags & PDFCORE_FIELD_COMB) && m_info.maxLength > 0) {
        const qreal cell = width() / qreal(m_info.maxLength);
        const qreal glyph = QFontMetricsF(font).averageCharWidth();
        font.setLetterSpacing(QFont::AbsoluteSpacing, std::max<qreal>(0, cell - glyph));
        m_line->setTextMargins(int(std::max<qreal>(0, (cell - glyph) / 2)), 0, 0, 0);
    }
    m_line->setFont(font);
    m_box->setFont(font);
}

bool FieldEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        emit SignalTab(key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
        return true;
    case Qt::Key_Escape:
        emit SignalDone();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!(m_info.flags & PDFCORE_FIELD_MULTILINE)) {
            emit SignalDone();
            return true;
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}
