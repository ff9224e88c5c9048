#pragma once

#include "oxpdf_global.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QVBoxLayout;

// What every side page shares: a title row with a close button above the page's body. The body holds
// the page's own content, edge to edge, and a short notice above it for when there is nothing to show
// (or the content is not part of this version yet).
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
    // Puts the page's content into the body, below the notice, taking all the room.
    void SetContent(QWidget* content);
    // Shows the notice alone, or the content alone.
    void ShowNotice(bool show);
    void changeEvent(QEvent* event) override;

    QVBoxLayout* m_body = nullptr;

private:
    QLabel* m_title = nullptr;
    QLabel* m_notice = nullptr;
    QWidget* m_content = nullptr;
    QPushButton* m_close = nullptr;
};
