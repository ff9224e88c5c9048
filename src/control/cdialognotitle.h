#pragma once
#include "oxcontrol_global.h"

#include <QDialog>
#include <QPointer>

class QLabel;

// A frameless, translucent dialog without title bar whose background is one child kept at the
// dialog's full size, named for the skins as a shadowed ("widget_shadow") or plain ("widget_bk") one.
class OXCONTROL_EXPORT CDialogNoTitle : public QDialog
{
    Q_OBJECT

public:
    explicit CDialogNoTitle(bool shadow, QWidget* parent = nullptr);
    ~CDialogNoTitle() override;

    void ShowMask(QWidget* widget);

public slots:
    void SlotHideMask();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void InitBackground(bool shadow);

    QWidget* m_background = nullptr;
    QPointer<QLabel> m_maskLabel;
};
