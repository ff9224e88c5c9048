/*
 * Shows the stamps as checkable buttons and hands the picture path of the chosen one to the stamp
 * tool. A stamp number is the thread through the code: it is the button's group id, part of its
 * object name and part of its picture's file name. A click leads through ApplyCurrentStamp and
 * GetCurrentStamp to ResolveStamp, which turns the number into path and size, and then to
 * SignalStampClicked. The stored number only decides which button a new panel starts with, or
 * which stamp GetDefaultStamp returns without a panel.
 */
#include "stamppanel.h"

#include "toolconfig.h"

#include <oxapplication.h>

#include <cfileutils.h>

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// One map for the process, empty until GetDefaultConfig or SetDefaultConfig writes to it.
QVariantMap& Stored()
{
    static QVariantMap config;
    return config;
}

const QString kPictureFolder = QStringLiteral("img_stamp");

// Falls back to "English" when there is no application object or it reports no language, so the
// result can always serve as a folder name.
QString CurrentLanguage()
{
    OxApplication* app = OxApplication::getInstance();
    const QString language = app ? app->CurrentLanguage() : QString();
    return language.isEmpty() ? QStringLiteral("English") : language;
}

QString FileName(int number)
{
    return QStringLiteral("stamp_%1@200.png").arg(number);
}

// These ranges must match the loops in UpdateLanguageStamps, or a button would show a picture from
// one folder and report a path in another.
bool IsLanguageStamp(int number)
{
    return (number >= 1 && number <= 23) || (number >= 100 && number <= 107);
}

bool IsPictureStamp(int number)
{
    return number >= 108 && number <= 115;
}

} // namespace

StampPanel::StampPanel(QWidget* parent) : CPopupWidget(parent)
{
    // The skin styles the buttons of every tool panel alike.
    setProperty("toolPanel", true);
    auto* layout = new QVBoxLayout(contentWidget());
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFixedHeight(540);
    scroll->setWidgetResizable(true);
    auto* content = new QWidget(scroll);
    content->setObjectName(QStringLiteral("scroll_content"));
    scroll->setWidget(content);
    layout->addWidget(scroll);

    // The buttons and captions must exist first: UpdateText and InitPictureStamps look buttons up
    // by name and write to the captions.
    InitView(content);
    UpdateText();
    InitPictureStamps();

    const int number = GetDefaultConfig().value(QStringLiteral("StampIndex")).toInt();
    // A stored number without a button, such as 50, leaves stamp 1 checked from InitView.
    if (QAbstractButton* button = m_group.button(number)) {
        const QSignalBlocker blocker(&m_group);
        button->setChecked(true);
    }
}

StampPanel::~StampPanel() = default;

// The group id and the object name carry the same number. The group uses the id to find the
// checked stamp, and SetStampImage uses the name to find the button.
QPushButton* StampPanel::AddStamp(QWidget* parent, int number, int width, int height)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QStringLiteral("stamp_%1").arg(number));
    button->setCheckable(true);
    button->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    button->setFixedSize(width, height);
    button->setFocusPolicy(Qt::NoFocus);
    m_group.addButton(button, number);
    return button;
}

// The grid is installed on the scroll content, so parentWidget() makes that widget the owner of
// the label. The caption spans all four columns.
QLabel* StampPanel::AddCaption(QGridLayout* grid, int row, const QString& text)
{
    auto* caption = new QLabel(text, grid->parentWidget());
    grid->addWidget(caption, row, 0, 1, 4);
    return caption;
}

void StampPanel::AddSeparator(QGridLayout* grid, int row)
{
    auto* line = new QLabel(grid->parentWidget());
    line->setObjectName(QStringLiteral("label_line"));
    line->setFixedHeight(1);
    grid->addWidget(line, row, 0, 1, 4);
}

void StampPanel::InitView(QWidget* content)
{
    auto* grid = new QGridLayout(content);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(8);
    grid->setContentsMargins(20, 20, 20, 20);
    m_group.setExclusive(true);

    // Rows of standard stamps: each entry is (row, first number, count).
    const auto addRow = [this, content, grid](int row, int first, int count) {
        for (int i = 0; i < count; ++i)
            grid->addWidget(AddStamp(content, first + i, 120, 40), row, i);
    };
    // For stamps of mixed width, given as (number, width). Their own box keeps the 160 pixel
    // stamps from widening the grid columns, and the stretch at the end holds them to the left.
    const auto addBox = [this, content, grid](int row, int spacing, std::initializer_list<QPair<int, int>> stamps) {
        auto* box = new QHBoxLayout;
        box->setSpacing(spacing);
        box->setContentsMargins(0, 0, 0, 0);
        for (const auto& stamp : stamps)
            box->addWidget(AddStamp(content, stamp.first, stamp.second, 40));
        box->addStretch();
        grid->addLayout(box, row, 0, 1, 4);
    };

    m_captionBusiness = AddCaption(grid, 0, QStringLiteral("Standard Business"));
    addRow(1, 1, 3);
    addRow(2, 4, 4);
    addRow(3, 23, 1);
    addBox(4, 8, {{8, 120}, {9, 120}, {10, 160}});
    addBox(5, 14, {{11, 160}, {12, 160}});
    AddSeparator(grid, 6);
    m_captionSign = AddCaption(grid, 7, QStringLiteral("Sign Here"));
    addRow(8, 13, 4);
    addRow(9, 17, 1);
    AddSeparator(grid, 10);
    m_captionDynamic = AddCaption(grid, 11, QStringLiteral("Dynamic"));
    addRow(12, 18, 4);
    addRow(13, 22, 1);
    AddSeparator(grid, 14);
    m_captionOthers = AddCaption(grid, 15, QStringLiteral("Others"));
    // Four stamps to a row from row 16 on: 108 lands in row 16 + 8 / 4 = 18, column 0, and 115 in
    // row 19, column 3.
    for (int number = 100; number <= 115; ++number)
        grid->addWidget(AddStamp(content, number, 88, 88), 16 + (number - 100) / 4, (number - 100) % 4);

    grid->setSizeConstraint(QLayout::SetFixedSize);
    m_group.button(1)->setChecked(true);
    // buttonClicked answers to user clicks and not to setChecked, and it also comes when the
    // checked stamp is clicked again, so the same stamp can be chosen twice in a row.
    connect(&m_group, SIGNAL(buttonClicked(QAbstractButton*)), this, SLOT(SlotStampClicked(QAbstractButton*)));
}

void StampPanel::SetStampImage(int number, const QString& folder)
{
    auto* button = findChild<QPushButton*>(QStringLiteral("stamp_%1").arg(number));
    if (!button)
        return;
    const QString path = StampDirPath(folder) + QStringLiteral("stamp_%1").arg(number);
    // The path is quoted in the style sheet so that spaces in the folder name do not break the
    // url.
    button->setStyleSheet(QStringLiteral("QPushButton{image: url(\"%1@200.png\");}").arg(path));
}

void StampPanel::UpdateLanguageStamps()
{
    const QString language = CurrentLanguage();
    for (int number = 1; number <= 23; ++number)
        SetStampImage(number, language);
    for (int number = 100; number <= 107; ++number)
        SetStampImage(number, language);
}

// Runs once from the constructor, since these pictures do not depend on the language.
void StampPanel::InitPictureStamps()
{
    for (int number = 108; number <= 115; ++number)
        SetStampImage(number, kPictureFolder);
}

// Refreshes the pictures along with the captions, because stamps 1 to 23 and 100 to 107 have one
// picture per language.
void StampPanel::UpdateText()
{
    UpdateLanguageStamps();
    m_captionBusiness->setText(QObject::tr("Standard Business"));
    m_captionSign->setText(QObject::tr("Sign Here"));
    m_captionDynamic->setText(QObject::tr("Dynamic"));
    m_captionOthers->setText(QObject::tr("Others"));
}

void StampPanel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        UpdateText();
    CPopupWidget::changeEvent(event);
}

QString StampPanel::StampDirPath(const QString& folder)
{
    OxApplication* app = OxApplication::getInstance();
    const QString res = app ? app->AppResDirPath() : OxBase::CFileUtils::GetResDirPath();
    // Both values go in with one arg() call, so a percent sign in the resource path is not taken
    // for a place marker.
    return QStringLiteral("%1/stamp/%2/").arg(res, folder);
}

// On entry index is the stamp number; for 100 and above it leaves as -1. A number outside both
// ranges, including -1 for no checked button, changes nothing, so callers clear image first and
// take an empty path as "no stamp".
void StampPanel::ResolveStamp(int& index, QString& image, QSize& size)
{
    const int number = index;
    if (IsLanguageStamp(number))
        image = StampDirPath(CurrentLanguage()) + FileName(number);
    else if (IsPictureStamp(number))
        image = StampDirPath(kPictureFolder) + FileName(number);
    else
        return;
    if (number >= 100)
        index = -1;
    // Asks the reader for the size without loading the picture itself here. A 241 x 81 picture
    // gives 121 x 41 after halving and rounding; an unreadable one gives 0 x 0 while the path
    // stays set.
    QImageReader reader(image);
    const QSize picture = reader.size();
    size = picture.isValid() ? QSize(qRound(picture.width() / 2.0), qRound(picture.height() / 2.0)) : QSize(0, 0);
}

void StampPanel::GetCurrentStamp(int& index, QString& image, QString& language, QSize& size) const
{
    index = m_group.checkedId();
    image.clear();
    language = CurrentLanguage();
    ResolveStamp(index, image, size);
}

void StampPanel::GetDefaultStamp(int& index, QString& image, QString& language, QSize& size)
{
    index = GetDefaultConfig().value(QStringLiteral("StampIndex")).toInt();
    image.clear();
    language = CurrentLanguage();
    ResolveStamp(index, image, size);
}

void StampPanel::SlotStampClicked(QAbstractButton* button)
{
    if (!button)
        return;
    ApplyCurrentStamp();
}

// Emits nothing when no stamp is checked or its number has no picture path.
void StampPanel::ApplyCurrentStamp()
{
    if (!m_group.checkedButton())
        return;
    int index = 0;
    QString image;
    QString language;
    QSize size;
    GetCurrentStamp(index, image, language, size);
    if (!image.isEmpty())
        emit SignalStampClicked(image);
}

// Stores the real number, for example 108, and not the -1 that GetCurrentStamp returns for such a
// stamp.
QVariantMap StampPanel::GetConfig() const
{
    return {{QStringLiteral("StampIndex"), m_group.checkedId()}};
}

QVariantMap StampPanel::GetDefaultConfig()
{
    QVariantMap& config = Stored();
    if (config.isEmpty())
        config.insert(QStringLiteral("StampIndex"), 1);
    return config;
}

// The range up to 1000 is wider than the set of stamps, so a stored number may have no button; the
// constructor and ResolveStamp both cope with that.
void StampPanel::SetDefaultConfig(const QVariantMap& config)
{
    Stored() = CheckToolConfig(config, {{"StampIndex", ToolConfigKey::kInt, 1, 0, 1000}});
}
