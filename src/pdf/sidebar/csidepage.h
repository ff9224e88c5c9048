#pragma once

#include "oxpdf_global.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QVBoxLayout;

// What every side page shares: a title row with a close button above the page's body, and a notice
// that says plainly when the page's content is not part of this version yet.
class OXPDF_EXPORT CSidePage : public QWidget
{
    Q_OBJECT

public:
    ~CSidePage() override;

signals:
    void SignaleClickedClose();

protected:
    explicit CSidePage(QWidget* parent);
    // Re-set by every language change; a derived page calls it once at the end of its constructor.
    void UpdateText();
    virtual QString TitleText() const = 0;
    virtual QString NoticeText() const = 0;
    void changeEvent(QEvent* event) override;

    QVBoxLayout* m_body = nullptr;

private:
    QLabel* m_title = nullptr;
    QLabel* m_notice = nullptr;
    QPushButton* m_close = nullptr;
};
