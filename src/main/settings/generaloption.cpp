/*
 * Builds the page's widgets and moves values between them and the caller. The three check boxes go
 * in and out as one settings map, while language and appearance each have a setter and getter of
 * their own. The widgets themselves hold the state, so a getter reports what is selected at that
 * moment, and nothing is written to a store here.
 */
#include "generaloption.h"

#include "preferencesparts.h"

#include <oxapplication.h>

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString kDefaultViewer = QStringLiteral("Default_Viewer");
const QString kQuitClose = QStringLiteral("Quit_Close");
const QString kRestoreView = QStringLiteral("Restore_View");
} // namespace

const QStringList& GeneralOption::SkinValues()
{
    // The order is tied to the button ids 0 to 2 set in the constructor: "Auto" must stay first
    // because button 0 reads "Follow System". Unlike the button texts, these words are not
    // translated.
    static const QStringList values{QStringLiteral("Auto"), QStringLiteral("Light"), QStringLiteral("Dark")};
    return values;
}

bool GeneralOption::ToBool(const QVariant& value)
{
    // A key missing from the map arrives as an invalid value, which toBool() turns into false. For
    // texts, "False" gives false, while "no" gives true.
    if (value.userType() != QMetaType::QString)
        return value.toBool();
    const QString text = value.toString();
    return !(text.isEmpty() || text == QLatin1String("0") ||
             text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0);
}

GeneralOption::GeneralOption(QWidget* parent) : QWidget(parent)
{
    QVBoxLayout* layout = PreferencesParts::PageLayout(this, 16);
    layout->addWidget(PreferencesParts::Heading(tr("General"), this));

    QWidget* panel = PreferencesParts::Panel(this);
    auto* checks = new QVBoxLayout(panel);
    checks->setSpacing(12);
    checks->setContentsMargins(12, 12, 12, 12);
    const QString title = OxApplication::getInstance()
                              ? OxApplication::getInstance()->GetAppValue(QStringLiteral("Title"))
                              : QString();
    m_defaultViewer = new QCheckBox(tr("Set %1 as default PDF reader").arg(title), panel);
    m_quitClose = new QCheckBox(tr("Quit program when all windows are closed"), panel);
    m_restoreView = new QCheckBox(tr("Restore last view settings when reopening documents"), panel);
    for (QCheckBox* check : {m_defaultViewer, m_quitClose, m_restoreView}) {
        check->setObjectName(QStringLiteral("chk_box"));
        checks->addWidget(check);
    }
    layout->addWidget(panel);
    layout->addSpacing(4);

    QLabel* languageHeading = PreferencesParts::Heading(tr("Language"), this);
    layout->addWidget(languageHeading);
    QWidget* languagePanel = PreferencesParts::Panel(this);
    auto* languageRow = PreferencesParts::PanelRow(languagePanel);
    languageRow->addWidget(PreferencesParts::NormalLabel(tr("Display Language"), languagePanel));
    m_language = PreferencesParts::ComboBox(languagePanel, QSize(204, 28));
    languageRow->addWidget(m_language);
    layout->addWidget(languagePanel);

    layout->addWidget(PreferencesParts::Heading(tr("Appearance"), this));
    auto* skinRow = new QHBoxLayout;
    skinRow->setContentsMargins(0, 0, 0, 0);
    skinRow->setAlignment(Qt::AlignLeft);
    const QString texts[] = {tr("Follow System"), tr("Light"), tr("Dark")};
    const char* previews[] = {"label_auto", "label_light", "label_dark"};
    m_skinGroup.setExclusive(true);
    for (int id = 0; id < 3; ++id) {
        auto* button = new QPushButton(texts[id], this);
        button->setObjectName(QStringLiteral("button_option"));
        button->setFixedSize(130, 126);
        button->setCheckable(true);
        auto* preview = new QLabel(button);
        preview->setObjectName(QLatin1String(previews[id]));
        preview->setFixedSize(130, 126);
        // The preview covers the whole button, so it has to let the mouse through for the button
        // to get the clicks.
        preview->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_skinGroup.addButton(button, id);
        m_skinButtons[id] = button;
        skinRow->addWidget(button);
    }
    layout->addLayout(skinRow);

    // Hidden widgets still take and return their values, so SetOption, GetOption and GetLanguage
    // need no special case and an Apply keeps what was loaded.
    if (OxApplication::getInstance() && OxApplication::getInstance()->IsPellamProduct()) {
        m_defaultViewer->hide();
        languageHeading->hide();
        languagePanel->hide();
    }
    m_language->installEventFilter(this);
}

void GeneralOption::SetOption(const QVariantMap& general)
{
    m_defaultViewer->setChecked(ToBool(general.value(kDefaultViewer)));
    m_quitClose->setChecked(ToBool(general.value(kQuitClose)));
    m_restoreView->setChecked(ToBool(general.value(kRestoreView)));
}

QVariantMap GeneralOption::GetOption() const
{
    return {{kDefaultViewer, m_defaultViewer->isChecked()},
            {kQuitClose, m_quitClose->isChecked()},
            {kRestoreView, m_restoreView->isChecked()}};
}

void GeneralOption::SetLanguage(const QString& current, QVariantMap& languages)
{
    // The map is sorted by key, so the names appear in that order. Qt selects the first row added
    // to an empty box, which therefore stays selected when no value equals current. Rows are
    // appended, so a second call would list the languages twice.
    for (auto it = languages.cbegin(); it != languages.cend(); ++it) {
        m_language->addItem(it.key(), it.value());
        if (it.value().toString() == current)
            m_language->setCurrentIndex(m_language->count() - 1);
    }
}

QString GeneralOption::GetLanguage() const
{
    return m_language->count() > 0 ? m_language->currentData().toString() : QString();
}

void GeneralOption::SetSkin(const QString& skin)
{
    // "Dark" gives 2 and checks the third button. An unknown or empty text gives -1 and leaves the
    // selection as it was.
    const int id = SkinValues().indexOf(skin);
    if (id >= 0 && id < m_skinGroup.buttons().size())
        m_skinGroup.button(id)->setChecked(true);
}

QString GeneralOption::GetSkin() const
{
    // checkedId() is -1 while no button is checked, as on a new page, and the answer is then an
    // empty text.
    const int id = m_skinGroup.checkedId();
    return id >= 0 && id < SkinValues().size() ? SkinValues().at(id) : QString();
}

bool GeneralOption::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_language && PreferencesParts::IsWheel(event))
        return true;
    return QWidget::eventFilter(watched, event);
}
