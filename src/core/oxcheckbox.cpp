/*
 * Builds a modal question from an icon, a text, a check box and two buttons, and keeps yes/no
 * marks in an INI file. The constructor creates the widgets first, then wires and fills them; a
 * click ends exec() with the button's code. The box never stores a mark itself: the caller reads
 * IsChecked() after exec() and passes the outcome to SetMarked().
 */
#include "oxcheckbox.h"

#include "boxparts_p.h"
#include "dialogbutton.h"

#include "oxapplication.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

#include <cfileutils.h>
#include <qwkdialogbar.h>

namespace {

// One function shared by every box in the process; empty until SetPresetAnswer() fills it.
OxCheckBox::PresetAnswer& Preset()
{
    static OxCheckBox::PresetAnswer preset;
    return preset;
}

QString MarkFolder()
{
    return OxApplication::getInstance()->AppCacheDirPath() + QStringLiteral("/setting");
}

} // namespace

OxCheckBox::OxCheckBox(bool, QWidget* parent) : QWKDialog(parent)
{
    // InitView() must run first: the connections and the icon need the widgets it creates.
    InitView();
    InitConnect();
    InitVariable();
    SetIconName(QStringLiteral("warn"));
}

OxCheckBox::OxCheckBox(bool, QWidget* parent, const QString& title, const QString& text,
                       const QString& checkText, const QString& cancelText, const QString& okText)
    : OxCheckBox(true, parent)
{
    titleBar()->SetTitle(title, false);
    m_text->setText(text);
    m_check->setText(checkText);
    m_cancel->setText(cancelText);
    m_ok->setText(okText);
}

OxCheckBox::~OxCheckBox() = default;

void OxCheckBox::InitView()
{
    QVBoxLayout* layout = BeginBoxColumn(this, &m_icon);

    auto* textColumn = new QVBoxLayout;
    textColumn->setSpacing(12);
    textColumn->setContentsMargins(20, 20, 20, 20);
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("label_normal"));
    m_text->setAlignment(Qt::AlignCenter);
    m_text->setWordWrap(true);
    m_check = new QCheckBox(this);
    m_check->setObjectName(QStringLiteral("chk_box"));
    m_check->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    textColumn->addWidget(m_text);
    textColumn->addWidget(m_check, 0, Qt::AlignHCenter);
    layout->addLayout(textColumn);

    auto* buttonColumn = new QVBoxLayout;
    buttonColumn->setSpacing(12);
    buttonColumn->setContentsMargins(20, 0, 20, 20);
    m_ok = MakeDialogButton("button_ok", QObject::tr("OK"), this);
    m_cancel = MakeDialogButton("button_cancel", QObject::tr("Cancel"), this);
    buttonColumn->addWidget(m_ok);
    buttonColumn->addWidget(m_cancel);
    layout->addLayout(buttonColumn);
    // The box follows its layout's size hint, so longer texts set later resize it and the user
    // cannot.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void OxCheckBox::InitConnect()
{
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        m_result = 1;
        // 1 is also QDialog::Accepted, so callers must compare the result with 2 to detect OK.
        done(1);
    });
    connect(m_ok, &QPushButton::clicked, this, [this] {
        m_result = 2;
        done(2);
    });
}

void OxCheckBox::InitVariable()
{
    m_result = 0;
}

bool OxCheckBox::IsChecked()
{
    return m_check->isChecked();
}

void OxCheckBox::SetChecked(bool checked)
{
    m_check->setChecked(checked);
}

QString OxCheckBox::Text() const
{
    return m_text->text();
}

int OxCheckBox::exec()
{
    if (Preset())
        return Preset()(this);
    return QWKDialog::exec();
}

void OxCheckBox::SetPresetAnswer(PresetAnswer answer)
{
    Preset() = std::move(answer);
}

void OxCheckBox::SetIconName(const QString& name)
{
    ApplyBoxIconName(m_icon, name);
}

bool OxCheckBox::IsMarked(const QString& key)
{
    const QString folder = MarkFolder();
    OxBase::CFileUtils::MakeDirPath(folder);
    QSettings marks(folder + QStringLiteral("/check.ini"), QSettings::IniFormat);
    // An INI file gives the mark back as text; toBool() turns "false" into false, and a missing
    // key takes the default.
    return marks.value(key, false).toBool();
}

void OxCheckBox::SetMarked(const QString& key, bool marked)
{
    const QString folder = MarkFolder();
    OxBase::CFileUtils::MakeDirPath(folder);
    QSettings marks(folder + QStringLiteral("/check.ini"), QSettings::IniFormat);
    marks.setValue(key, marked);
    marks.sync();
}
