#pragma once

#include "oxpdf_global.h"

#include <QWidget>

class QPushButton;

// The floating toolbar over a selected image in content editing.
class OXPDF_EXPORT ImageToolbar : public QWidget
{
    Q_OBJECT

public:
    explicit ImageToolbar(QWidget* parent = nullptr);
    ~ImageToolbar() override;

signals:
    void SignalClickedCrop();
    void SignalClickedRotateLeft();
    void SignalClickedRotateRight();
    void SignalClickedFlipX();
    void SignalClickedFlipY();
    void SignalClickedProperty();
    void SignalClickedReplace();
    void SignalClickedSaveAs();

protected:
    void changeEvent(QEvent* event) override;

private:
    void UpdateText();

    QList<QPushButton*> m_buttons;
};
