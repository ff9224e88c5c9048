/*
 * Puts the Preferences dialog together and carries values between its pages and the settings
 * store. The constructor fills the pages from the store, SetOption adds the language and skin that
 * the caller supplies, and Apply writes the three pages back before it accepts. Popup runs this
 * whole sequence, returns the language and skin, and may then start the registration as PDF viewer
 * in the background.
 */
#include "settingoption.h"

#include "blankoption.h"
#include "csettingmanager.h"
#include "cvtabwidget.h"
#include "displayoption.h"
#include "generaloption.h"

#include <cassocutils.h>
#include <oxapplication.h>
#include <qwkdialogbar.h>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

namespace {

// A separator one pixel thick; its length is left to the grid cell or cells it lies in.
QLabel* Rule(QWidget* parent, bool horizontal)
{
    auto* line = new QLabel(parent);
    line->setObjectName(QStringLiteral("label_line"));
    if (horizontal)
        line->setFixedHeight(1);
    else
        line->setFixedWidth(1);
    return line;
}

QPushButton* BoxButton(const QString& text, const char* name, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setMinimumSize(120, 28);
    // Clicking a button leaves the keyboard focus where it was in the page.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

SettingOption::SettingOption(QWidget* parent) : QWKDialog(parent)
{
    QWidget* content = contentWidget();
    auto* grid = new QGridLayout(content);
    grid->setSpacing(0);
    grid->setContentsMargins(1, 1, 1, 1);
    titleBar()->SetTitle(tr("Preferences"), false);
    titleBar()->setMinimumWidth(700);
    grid->addWidget(titleBar(), 0, 0, 1, 3);
    grid->addWidget(Rule(content, true), 1, 0, 1, 3);

    m_tabs = new CVTabWidget(content);
    m_tabs->setFixedSize(188, 416);
    m_stack = new QStackedWidget(content);
    grid->addWidget(m_tabs, 2, 0);
    grid->addWidget(Rule(content, false), 2, 1);
    grid->addWidget(m_stack, 2, 2);
    grid->addWidget(Rule(content, true), 3, 0, 1, 3);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(16);
    buttons->setContentsMargins(16, 16, 16, 16);
    buttons->addStretch();
    m_cancel = BoxButton(tr("Cancel"), "button_cancel", content);
    m_apply = BoxButton(tr("Apply"), "button_ok", content);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_apply);
    grid->addLayout(buttons, 4, 0, 1, 3);
    // Holds the dialog at the size its contents ask for, so the user cannot resize it.
    grid->setSizeConstraint(QLayout::SetFixedSize);

    // SlotTabSelectChanged uses the tab's index unchanged as the stack's index. The tabs and the
    // pages must therefore be added in the same order, or a tab would show another tab's page.
    m_tabs->AddTab(tr("General"));
    m_tabs->AddTab(tr("Display"));
    m_tabs->AddTab(tr("Blank PDF"));
    m_general = new GeneralOption(this);
    m_display = new DisplayOption(this);
    m_blank = new BlankOption(this);
    m_stack->addWidget(m_general);
    m_stack->addWidget(m_display);
    m_stack->addWidget(m_blank);

    // The pages are filled before Apply is connected, so Apply writes back the stored values for
    // whatever the user leaves alone.
    CSettingManager* store = CSettingManager::getInstance();
    m_general->SetOption(store->GetGeneralOption());
    m_display->SetOption(store->GetDisplayOption());
    m_blank->SetOption(store->GetBlankOption());

    connect(m_apply, &QPushButton::clicked, this, &SettingOption::SlotClickedApply);
    connect(m_cancel, &QPushButton::clicked, this, &SettingOption::reject);
    connect(m_tabs, &CVTabWidget::SignalSelectChanged, this, &SettingOption::SlotTabSelectChanged);
}

void SettingOption::SetOption(const QVariantMap& current, QVariantMap& languages, int page)
{
    Q_UNUSED(page)
    m_general->SetLanguage(current.value(QStringLiteral("language")).toString(), languages);
    m_general->SetSkin(current.value(QStringLiteral("skin")).toString());
}

QString SettingOption::GetLanguage() const
{
    return m_general->GetLanguage();
}

QString SettingOption::GetSkin() const
{
    return m_general->GetSkin();
}

void SettingOption::SlotTabSelectChanged(int index)
{
    m_stack->setCurrentIndex(index);
}

void SettingOption::SlotClickedApply()
{
    // The three groups are handed over first and saved with one call. accept() comes last because
    // it ends exec() in Popup, which goes on to read the stored "Default_Viewer" value.
    CSettingManager* store = CSettingManager::getInstance();
    store->SetGeneralOption(m_general->GetOption());
    store->SetDisplayOption(m_display->GetOption());
    store->SetBlankOption(m_blank->GetOption());
    store->SaveSetting();
    accept();
}

QVariantMap SettingOption::Popup(QWidget* window, const QVariantMap& current, QVariantMap& languages,
                                 int page)
{
    SettingOption dialog(window);
    dialog.SetOption(current, languages, page);
    dialog.ShowMask(window, false);
    // Cancel ends here, before any registration is considered. After an Apply the map holds both
    // keys even if a value is empty, so an empty map stands for "not applied" alone.
    if (dialog.exec() != QDialog::Accepted)
        return {};
    const QVariantMap result{{QStringLiteral("language"), dialog.GetLanguage()},
                             {QStringLiteral("skin"), dialog.GetSkin()}};
    // Clearing the box leaves an existing registration alone: another program may rely on it.
    // The desktop answers in the background, tied to no window: the registration is the
    // program's, and goes on when the window closes first.
    if (CSettingManager::getInstance()->IsDefaultViewer()) {
        OxApplication* app = OxApplication::getInstance();
        const QString bundleId = app->GetAppValue(QStringLiteral("BundleId"));
        const QString title = app->GetAppValue(QStringLiteral("Title"));
        // Asks first and registers only when the answer is no. The callbacks hold their own copies
        // of the two texts, since the answer can come after Popup has returned and its local
        // variables are gone.
        OxBase::CAssocUtils::IsPdfLauncherAsync(bundleId, nullptr, [bundleId, title](bool launcher) {
            if (!launcher)
                OxBase::CAssocUtils::SetPdfLauncherAsync(bundleId, title, true, nullptr);
        });
    }
    return result;
}
