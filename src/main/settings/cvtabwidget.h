#pragma once
// The vertical page selector of the Preferences dialog: a column of checkable tab buttons over a
// highlight that slides to the tab the user clicks.

#include <QButtonGroup>
#include <QFrame>

class QAbstractButton;
class QLabel;
class QPropertyAnimation;
class QVBoxLayout;

class CVTabWidget : public QFrame
{
    Q_OBJECT
public:
    explicit CVTabWidget(QWidget* parent = nullptr);

    void AddTab(const QString& text);

signals:
    void SignalSelectChanged(int index);

public slots:
    void SlotGroupButtonClicked(QAbstractButton* button);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QRect HighlightRect(const QAbstractButton* button) const;

    QVBoxLayout* m_layout = nullptr;
    QButtonGroup m_group;
    QLabel* m_highlight = nullptr;
    QPropertyAnimation* m_animation = nullptr;
};
