#pragma once
// The welcome page of the converter window: the nine tools as cards in three groups.

#include "kvtools_global.h"

#include <QScrollArea>

class CToolButton;
class QLabel;

class KVTOOLS_EXPORT HomeTool : public QScrollArea
{
    Q_OBJECT
public:
    explicit HomeTool(QWidget* parent);
    void UpdateText();
    void UpdateStyle() {}
    CToolButton* Card(int toolId) const;

signals:
    void SignalClickedTool(int toolID);

private slots:
    void SlotToolClicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    void InitView();
    void InitConnect();

    QLabel* m_title = nullptr;
    QLabel* m_subtitle = nullptr;
    QList<QLabel*> m_groupTitles;
    QList<CToolButton*> m_cards;
};
