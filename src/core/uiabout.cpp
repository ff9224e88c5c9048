#include "uiabout.h"

#include "oxapplication.h"
#include "oxmessagebox.h"

#include <QDesktopServices>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QUrl>
#include <QUrlQuery>
#include <QVBoxLayout>
#include <QVersionNumber>

#include <cjsonreader.h>
#include <loggerobject.h>
#include <qwkdialogbar.h>

namespace {

QLabel* MakeAboutLabel(const char* name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

} // namespace

UIAbout::UIAbout(QWidget* parent) : QWKDialog(parent)
{
    InitView();
    InitData();
    InitConnect();
}

UIAbout::~UIAbout() = default;

void UIAbout::InitView()
{
    OxApplication* app = OxApplication::getInstance();
    auto* layout = new QVBoxLayout(contentWidget());
    layout->setSpacing(8);
    layout->setContentsMargins(1, 1, 1, 10);
    titleBar()->SetTitle(QObject::tr("About"), false);
    titleBar()->setFixedWidth(560);
    layout->addWidget(titleBar());

    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(20);
    grid->setHorizontalSpacing(16);
    grid->setContentsMargins(40, 8, 40, 36);
    auto* logo = new QLabel(this);
    logo->setFixedSize(40, 40);
    const QString type = app->GetProductType();
    // The product type becomes part of the object name, so a style sheet can address the logo of
    // one product: a type "Pro" would give "label_logo_Pro", an empty type plain "label_logo".
    logo->setObjectName(type.isEmpty() ? QStringLiteral("label_logo") : QStringLiteral("label_logo_") + type);
    grid->addWidget(logo, 0, 0);

    m_name = MakeAboutLabel("label_name", this);
    m_version = MakeAboutLabel("label_version", this);
    auto* nameColumn = new QVBoxLayout;
    nameColumn->addWidget(m_name);
    nameColumn->addWidget(m_version);
    grid->addLayout(nameColumn, 0, 1);

    m_slogan = MakeAboutLabel("label_slogan", this);
    m_slogan->setWordWrap(true);
    m_link = MakeAboutLabel("label_link", this);
    m_copyright = MakeAboutLabel("label_copyright", this);
    grid->addWidget(m_slogan, 1, 0, 1, 2);
    grid->addWidget(m_link, 2, 0, 1, 2);
    grid->addWidget(m_copyright, 3, 0, 1, 2);
    layout->addLayout(grid);

    // The labels are hidden but still created, because InitData sets their texts for every
    // product.
    if (app->IsPellamProduct()) {
        m_link->hide();
        m_copyright->hide();
    }
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// segmentAt gives 0 for a segment that is not there, so short versions and unreadable text still
// yield three numbers.
QString UIAbout::ShortVersion(const QString& appVersion)
{
    const QVersionNumber full = QVersionNumber::fromString(appVersion);
    return QVersionNumber(full.segmentAt(0), full.segmentAt(1), full.segmentAt(2)).toString();
}

// A key missing from the about file gives an empty text, not an error, so an absent file leaves
// the labels without their wording.
void UIAbout::InitData()
{
    OxApplication* app = OxApplication::getInstance();
    m_name->setText(app->GetAppValue(QStringLiteral("Title")));
    m_version->setText(QStringLiteral("%1 %2").arg(
        QObject::tr("Version:"), ShortVersion(app->GetAppValue(QStringLiteral("AppVersion")))));
    m_about.clear();
    m_about = OxBase::CJsonReader::ParseJsonFileToObject(
                  QStringLiteral("%1/about/%2.json").arg(app->ConfProductDirPath(), app->CurrentLanguage()))
                  .toVariantMap();
    m_slogan->setText(m_about.value(QStringLiteral("Introduction")).toString());

    // The second place takes a key of m_about, not an address. Passing all three texts in one arg
    // call fills the places in a single pass, so a "%1" inside a label from the file is not
    // mistaken for a place.
    const QString anchor = QStringLiteral("%1<a style='color: #0A7CFE;' href = %2>%3</a>");
    const QString website =
        anchor.arg(m_about.value(QStringLiteral("WebsiteLabel")).toString(), QStringLiteral("WebsiteUrl"),
                   m_about.value(QStringLiteral("WebsiteShow")).toString());
    const QString support =
        anchor.arg(m_about.value(QStringLiteral("SupportLabel")).toString(), QStringLiteral("SupportUrl"),
                   m_about.value(QStringLiteral("SupportShow")).toString());
    const QString paragraph = QStringLiteral("<p style='line-height:100%;'>%1</p>");
    m_link->setText(paragraph.arg(website) + paragraph.arg(support));
    // The empty anchor puts a tag into the text, which lets a label with automatic text format
    // take it as rich text.
    m_copyright->setText(
        QStringLiteral("%1<a></a>").arg(m_about.value(QStringLiteral("Copyright")).toString()));
}

void UIAbout::InitConnect()
{
    connect(m_link, &QLabel::linkActivated, this, &UIAbout::SlotClickLink);
}

QUrl UIAbout::LinkTarget(const QString& value, const QString& title)
{
    if (!value.contains(QLatin1Char('@')))
        return QUrl(value, QUrl::TolerantMode);
    QUrl mail;
    mail.setScheme(QStringLiteral("mailto"));
    mail.setPath(value);
    const QString subject = QStringLiteral("%1 for Win Feedback").arg(title);
    // The subject is encoded before it joins the query, so an "&" or "#" in the title cannot end
    // it early. The title "Demo App" gives "subject=Demo%20App%20for%20Win%20Feedback", and strict
    // mode takes this already encoded text as it stands.
    mail.setQuery(QStringLiteral("subject=") + QString::fromLatin1(QUrl::toPercentEncoding(subject)),
                  QUrl::StrictMode);
    return mail;
}

// The argument is the key written into the anchor, "WebsiteUrl" or "SupportUrl". If the about file
// has no value for it, the click does nothing.
void UIAbout::SlotClickLink(QString link)
{
    const QString value = m_about.value(link).toString();
    if (value.isEmpty())
        return;
    const QUrl target = LinkTarget(value, OxApplication::getInstance()->GetAppValue(QStringLiteral("Title")));
    if (QDesktopServices::openUrl(target))
        return;
    OX_LOG_ERROR(QStringLiteral("about: the desktop did not open a link"));
    // The address itself, so that the user can reach it another way.
    const QString address =
        target.scheme() == QLatin1String("mailto") ? target.path() : target.toDisplayString();
    OxMessageBox::information(true, this, this, QString(), QObject::tr("The link could not be opened"),
                              address, QMessageBox::Ok, 332);
}
