#pragma once

#include "oxpdf_global.h"

#include <cshadowwidget.h>

class QPushButton;

// The floating column of buttons beside an image selected for editing. It keeps no state: each
// button reports its click, and Opacity, Resize and Properties all ask for the property side page,
// where size and opacity are edited.
class OXPDF_EXPORT ImageToolbar : public CShadowWidget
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
    void InitView();
    void UpdateText();
    void UpdateStyle() {}

    QList<QPushButton*> m_buttons;
};
