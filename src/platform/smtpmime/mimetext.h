/*
 * Holds the text as a QString and converts it on each data() call, matching the declared charset.
 */
#pragma once
// A plain-text part in UTF-8.

#include "mimepart.h"

class MimeText : public MimePart
{
public:
    explicit MimeText(const QString& text = QString());

    void setText(const QString& text) { m_text = text; }
    QString text() const { return m_text; }
    QByteArray data() const override { return m_text.toUtf8(); }

private:
    QString m_text;
};
