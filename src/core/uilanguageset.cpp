/*
 * Builds a small fixed-size dialog with a language combo box above Cancel and OK, and reports the
 * chosen entry. The caller fills the box with SetLanguageList, runs the dialog, and reads
 * GetLanguage after it was accepted; nothing here applies or stores the choice.
 */
#include "uilanguageset.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

#include <qwkdialogbar.h>

UILanguageSet::UILanguageSet(QWidget* parent) : QWKDialog(parent)
{
    InitView();
    InitConnect();
}

void UILanguageSet::InitView()
{
    auto* layout = new QVBoxLayout(contentWidget());
    layout->setSpacing(0);
    layout->setContentsMargins(1, 1, 1, 1);
    titleBar()->SetTitle(QObject::tr("Language"), false);
    layout->addWidget(titleBar());
    layout->addSpacing(38);

    auto* row = new QHBoxLayout;
    row->setSpacing(10);
    row->setContentsMargins(20, 0, 20, 0);
    auto* label = new QLabel(QObject::tr("Language Options"), this);
    label->setObjectName(QStringLiteral("label_text"));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_languages = new QComboBox(this);
    m_languages->setObjectName(QStringLiteral("cmb_langauge"));
    m_languages->setFixedSize(178, 28);
    // An explicit QListView replaces the combo box's default popup view, so that style sheet rules
    // for list items take effect in the popup.
    m_languages->setView(new QListView(m_languages));
    row->addStretch();
    row->addWidget(label);
    row->addWidget(m_languages);
    row->addStretch();
    layout->addLayout(row);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(20);
    buttons->setContentsMargins(20, 34, 20, 24);
    m_cancel = new QPushButton(QObject::tr("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("button_cancel"));
    m_ok = new QPushButton(QObject::tr("OK"), this);
    m_ok->setObjectName(QStringLiteral("button_ok"));
    for (QPushButton* button : {m_cancel, m_ok}) {
        button->setMinimumSize(96, 32);
        button->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    }
    buttons->addStretch();
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_ok);
    layout->addLayout(buttons);
    layout->addStretch();
    // Keeps the dialog at the layout's size hint, so the user cannot resize it and longer
    // translations widen it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void UILanguageSet::InitConnect()
{
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Appends without clearing, so a second call would add the entries again. The map yields them
// sorted by display name. If no value equals current, the first entry stays selected, because a
// combo box selects the first item it receives.
void UILanguageSet::SetLanguageList(const QString& current, const QMap<QString, QVariant>& languages)
{
    for (auto it = languages.constBegin(); it != languages.constEnd(); ++it) {
        m_languages->addItem(it.key(), it.value());
        if (it.value().toString() == current)
            m_languages->setCurrentText(it.key());
    }
}

QString UILanguageSet::GetLanguage()
{
    return m_languages->currentData(Qt::UserRole).toString();
}
