/*
 * Declares a row widget that keeps its state in the m_status stack rather than in a field of its
 * own. Callers give it a file with SetFile, then use the base interface to start, cancel and query
 * it.
 */
#pragma once
// The file row of the Split PDF page: the file, how it is split, and one plug-in run per Start
// that writes the parts into a folder named after the file.

#include "basepdfitem.h"

class CElidedLabel;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class WaitingSpinnerWidget;

class KVTOOLS_EXPORT SplitPDFItem : public BasePDFItem
{
    Q_OBJECT
public:
    explicit SplitPDFItem(QWidget* parent);

    bool SetFile(const QString& path, const QString& password, int pageCount);
    QString GetPassword() const { return m_password; }
    // This and the next four accessors hand out the live child widgets; the row stays their owner,
    // and changes made through them affect what Start reads.
    QComboBox* MethodBox() const { return m_method; }
    QSpinBox* PagesPerFileBox() const { return m_perFile; }
    QSpinBox* FileCountBox() const { return m_files; }
    QLineEdit* RangeEdit() const { return m_range; }
    QLabel* UnitLabel() const { return m_unit; }

    int State() override;
    void SetState(int state) override;
    bool IsChecked() override;
    void SetChecked(bool checked) override;
    bool Start(const QVariantMap& options) override;
    bool Cancel() override;

protected:
    QWidget* StatusWidget() const override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void SlotMethodchanged();

private:
    void InitView();
    void InitConnect();
    void UpdateText();
    void UpdateStyle() {}
    void EndLater(bool success);
    void RunEnded(bool success, bool abort) override;

    QCheckBox* m_check = nullptr;
    CElidedLabel* m_name = nullptr;
    QLabel* m_pageLabel = nullptr;
    QComboBox* m_method = nullptr;
    QSpinBox* m_perFile = nullptr;
    QSpinBox* m_files = nullptr;
    QLineEdit* m_range = nullptr;
    QLabel* m_unit = nullptr;
    WaitingSpinnerWidget* m_spinner = nullptr;
    QStackedWidget* m_status = nullptr;
    QLabel* m_cancelled = nullptr;
    QPushButton* m_folderButton = nullptr;
    QPushButton* m_deleteButton = nullptr;
    // Stored by SetFile and handed to the plug-in run by Start.
    QString m_password;
    // Zero until SetFile accepts a file, and at least 1 afterwards.
    int m_pageCount = 0;
    // Whether the latest run was cancelled; Start clears it once a new run is launched.
    bool m_abort = false;
};
