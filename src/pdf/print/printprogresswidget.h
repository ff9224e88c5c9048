#pragma once
// The overlay the print dialog lays over itself while a job runs: the file being printed, how many
// sheet sides of how many are done, and Cancel; or, after a failed job, the error with OK.

#include "oxpdf_global.h"

#include <QWidget>

class CElidedLabel;
class QLabel;
class QProgressBar;
class QStackedWidget;

class OXPDF_EXPORT PrintProgressWidget : public QWidget
{
    Q_OBJECT

public:
    explicit PrintProgressWidget(QWidget* parent = nullptr);

    void Start(const QString& fileName, int nCount);
    void SetProgress(int nValue, int nCount);
    void ShowError();

signals:
    void SignalCancelPrint();
    void SignalCloseWidget();

public slots:
    void SlotClickedClose();

private:
    QWidget* BuildProgressPage();
    QWidget* BuildErrorPage();

    QStackedWidget* m_stack = nullptr;
    CElidedLabel* m_fileLabel = nullptr;
    QLabel* m_percentLabel = nullptr;
    QLabel* m_countLabel = nullptr;
    QProgressBar* m_bar = nullptr;
};
