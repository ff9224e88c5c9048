/*
 * Shows a two-step guide to becoming the default PDF viewer and starts the registration from its
 * button. The constructor builds the view and then connects the button; a click passes the stored
 * path to OpenFileProperties, which checks the file and sends the request. The answer arrives
 * later in a callback, and a refusal leads to TellNotRegistered if the window still exists. Both
 * of these are static and take the window as an argument, so they can also be used without a
 * guide.
 */
#include "assocguidbox.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <cassocutils.h>
#include <loggerobject.h>
#include <oxapplication.h>
#include <oxmessagebox.h>
#include <qwkdialogbar.h>

namespace {

QString Bold(const QString& text)
{
    // The labels show rich text, so the text is escaped before the tags are added: "A & B" becomes
    // "<b>A &amp; B</b>".
    return QStringLiteral("<b>%1</b>").arg(text.toHtmlEscaped());
}

QLabel* MakeLabel(const char* name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

} // namespace

AssocGuidBox::AssocGuidBox(QWidget* parent) : QWKDialog(parent)
{
    // The order matters: InitView creates the button that InitConnect connects and that takes the
    // focus afterwards.
    InitView(contentWidget());
    InitConnect();
    m_ok->setFocus();
}

AssocGuidBox::~AssocGuidBox() = default;

void AssocGuidBox::InitView(QWidget* content)
{
    const QString title = OxApplication::getInstance()->GetAppValue(QStringLiteral("Title"));
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    titleBar()->setFixedWidth(600);
    layout->addWidget(titleBar());

    m_title = MakeLabel("label_title", content);
    m_title->setText(QObject::tr("Two Steps to Set %1 as the Default PDF Viewer").arg(title));
    layout->addWidget(m_title, 0, Qt::AlignHCenter);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(4);
    grid->setContentsMargins(32, 16, 32, 16);
    // The macro only marks the texts for the translation tools; the lookup happens in the loop.
    // Its context "QObject" must match the class whose tr() is called there, or the translation is
    // not found.
    const char* captions[] = {QT_TRANSLATE_NOOP("QObject", "Step 1"), QT_TRANSLATE_NOOP("QObject", "Step 2")};
    for (int step = 0; step < 2; ++step) {
        QLabel* caption = MakeLabel("label_normal", content);
        caption->setText(QObject::tr(captions[step]));
        caption->setFixedSize(240, 24);
        caption->setAlignment(Qt::AlignCenter);
        // Step 1 goes to column 0 and step 2 to column 2, which leaves column 1 for the arrow
        // between the pictures.
        grid->addWidget(caption, 0, step * 2, Qt::AlignHCenter);
    }
    QLabel* first = MakeLabel("img_step1", content);
    first->setFixedSize(204, 257);
    grid->addWidget(first, 1, 0, Qt::AlignHCenter);
    QLabel* arrow = MakeLabel("img_to", content);
    arrow->setFixedSize(40, 32);
    grid->addWidget(arrow, 1, 1, Qt::AlignCenter);
    QLabel* second = MakeLabel("img_step2", content);
    second->setFixedSize(204, 257);
    grid->addWidget(second, 1, 2, Qt::AlignHCenter);

    // The desktop has no file-properties dialog to send the user to: the first step makes the
    // program the handler through the MIME associations, the second is the file manager's own
    // "Open With" choice for a desktop that keeps an older preference.
    const QString setAsDefault = QObject::tr("Set as Default");
    QLabel* firstText = MakeLabel("label_normal", content);
    // Passing both texts in one arg() call fills the places in a single pass, so a "%2" inside a
    // replaced text would stay as it is.
    firstText->setText(QObject::tr("Click %1 below, and %2 becomes the program that opens PDF files.")
                           .arg(Bold(setAsDefault), Bold(title)));
    QLabel* secondText = MakeLabel("label_normal", content);
    secondText->setText(
        QObject::tr("If PDF files still open elsewhere, right-click one in your file manager, choose "
                    "%1, select %2 and click %3.")
            .arg(Bold(QObject::tr("Open With")), Bold(title), Bold(setAsDefault)));
    for (QLabel* text : {firstText, secondText}) {
        text->setFixedWidth(240);
        text->setWordWrap(true);
        text->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        text->setTextFormat(Qt::RichText);
    }
    grid->addWidget(firstText, 2, 0, Qt::AlignHCenter);
    grid->addWidget(secondText, 2, 2, Qt::AlignHCenter);
    layout->addLayout(grid);
    layout->setAlignment(grid, Qt::AlignHCenter);

    auto* strip = new QWidget(content);
    strip->setObjectName(QStringLiteral("widget_button"));
    auto* buttons = new QHBoxLayout(strip);
    buttons->setContentsMargins(16, 16, 16, 16);
    buttons->setSpacing(8);
    buttons->setAlignment(Qt::AlignHCenter);
    // Shares its text with the steps above, so the name they quote is the one on the button in
    // each language.
    m_ok = new QPushButton(setAsDefault, strip);
    m_ok->setObjectName(QStringLiteral("button_ok"));
    m_ok->setMinimumWidth(160);
    m_ok->setFixedHeight(32);
    m_ok->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    buttons->addWidget(m_ok);
    layout->addWidget(strip);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void AssocGuidBox::InitConnect()
{
    connect(m_ok, &QPushButton::clicked, this, &AssocGuidBox::SlotClickedOK);
}

// To be called before the button is clicked: an empty path names no file, and the click then
// starts no request.
void AssocGuidBox::SetFilePath(const QString& path)
{
    m_filePath = path;
}

void AssocGuidBox::SlotClickedOK()
{
    OpenFileProperties(this, m_filePath);
}

bool AssocGuidBox::OpenFileProperties(QWidget* window, const QString& path)
{
    // False for a folder as well as for a missing file. The path serves only as this check; the
    // request itself carries the program's id and title.
    if (!QFileInfo(path).isFile())
        return false;
    OxApplication* app = OxApplication::getInstance();
    const QString bundleId = app->GetAppValue(QStringLiteral("BundleId"));
    const QString title = app->GetAppValue(QStringLiteral("Title"));
    // Tied to no window: the guide may close before the desktop answers.
    const QPointer<QWidget> guide(window);
    // The true returned below means that the request was started, not that it succeeded. The
    // guarded pointer turns null when the window is destroyed, so a late refusal is then logged
    // without a message.
    OxBase::CAssocUtils::SetPdfLauncherAsync(bundleId, title, true, nullptr, [guide](bool done) {
        if (done)
            return;
        OX_LOG_ERROR(QStringLiteral("the desktop did not take the PDF association"));
        if (guide)
            TellNotRegistered(guide);
    });
    return true;
}

void AssocGuidBox::TellNotRegistered(QWidget* window)
{
    // The message quotes the same translation of "Open With" as the guide's second step, so both
    // name the menu entry alike.
    const QString title = OxApplication::getInstance()->GetAppValue(QStringLiteral("Title"));
    OxMessageBox::information(
        true, window, window, title, QObject::tr("%1 could not be set as the default PDF viewer").arg(title),
        QObject::tr("The desktop did not accept the change. In your file manager, right-click a PDF file, "
                    "choose %1 and select %2.")
            .arg(QObject::tr("Open With"), title),
        QMessageBox::Ok, 332);
}
