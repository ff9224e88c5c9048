#pragma once
// The Blank PDF page of the Preferences dialog: file-name stem, page count, a standard or custom
// page size (with an optional aspect-ratio lock) and the orientation of new blank documents.

#include <QButtonGroup>
#include <QVariantMap>
#include <QWidget>

class CClearEdit;
class QAbstractButton;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class BlankOption : public QWidget
{
    Q_OBJECT
public:
    explicit BlankOption(QWidget* parent = nullptr);

    void SetOption(const QVariantMap& blank);
    // Also remembers the lock button's state for the next page of this run.
    QVariantMap GetOption() const;

    // The longest file-name stem the page accepts.
    static constexpr int kMaxNameLength = 200;

public slots:
    void SlotSizeClicked(QAbstractButton* button);
    void SlotSizeChanged(const QString& text);
    void SlotKeepClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildPage();
    void SetCustomEnabled(bool custom);

    CClearEdit* m_fileName = nullptr;
    QLineEdit* m_pageCount = nullptr;
    QRadioButton* m_fixedSize = nullptr;
    QComboBox* m_sizeList = nullptr;
    QRadioButton* m_custom = nullptr;
    QLineEdit* m_width = nullptr;
    QPushButton* m_keep = nullptr;
    QLineEdit* m_height = nullptr;
    QLabel* m_unit = nullptr;
    QButtonGroup m_sizeGroup;
    QPushButton* m_portrait = nullptr;
    QPushButton* m_landscape = nullptr;
    QButtonGroup m_orientationGroup;
    double m_ratio = 1.0;
};
