#pragma once
// A part of a multipart message: its content type, encoding and content (given as data or as a
// file read when the message goes out).

#include <QByteArray>
#include <QString>

class MimePart
{
public:
    virtual ~MimePart() = default;

    QByteArray contentType() const { return m_contentType; }
    QByteArray encoding() const { return m_encoding; }
    // Content held in memory; empty for a part read from a file.
    virtual QByteArray data() const { return QByteArray(); }
    // File whose bytes are the content; empty for a part held in memory.
    virtual QString filePath() const { return QString(); }
    // Name the receiver sees for an attached file; empty for inline text.
    virtual QString fileName() const { return QString(); }

    // A header phrase (display name): ASCII text quoted, anything else encoded as UTF-8; line
    // breaks never pass.
    static QByteArray EncodeHeaderPhrase(const QString& text);
    // An unstructured header text (the subject): ASCII as it is, anything else encoded as UTF-8.
    static QByteArray EncodeHeaderText(const QString& text);

protected:
    MimePart(const QByteArray& contentType, const QByteArray& encoding)
        : m_contentType(contentType), m_encoding(encoding)
    {
    }

private:
    QByteArray m_contentType;
    QByteArray m_encoding;
};
