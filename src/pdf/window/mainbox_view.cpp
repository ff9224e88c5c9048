// The document window's reading commands: full-screen read mode and showing the document in its
// folder.
#include "mainbox.h"

#include "view/cpdfwidget.h"

#include <cpdfcore.h>

#include <cgareportmanager.h>
#include <cshadowbutton.h>
#include <cshadowwidget.h>
#include <oxmessagebox.h>

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVariant>

namespace {

const char kLastStatus[] = "last_status";

// A side toggle keeps its panel's state in "last_status" while the mode is on: an open panel is
// closed and opened again afterwards, a closed one stays closed.
void StoreOrRestoreToggle(QPushButton* toggle, bool enable, const std::function<void()>& apply)
{
    if (enable) {
        toggle->setProperty(kLastStatus, toggle->isChecked());
        if (toggle->isChecked()) {
            toggle->setChecked(false);
            apply();
        }
    } else if (toggle->property(kLastStatus).toBool()) {
        toggle->setChecked(true);
        apply();
    }
}

void StoreOrRestoreVisible(QWidget* widget, bool enable)
{
    if (enable) {
        widget->setProperty(kLastStatus, widget->isVisible());
        if (widget->isVisible())
            widget->setVisible(false);
    } else if (widget->property(kLastStatus).toBool()) {
        widget->setVisible(true);
    }
}

} // namespace

void MainBox::SlotClickedFullScreen()
{
    OxBase::CGaReportManager::getInstance(nullptr)->SendGaReport(QStringLiteral("Full_Screen_View"),
                                                                 QString(), false);
    EnableFullScreenReadMode(true);
}

void MainBox::EnableFullScreenReadMode(bool enable)
{
    if (enable == m_fullScreenReadMode)
        return;
    SlotClickedEditExit();
    m_fullScreenReadMode = enable;
    m_ui.toolbarTop->setVisible(!enable);
    m_ui.toolStack->setVisible(!enable);
    StoreOrRestoreToggle(m_ui.sideLeft, enable, [this] { SlotClickedSideLeft(); });
    StoreOrRestoreToggle(m_ui.sideRight, enable, [this] { SlotClickedSideRight(); });

    // The floating page toolbar collapses into its index button and expands from it again.
    if (enable) {
        m_ui.bottomBar->setProperty(kLastStatus, m_ui.bottomBar->isVisible());
        if (m_ui.bottomBar->isVisible())
            m_ui.toolClose->animateClick(100);
    } else if (m_ui.bottomBar->property(kLastStatus).toBool()) {
        m_ui.toolIndex->ButtonAnimateClick(100);
    }
#if KORVAN_HAS_BANNER
    StoreOrRestoreVisible(m_ui.normalBanner, enable);
    StoreOrRestoreVisible(m_ui.widgetBanner, enable);
#endif
    StoreOrRestoreVisible(m_ui.formBanner, enable);
    if (!enable)
        return;
    emit SignalSetTitleBarVisible(false);
    m_ui.fullscreenTip->setTextFormat(Qt::RichText);
    m_ui.fullscreenTip->setText(
        QObject::tr("Press %1 to exit Full-screen Read Mode").arg(QStringLiteral("<b>esc</b>")));
    m_ui.fullscreenTip->show();
    m_ui.fullscreenTip->raise();
    QTimer::singleShot(2000, m_ui.fullscreenTip, &QLabel::hide);
    m_wasMaximized = window()->isMaximized();
    window()->showFullScreen();
}

void MainBox::ShowDocInFinder()
{
    if (!Core())
        return;
    OxMessageBox::ShowFileInFolder(this, window(), Core()->GetFilePath(true));
}
