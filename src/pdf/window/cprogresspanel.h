#pragma once

#include "oxpdf_global.h"

#include <QWidget>

class QProgressBar;

// A transparent overlay with a small shadowed card in its bottom right corner that shows a progress
// value. Its owner decides its geometry and when it is shown.
class OXPDF_EXPORT CProgressPanel : public QWidget
{
    Q_OBJECT

public:
    explicit CProgressPanel(QWidget* parent = nullptr);

    void SetValue(int value);

private:
    QProgressBar* m_progressBar = nullptr;
};
