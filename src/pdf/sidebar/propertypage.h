#pragma once

#include "oxpdf_global.h"

#include <QWidget>

class CPdfWidget;
class BaseProperty;
class ImageProperty;
class QLabel;
class QPushButton;
class QStackedWidget;
class TextBlockProperty;

// The "Properties" side page: the panel of the page element selected in the document view (an
// image's size and opacity, a text block's style), or an empty state while nothing with a panel is
// selected. Every change made in a panel goes to the matching slot of the document view.
class OXPDF_EXPORT PropertyPage : public QWidget
{
    Q_OBJECT

public:
    explicit PropertyPage(QWidget* parent = nullptr);
    ~PropertyPage() override;

    void SetupPdf(CPdfWidget* view);
    void UpdateProperty();

    QStackedWidget* GetStack() const { return m_stack; }
    // The panels, made when first asked for (a selection of their kind, or here); null before the
    // document is set up. The stack holds each at the index of its element type.
    ImageProperty* GetImagePanel();
    TextBlockProperty* GetTextBlockPanel();

signals:
    void SignaleClickedClose();

protected:
    void changeEvent(QEvent* event) override;

private:
    void InitView();
    void InitConnect();
    void UpdateText();
    void UpdateStyle();
    BaseProperty* Panel(int type);
    void AddImagePanel();
    void AddTextBlockPanel();

    QLabel* m_title = nullptr;
    QPushButton* m_close = nullptr;
    QStackedWidget* m_stack = nullptr;
    QLabel* m_text = nullptr;
    CPdfWidget* m_view = nullptr;
};
