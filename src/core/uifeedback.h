#pragma once
// The Feedback dialog, run modally by its caller: an e-mail address, a description and the choice
// to attach the log files go to the mailer, which sends them while the dialog keeps responding and
// shows the send's progress; then a result row offers to start over or to try again. A build
// without a mail account says so in place of the Submit row.

#include "cfeedbackprivate.h"
#include "oxcore_global.h"

#include <qwkdialog.h>

class CAnimationButton;
class CClearEdit;
class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QStackedWidget;

class OXCORE_EXPORT UIFeedback : public QWKDialog
{
    Q_OBJECT
public:
    enum Row
    {
        kSubmitRow = 0,
        kResultRow = 1,
        kUnavailableRow = 2
    };

    explicit UIFeedback(QWidget* parent = nullptr);
    ~UIFeedback() override;

    void SetEmail(const QString& email);
    CFeedbackPrivate* Mailer() const { return m_mailer; }

private slots:
    void SlotClickLink(QString link);
    void SlotSubmitResult(SubmitState state);
    void SlotClickSubmit();
    void SlotEmailChanged();

private:
    void InitView();
    void InitConnect();
    QWidget* BuildSubmitRow();
    QWidget* BuildResultRow();
    QWidget* BuildUnavailableRow();

    CFeedbackPrivate* m_mailer = nullptr;
    CClearEdit* m_email = nullptr;
    QPlainTextEdit* m_description = nullptr;
    QStackedWidget* m_bottom = nullptr;
    QCheckBox* m_attachLogs = nullptr;
    CAnimationButton* m_submit = nullptr;
    QProgressBar* m_progress = nullptr;
    QLabel* m_icon = nullptr;
    QLabel* m_resultTitle = nullptr;
    QLabel* m_resultText = nullptr;
};
