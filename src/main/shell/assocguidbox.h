#pragma once
// The guide shown when the desktop still opens PDF files with another program after Korvan asked
// to become their handler: two steps with pictures, and a button that makes Korvan the default
// PDF viewer through the desktop's MIME associations.

#include <QString>

#include <qwkdialog.h>

class QLabel;
class QPushButton;

class AssocGuidBox : public QWKDialog
{
    Q_OBJECT
public:
    explicit AssocGuidBox(QWidget* parent = nullptr);
    ~AssocGuidBox() override;

    void SetFilePath(const QString& path);
    QString FilePath() const { return m_filePath; }

    // Starts making the program the desktop's PDF handler for the document at path (the desktop
    // answers later; a refusal is logged and told over window while it is open); false, and
    // nothing done, when the file does not exist.
    static bool OpenFileProperties(QWidget* window, const QString& path);
    // Tells the user, over window, that the desktop did not make the program its PDF handler.
    static void TellNotRegistered(QWidget* window);

public slots:
    void SlotClickedOK();

private:
    void InitView(QWidget* content);
    void InitConnect();

    QString m_filePath;
    QLabel* m_title = nullptr;
    QPushButton* m_ok = nullptr;
};
