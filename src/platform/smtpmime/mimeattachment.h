#pragma once
// A file attached to a message, read from its path when the message goes out. The caller keeps
// the file object alive until then.

#include "mimepart.h"

class QFile;

class MimeAttachment : public MimePart
{
public:
    explicit MimeAttachment(QFile* file);

    QString filePath() const override { return m_path; }
    QString fileName() const override;

private:
    QString m_path;
};
