#pragma once

#include "oxpdf_global.h"

#include <QButtonGroup>
#include <QWidget>

class QAbstractButton;
class QHBoxLayout;
class QLabel;
class QPropertyAnimation;

// The row of text tabs over the tool strips: checkable buttons, exactly one checked, with a short bar
// that slides under the clicked tab. It only reports which tab the user clicked; the document window
// switches the strips.
class OXPDF_EXPORT CFlatTabWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CFlatTabWidget(QWidget* parent = nullptr);

    void AddTab(const QString& text);
    // Checks the tab and puts the bar under it at once; the owner chose it, so nothing is signalled.
    void SetCurrentIndex(int index);
    int GetCurrentIndex() const;
    void SetTabText(int index, const QString& text);

public slots:
    void SlotUpdateLayout();
    void SlotGroupButtonClicked(QAbstractButton* button);

signals:
    void SignalSelectChanged(int nIndex);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QRect IndicatorPlace(const QAbstractButton* button) const;

    QHBoxLayout* m_layout = nullptr;
    QButtonGroup m_group;
    QLabel* m_indicator = nullptr;
    QPropertyAnimation* m_animation = nullptr;
};
