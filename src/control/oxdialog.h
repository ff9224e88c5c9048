#pragma once
#include "oxcontrol_global.h"

#include <QDialog>
#include <QPointer>

class QLabel;

// A frameless, translucent dialog whose visible body is a shadowed container 12 pixels inside the
// window edge; it can dim another widget with a mask while it is open.
class OXCONTROL_EXPORT OxDialog : public QDialog
{
    Q_OBJECT

public:
    explicit OxDialog(QWidget* parent = nullptr);
    ~OxDialog() override;

    QWidget* GetContainerWidget();
    void ShowMask(QWidget* widget);

public slots:
    void SlotHideMask();

protected:
    void InitContainer();

private:
    QWidget* m_container = nullptr;
    QPointer<QLabel> m_maskLabel;
};
