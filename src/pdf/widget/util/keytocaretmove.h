#pragma once
// The engine's caret move for an editing key of the in-place text editors (text blocks and
// typewriter comments), as the text item reports it: the key with its Shift and Ctrl modifiers
// (Qt's key combination). Arrows, Home and End move as in any text editor; Ctrl moves by word
// (Left, Right) or to the text's ends (Home, End); Shift extends the selection. -1: no move.

#include "oxpdf_global.h"

OXPDF_EXPORT int KeyToCaretMove(int keyCombination);
