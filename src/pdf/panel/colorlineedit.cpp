/*
 * Keeps a "#" at the front of the text in two stages: keyPressEvent filters keys before the line
 * edit sees them, and onTextChanged repairs text that changed by another route, such as a paste.
 */
#include "colorlineedit.h"

#include <QKeyEvent>

ColorLineEdit::ColorLineEdit(QWidget* parent) : QLineEdit(parent)
{
    setText(QStringLiteral("#"));
    setMaxLength(7);
    connect(this, &QLineEdit::textChanged, this, &ColorLineEdit::onTextChanged);
}

ColorLineEdit::~ColorLineEdit() = default;

void ColorLineEdit::keyPressEvent(QKeyEvent* event)
{
    const QString keyText = event->text();
    const QChar ch = keyText.isEmpty() ? QChar() : keyText.at(0);
    bool pass = false;
    // With the cursor at 1, Backspace would remove the "#".
    if (event->key() == Qt::Key_Backspace && cursorPosition() == 1) {
        pass = false;
    } else if (!ch.isNull() && ch.isLetterOrNumber()) {
        const QChar upper = ch.toUpper();
        pass = ch.isDigit() || (upper >= QLatin1Char('A') && upper <= QLatin1Char('F'));
    } else {
        pass = !keyText.isEmpty() && cursorPosition() != 0;
    }
    if (pass)
        QLineEdit::keyPressEvent(event);
    else
        event->accept();
    if (text().isEmpty()) {
        setText(QStringLiteral("#"));
        setCursorPosition(1);
    }
}

void ColorLineEdit::onTextChanged(const QString& text)
{
    if (text.startsWith(QLatin1Char('#')))
        return;
    // This setText enters the slot again, where the "#" now ends the recursion. "12AB" becomes
    // "#12AB" with the cursor at 5.
    setText(QLatin1Char('#') + text);
    setCursorPosition(this->text().size());
}
