/*
 * Fixes the type and transfer encoding of a text part.
 */
#include "mimetext.h"

MimeText::MimeText(const QString& text)
    : MimePart("text/plain; charset=UTF-8", "quoted-printable"), m_text(text)
{
}
