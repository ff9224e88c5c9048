#pragma once
// The file row of the conversion, compression and merge pages: one file, its options and its
// state, converted by one plug-in run per Start.

#include "basepdfitem.h"

class CElidedLabel;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class WaitingSpinnerWidget;

class KVTOOLS_EXPORT CommonPDFItem : public BasePDFItem
{
    Q_OBJECT
public:
    CommonPDFItem(int toolId, QWidget* parent);
    explicit CommonPDFItem(QWidget* parent);

    bool SetFile(const QString& path, const QString& password, int pageCount);
    QString GetPassword() const { return m_password; }
    int GetPageCount() const { return m_pageCount; }
    QLineEdit* PageRangeEdit() const { return m_range; }
    // The output path names a partial file of a failed run (a merge the page ran for this row).
    void MarkOutputPartial() { m_lastRunFailed = true; }

    int State() override;
    void SetState(int state) override;
    bool IsChecked() override;
    void SetChecked(bool checked) override;
    bool Start(const QVariantMap& options) override;
    bool Cancel() override;

protected:
    QWidget* StatusWidget() const override;
    void changeEvent(QEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void InitView();
    void InitConnect();
    void UpdateText();
    void UpdateStyle() {}
    void UpdateSizeText();
    void RemoveOutputFile();
    // The plug-in body and the wanted output path of this row's tool; false for a file the tool
    // cannot take.
    bool BuildRun(const QVariantMap& options, QStringList* body, QString* output) const;
    void RunEnded(bool success, bool abort) override;

    int m_toolId;
    QString m_password;
    int m_pageCount = 0;
    // The last run ended in failure, so its output (if any) is a partial file to remove.
    bool m_lastRunFailed = false;

    QCheckBox* m_check = nullptr;
    CElidedLabel* m_name = nullptr;
    QLabel* m_size = nullptr;
    QLineEdit* m_range = nullptr;
    QLabel* m_pages = nullptr;
    QStackedWidget* m_status = nullptr;
    QLabel* m_cancelled = nullptr;
    WaitingSpinnerWidget* m_spinner = nullptr;
    QPushButton* m_fileButton = nullptr;
    QPushButton* m_folderButton = nullptr;
    QPushButton* m_deleteButton = nullptr;
};
