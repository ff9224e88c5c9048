/*
 * Splits a Qt key combination into key and modifiers, maps the key to the engine's caret move, and
 * adds the selection flag at the end, so that moving and selecting share one switch.
 */
#include "keytocaretmove.h"

#include "pdfcore.h"

#include <Qt>

int KeyToCaretMove(int keyCombination)
{
    const int key = keyCombination & ~int(Qt::KeyboardModifierMask);
    const bool ctrl = (keyCombination & Qt::ControlModifier) != 0;
    int move = -1;
    switch (key) {
    case Qt::Key_Left:
        move = ctrl ? PDFCORE_CARET_WORD_LEFT : PDFCORE_CARET_LEFT;
        break;
    case Qt::Key_Right:
        move = ctrl ? PDFCORE_CARET_WORD_RIGHT : PDFCORE_CARET_RIGHT;
        break;
    // Ctrl makes no difference to Up and Down.
    case Qt::Key_Up:
        move = PDFCORE_CARET_UP;
        break;
    case Qt::Key_Down:
        move = PDFCORE_CARET_DOWN;
        break;
    case Qt::Key_Home:
        move = ctrl ? PDFCORE_CARET_TEXT_START : PDFCORE_CARET_LINE_START;
        break;
    case Qt::Key_End:
        move = ctrl ? PDFCORE_CARET_TEXT_END : PDFCORE_CARET_LINE_END;
        break;
    default:
        return -1;
    }
    // Ctrl+Shift+Left thus gives PDFCORE_CARET_WORD_LEFT with the PDFCORE_CARET_EXTEND bit set.
    return (keyCombination & Qt::ShiftModifier) ? move | PDFCORE_CARET_EXTEND : move;
}
