/*
 * Switches a stack between an empty state and the property panels of the selected element.
 * UpdateProperty asks the document view for a property map, picks the panel by the map's element
 * type and hands it the map; in the other direction the panel's signals run straight to slots of
 * the view, without passing through this page. The stack index equals the element type, with the
 * empty state at 0, and Panel keeps that order while it creates panels on demand. SetupPdf must
 * come first, because the panels are connected to the view as they are made.
 */
#include "propertypage.h"

#include "baseproperty.h"
#include "imageproperty.h"
#include "sidepageframe.h"
#include "textblockproperty.h"
#include "view/cpdfwidget.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

PropertyPage::PropertyPage(QWidget* parent) : QWidget(parent)
{
    InitView();
    InitConnect();
    UpdateText();
    // Lets a click on the page's blank area take the focus from an edit in a panel, which makes
    // that edit finish and report its value.
    setFocusPolicy(Qt::ClickFocus);
}

PropertyPage::~PropertyPage() = default;

// MakePageLayout fills the title row's pointers and puts the row on top, so the stack lands below
// it. The empty state is added to the stack first and thereby gets index 0, the one UpdateProperty
// falls back to.
void PropertyPage::InitView()
{
    SidePageFrame::TitleRow title;
    QVBoxLayout* layout = SidePageFrame::MakePageLayout(this, &title);
    m_title = title.title;
    m_close = title.close;
    m_stack = new QStackedWidget(this);
    const SidePageFrame::EmptyState empty = SidePageFrame::MakeEmptyState(m_stack, "property_empty", false);
    m_text = empty.text;
    m_stack->addWidget(empty.widget);
    layout->addWidget(m_stack, 0);
}

// Connects just the close button, whose click is passed on as a signal; the page does not hide
// itself. The panels do not exist yet and are connected in AddImagePanel and AddTextBlockPanel.
void PropertyPage::InitConnect()
{
    connect(m_close, &QPushButton::clicked, this, &PropertyPage::SignaleClickedClose);
}

void PropertyPage::UpdateText()
{
    m_title->setText(QObject::tr("Properties"));
    m_close->setToolTip(QObject::tr("Close"));
    m_text->setText(QObject::tr("Please select an object first"));
}

void PropertyPage::UpdateStyle() {}

void PropertyPage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        UpdateText();
    else if (event->type() == QEvent::StyleChange)
        UpdateStyle();
    QWidget::changeEvent(event);
}

// The first view given stays for the life of the page; null and later views are ignored, since
// existing panels would remain connected to the first one. The page keeps a plain pointer and does
// not own the view.
void PropertyPage::SetupPdf(CPdfWidget* view)
{
    if (m_view || !view)
        return;
    m_view = view;
}

// The cast relies on Panel placing the image panel at index 1; a null result passes through it
// unchanged.
ImageProperty* PropertyPage::GetImagePanel()
{
    return static_cast<ImageProperty*>(Panel(1));
}

TextBlockProperty* PropertyPage::GetTextBlockPanel()
{
    return static_cast<TextBlockProperty*>(Panel(2));
}

// The panels are made on first use: most documents are read without a selection ever showing one,
// and the text panel alone costs more to build and style than the rest of the page.
BaseProperty* PropertyPage::Panel(int type)
{
    if (!m_view || type < 1 || type > 2)
        return nullptr;
    // The image panel is made first even when type 2 is asked for, so that the text panel lands at
    // index 2. From a count of 1, a request for type 2 adds both, and one for type 1 adds just the
    // image panel.
    if (m_stack->count() == 1)
        AddImagePanel();
    if (type == 2 && m_stack->count() == 2)
        AddTextBlockPanel();
    return qobject_cast<BaseProperty*>(m_stack->widget(type));
}

void PropertyPage::AddImagePanel()
{
    CPdfWidget* view = m_view;
    auto* image = new ImageProperty(m_stack);
    m_stack->addWidget(image);
    connect(image, &ImageProperty::SignalSizeChanged, view, &CPdfWidget::SlotImageSizeChanged);
    connect(image, &ImageProperty::SignalOpacityChanged, view, &CPdfWidget::SlotImageOpacityChanged);
    connect(image, &ImageProperty::SignalKeepScale, view, &CPdfWidget::SlotImageKeepScale);
}

void PropertyPage::AddTextBlockPanel()
{
    CPdfWidget* view = m_view;
    auto* text = new TextBlockProperty(m_stack);
    m_stack->addWidget(text);
    connect(text, &TextBlockProperty::SignalFontNameChanged, view,
            &CPdfWidget::SlotTypewriterFontNameChanged);
    connect(text, &TextBlockProperty::SignalFontSizeChanged, view,
            &CPdfWidget::SlotTypewriterFontSizeChanged);
    connect(text, &TextBlockProperty::SignalFontColorChanged, view,
            &CPdfWidget::SlotTypewriterFontColorChanged);
    connect(text, &TextBlockProperty::SignalBoldChanged, view, &CPdfWidget::SlotTypewriterBoldChanged);
    connect(text, &TextBlockProperty::SignalItalicChanged, view, &CPdfWidget::SlotTypewriterItalicChanged);
    connect(text, &TextBlockProperty::SignalUnderlineChanged, view,
            &CPdfWidget::SlotTypewriterUnderlineChanged);
    connect(text, &TextBlockProperty::SignalStrikeChanged, view, &CPdfWidget::SlotTypewriterStrikeChanged);
    connect(text, &TextBlockProperty::SignalAlignmentChanged, view,
            &CPdfWidget::SlotTypewriterAlignmentChanged);
    connect(text, &TextBlockProperty::SignalSuperscriptChanged, view,
            &CPdfWidget::SlotTypewriterSuperscriptChanged);
    connect(text, &TextBlockProperty::SignalSubscriptChanged, view,
            &CPdfWidget::SlotTypewriterSubscriptChanged);
    connect(text, &TextBlockProperty::SignalIndentChanged, view, &CPdfWidget::SlotTypewriterIndentChanged);
    connect(text, &TextBlockProperty::SignalLineGapChanged, view, &CPdfWidget::SlotTypewriterLineGapChanged);
    connect(text, &TextBlockProperty::SignalParagraphGapChanged, view,
            &CPdfWidget::SlotTypewriterParagraphGapChanged);
    connect(text, &TextBlockProperty::SignalCharScaleChanged, view,
            &CPdfWidget::SlotTypewriterCharScaleChanged);
    connect(text, &TextBlockProperty::SignalCharSpacingChanged, view,
            &CPdfWidget::SlotTypewriterCharSpacingChanged);
}

// To be called when the selection or its properties change; the page does not watch the view by
// itself.
void PropertyPage::UpdateProperty()
{
    if (!m_view)
        return;
    const QVariantMap map = m_view->GetElementProperty();
    if (map.isEmpty()) {
        m_stack->setCurrentIndex(0);
        return;
    }
    const int type = map.value(QStringLiteral("element_type")).toInt();
    BaseProperty* panel = Panel(type);
    if (!panel) {
        // Type 0, which a map without the key also yields, shows the empty state. Another type
        // without a panel, such as 3, leaves the page as it is.
        if (type == 0)
            m_stack->setCurrentIndex(0);
        return;
    }
    m_stack->setCurrentWidget(panel);
    panel->SetProperty(map);
}
