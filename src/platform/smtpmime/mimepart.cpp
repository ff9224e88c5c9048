/*
 * Makes free text fit for a mail header, as a quoted phrase or as bare text. Both forms first turn
 * line breaks into spaces, so a value cannot begin a header line of its own.
 */
#include "mimepart.h"

namespace {

QString WithoutLineBreaks(QString text)
{
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

bool IsPrintableAscii(const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7e)
            return false;
    }
    return true;
}

QByteArray EncodedWord(const QString& text)
{
    return "=?UTF-8?B?" + text.toUtf8().toBase64() + "?=";
}

} // namespace

QByteArray MimePart::EncodeHeaderPhrase(const QString& text)
{
    const QString clean = WithoutLineBreaks(text);
    if (!IsPrintableAscii(clean))
        return EncodedWord(clean);
    QByteArray quoted = clean.toLatin1();
    // Backslashes go first, otherwise those added before quotes would be doubled again: A"B
    // becomes "A\"B".
    quoted.replace('\\', "\\\\");
    quoted.replace('"', "\\\"");
    return '"' + quoted + '"';
}

QByteArray MimePart::EncodeHeaderText(const QString& text)
{
    const QString clean = WithoutLineBreaks(text);
    return IsPrintableAscii(clean) ? clean.toLatin1() : EncodedWord(clean);
}
