// The option maps the program exchanges with a document window: the view state it opens with and
// reports back, and the annotation tool settings.
#include "mainbox.h"

#include "panel/colorpropertypanel.h"
#include "panel/pencilpropertypanel.h"
#include "panel/shapepropertypanel.h"
#include "panel/stamppanel.h"
#include "view/cpdfwidget.h"

#include <QAction>
#include <QPushButton>
#include <QTimer>

namespace {

const char* const kColorKeys[] = {"HighlightAnnotConfig", "AreaHighlightAnnotConfig", "StrikeoutAnnotConfig",
                                  "UnderlineAnnotConfig", "SquigglyLineAnnotConfig"};

// The value of a key, or fallback when the key is missing or null.
QVariant Option(const QVariantMap& options, const char* key, const QVariant& fallback)
{
    const QVariant value = options.value(QLatin1String(key));
    return value.isNull() ? fallback : value;
}

} // namespace

void MainBox::SetOption(const QVariantMap& options)
{
    CPdfWidget* view = m_ui.pdfWidget;
    const QVariant zoom = options.value(QStringLiteral("zoom"));
    if (!zoom.isNull())
        view->SetZoom(zoom.toFloat());

    const QList<QAction*> layouts = {m_ui.actionSinglePage, m_ui.actionSingleScroll, m_ui.actionTwoPage,
                                     m_ui.actionTwoScroll};
    const int displayMode = Option(options, "displayMode", -1).toInt();
    if (displayMode >= 0 && displayMode < layouts.size()) {
        layouts[displayMode]->setChecked(true);
        SlotDisplayModeChanged(layouts[displayMode]);
    }

    const int cursor = Option(options, "cursor", -1).toInt();
    if (cursor == 0)
        m_ui.toolArrow->animateClick(100);
    else if (cursor == 1)
        m_ui.toolHand->animateClick(100);

    const int pageIndex = Option(options, "pageIndex", 0).toInt();
    // The jump waits for the window to settle. A reader who has gone to another page in the meantime
    // (a busy machine can make the wait long) keeps that page: the jump must not take them back.
    const int openedOn = m_ui.pdfWidget->GetCurrentPage();
    QTimer::singleShot(100, this, [this, pageIndex, openedOn] {
        if (openedOn < 1 || m_ui.pdfWidget->GetCurrentPage() == openedOn)
            m_ui.pdfWidget->GotoPage(pageIndex + 1);
    });

    const QVariant toolID = options.value(QStringLiteral("toolID"));
    if (!toolID.isNull())
        HandleToolID(toolID.toInt());

    const QVariant comment = options.value(QStringLiteral("comment"));
    if (!comment.isNull()) {
        const QVariantMap settings = comment.toMap();
        QVariantMap colors;
        for (const char* key : kColorKeys) {
            if (settings.contains(QLatin1String(key)))
                colors.insert(QLatin1String(key), settings.value(QLatin1String(key)));
        }
        ColorPropertyPanel::SetDefaultConfig(colors);
        PencilPropertyPanel::SetDefaultConfig(settings.value(QStringLiteral("PencilAnnotConfig")).toMap());
        ShapePropertyPanel::SetDefaultConfig(settings.value(QStringLiteral("ShapeAnnotConfig")).toMap());
        StampPanel::SetDefaultConfig(settings.value(QStringLiteral("StampAnnotConfig")).toMap());
    }

    // The side bars take their stored state at once, not after a press animation: closing one later
    // would widen the page area after the first page is on screen, so the page would jump and be
    // rendered a second time at the new fit zoom.
    if (!Option(options, "leftSide", true).toBool())
        m_ui.sideLeft->click();
    const QList<QPushButton*> leftButtons = {nullptr, m_ui.buttonBookmark, m_ui.buttonComment,
                                             m_ui.buttonAttachment};
    const int leftIndex = Option(options, "leftSideIndex", 0).toInt();
    if (leftIndex == -1)
        m_ui.buttonThumbnail->click();
    else if (leftIndex > 0 && leftIndex < leftButtons.size())
        leftButtons[leftIndex]->click();

    if (!Option(options, "rightSide", true).toBool())
        m_ui.sideRight->click();
    if (Option(options, "rightSideIndex", -1).toInt() == -1)
        m_ui.buttonProperty->click();
}

QVariantMap MainBox::GetDisplayOption() const
{
    const CPdfWidget* view = m_ui.pdfWidget;
    return {{QStringLiteral("pageIndex"), view->GetCurrentPage() - 1},
            {QStringLiteral("zoom"), view->GetZoom()},
            {QStringLiteral("displayMode"), view->GetDisplayMode()},
            {QStringLiteral("leftSide"), m_ui.sideLeft->isChecked()},
            {QStringLiteral("leftSideIndex"), m_leftSideIndex},
            {QStringLiteral("rightSide"), m_ui.sideRight->isChecked()},
            {QStringLiteral("rightSideIndex"), m_rightSideIndex}};
}

QVariantMap MainBox::GetCommentOption() const
{
    QVariantMap options = m_colorPanel ? m_colorPanel->GetConfig() : ColorPropertyPanel::GetDefaultConfig();
    options.insert(QStringLiteral("PencilAnnotConfig"),
                   m_pencilPanel ? m_pencilPanel->GetConfig() : PencilPropertyPanel::GetDefaultConfig());
    options.insert(QStringLiteral("ShapeAnnotConfig"),
                   m_shapePanel ? m_shapePanel->GetConfig() : ShapePropertyPanel::GetDefaultConfig());
    options.insert(QStringLiteral("StampAnnotConfig"),
                   m_stampPanel ? m_stampPanel->GetConfig() : StampPanel::GetDefaultConfig());
    return options;
}
