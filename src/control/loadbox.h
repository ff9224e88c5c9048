#pragma once
#include "oxcontrol_global.h"

#include <QWidget>

class CGifLabel;
class QTimer;

// A mask laid over its parent with a loading animation in the middle. It stops itself three
// minutes after the last StartLoad, so a forgotten overlay never blocks its parent for good.
class OXCONTROL_EXPORT LoadBox : public QWidget
{
    Q_OBJECT

public:
    explicit LoadBox(QWidget* parent = nullptr);
    ~LoadBox() override;

    void StartLoad(bool margin);
    void StopLoad();
    void AdjustParentSize();

private:
    void InitView();
    void OnSafetyTimeout();

    CGifLabel* m_gifLabel = nullptr;
    QTimer* m_safetyTimer = nullptr;
};
