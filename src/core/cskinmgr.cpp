#include "cskinmgr.h"

#include "oxapplication.h"

#include <QApplication>
#include <QFile>
#include <QJsonObject>
#include <QPointer>
#include <QTimer>

#include <cfileutils.h>
#include <cjsonreader.h>
#include <csystemutils.h>
#include <loggerobject.h>

namespace {

// The desktop is asked for its style this long after the start: its answer matters only when the
// desktop changed its style since the last start, and asked at once, the session bus (a module to
// load, a connection and its thread) would compete with the first page.
constexpr int kDesktopAskDelayMs = 1000;

// The character classes of the variable definitions, in the C locale whatever the program's is.
bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsWordChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

int SkipSpaces(const QByteArray& text, int i)
{
    while (i < text.size() && IsSpace(text.at(i)))
        ++i;
    return i;
}

// One definition "@define <name> <value> ;" whose keyword starts at start; the position after its
// semicolon, or -1 when the text there is no whole definition. The value is the longest run of
// non-space characters that a semicolon still follows, so "a;;" gives "a;".
int ParseDefinition(const QByteArray& text, int start, QString* name, QString* value)
{
    int i = start + int(qstrlen("@define"));
    const int nameStart = SkipSpaces(text, i);
    if (nameStart == i)
        return -1;
    i = nameStart;
    while (i < text.size() && IsWordChar(text.at(i)))
        ++i;
    if (i == nameStart)
        return -1;
    const int nameEnd = i;
    const int valueStart = SkipSpaces(text, i);
    if (valueStart == i)
        return -1;
    i = valueStart;
    while (i < text.size() && !IsSpace(text.at(i)))
        ++i;
    if (i == valueStart)
        return -1;
    int valueEnd = i;
    int end = SkipSpaces(text, i);
    if (end < text.size() && text.at(end) == ';') {
        ++end;
    } else {
        // No semicolon after the run: the value ends before the run's last semicolon, if any.
        valueEnd = text.lastIndexOf(';', i - 1);
        if (valueEnd <= valueStart)
            return -1;
        end = valueEnd + 1;
    }
    *name = QString::fromUtf8(text.constData() + nameStart, nameEnd - nameStart);
    *value = QString::fromUtf8(text.constData() + valueStart, valueEnd - valueStart);
    return end;
}

bool FollowsDesktop(const QString& choice)
{
    return choice != QLatin1String("Dark") && choice != QLatin1String("Light");
}

// A choice that follows the desktop without being "Auto" (a newer version's skin, a damaged file).
void NoteUnknownChoice(const QString& choice)
{
    if (choice != QLatin1String("Auto"))
        OX_LOG_INFO(QStringLiteral("skin \"%1\" is unknown; following the desktop").arg(choice.left(40)));
}

QString SkinDir(const QString& lowerStyle)
{
    return QStringLiteral(":/res/skin/%1").arg(lowerStyle);
}

// Whole text of a resource or file; a null string when it cannot be opened.
QString ReadText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    return QString::fromUtf8(file.readAll());
}

QString VariablesFile(const QString& lowerStyle, const QString& productType)
{
    if (!productType.isEmpty()) {
        const QString typed = QStringLiteral("%1/qss/style_%2.qss").arg(SkinDir(lowerStyle), productType);
        if (QFile::exists(typed))
            return typed;
    }
    return SkinDir(lowerStyle) + QStringLiteral("/qss/style.qss");
}

} // namespace

CSkinMgr::CSkinMgr(QObject* parent) : QObject(parent) {}

CSkinMgr::~CSkinMgr() = default;

QString CSkinMgr::SkinFilePath() const
{
    return OxApplication::getInstance()->AppCacheDirPath() + QStringLiteral("/skin");
}

QString CSkinMgr::DesktopStyleFilePath() const
{
    return OxApplication::getInstance()->AppCacheDirPath() + QStringLiteral("/desktop-style");
}

void CSkinMgr::InitSkin()
{
    QString choice = OxBase::CFileUtils::ReadFileData(SkinFilePath());
    if (choice.isEmpty())
        choice = QStringLiteral("Auto");
    const QString known = OxBase::CFileUtils::ReadFileData(DesktopStyleFilePath());
    if (!FollowsDesktop(choice) || FollowsDesktop(known)) {
        SetCurrentSkin(choice);
        return;
    }
    // The desktop's settings service may have to start before it answers, and the first window
    // should not wait for it: the window takes the style the desktop asked for last time, and
    // the one it asks for now if that differs, once the answer comes.
    m_skin = choice;
    OxBase::CFileUtils::StoreFileData(SkinFilePath(), m_skin);
    NoteUnknownChoice(choice);
    ApplyStyle(known);
    QTimer::singleShot(kDesktopAskDelayMs, this, [this] {
        if (!FollowsDesktop(m_skin))
            return;
        QPointer<CSkinMgr> self(this);
        OxBase::CSystemUtils::AskDarkTheme([self](bool dark) {
            if (!self || !FollowsDesktop(self->m_skin))
                return;
            const QString style = dark ? QStringLiteral("Dark") : QStringLiteral("Light");
            if (style != self->m_style)
                self->ApplyStyle(style);
            OxBase::CFileUtils::StoreFileData(self->DesktopStyleFilePath(), style);
        });
    });
}

void CSkinMgr::SetCurrentSkin(const QString& choice)
{
    m_skin = choice;
    OxBase::CFileUtils::StoreFileData(SkinFilePath(), m_skin);
    ApplyStyleSheet(m_skin);
}

void CSkinMgr::SlotThemeChanged()
{
    if (FollowsDesktop(m_skin))
        ApplyStyleSheet(m_skin);
}

QString CSkinMgr::ResolveStyle(const QString& choice)
{
    if (!FollowsDesktop(choice))
        return choice;
    NoteUnknownChoice(choice);
    return OxBase::CSystemUtils::IsDarkTheme() ? QStringLiteral("Dark") : QStringLiteral("Light");
}

void CSkinMgr::ApplyStyleSheet(const QString& choice)
{
    ApplyStyle(ResolveStyle(choice));
    if (FollowsDesktop(choice))
        OxBase::CFileUtils::StoreFileData(DesktopStyleFilePath(), m_style);
}

void CSkinMgr::ApplyStyle(const QString& style)
{
    m_style = style;
    OxApplication* app = OxApplication::getInstance();
    const QString sheet = BuildStyleSheet(m_style, app ? app->GetProductType() : QString());
    if (auto* widgets = qobject_cast<QApplication*>(QCoreApplication::instance()))
        widgets->setStyleSheet(sheet);
}

QStringList CSkinMgr::StyleModules(const QString& style)
{
    QStringList modules{QStringLiteral("win")};
    const QJsonObject list =
        OxBase::CJsonReader::ParseJsonFileToObject(SkinDir(style.toLower()) + QStringLiteral("/qss.json"));
    if (list.contains(QStringLiteral("qss")))
        modules << list.value(QStringLiteral("qss")).toString().split(QLatin1Char(','));
    return modules;
}

QString CSkinMgr::BuildStyleSheet(const QString& style, const QString& productType)
{
    const QString lower = style.toLower();
    const QString variablesText = ReadText(VariablesFile(lower, productType));
    if (variablesText.isNull())
        OX_LOG_ERROR(QStringLiteral("no style variables for %1").arg(lower));
    const QMap<QString, QString> variables = ParseStyleVariables(variablesText.toUtf8());
    const QString imagePrefix = QStringLiteral("url(:/res/skin/%1/resoures/").arg(lower);

    QString sheet;
    for (const QString& module : StyleModules(style)) {
        QString text = ReadText(QStringLiteral("%1/qss/%2.qss").arg(SkinDir(lower), module));
        if (text.isNull())
            continue;
        text.replace(QStringLiteral("url(:/"), imagePrefix);
        ReplaceStyleVariables(text, variables);
        sheet += text;
    }
    return sheet + PlatformStyleSheet();
}

QMap<QString, QString> CSkinMgr::ParseStyleVariables(const QByteArray& text)
{
    QMap<QString, QString> variables;
    QString name;
    QString value;
    for (int at = text.indexOf("@define"); at >= 0;) {
        const int end = ParseDefinition(text, at, &name, &value);
        if (end >= 0)
            variables.insert(name, value);
        at = text.indexOf("@define", end >= 0 ? end : at + 1);
    }
    return variables;
}

void CSkinMgr::ReplaceStyleVariables(QString& text, const QMap<QString, QString>& variables)
{
    // One pass over the text (a search of the whole sheet per variable was some 2 % of the GUI
    // thread's work before the first page): at each '@', the first name in the map's order that
    // follows it is replaced, as replacing the names one after the other does. A value holding a
    // '@' could name another variable, which those replacements put in turn: then they are made.
    for (const QString& value : variables) {
        if (value.contains(QLatin1Char('@'))) {
            for (auto it = variables.constBegin(); it != variables.constEnd(); ++it)
                text.replace(QLatin1Char('@') + it.key(), it.value(), Qt::CaseSensitive);
            return;
        }
    }
    QString replaced;
    replaced.reserve(text.size());
    int from = 0;
    for (int at = text.indexOf(QLatin1Char('@')); at >= 0; at = text.indexOf(QLatin1Char('@'), from)) {
        replaced += text.midRef(from, at - from);
        from = at + 1;
        const QStringRef rest = text.midRef(from);
        auto it = variables.constBegin();
        while (it != variables.constEnd() && !rest.startsWith(it.key()))
            ++it;
        if (it == variables.constEnd()) {
            replaced += QLatin1Char('@');
        } else {
            replaced += it.value();
            from += it.key().size();
        }
    }
    replaced += text.midRef(from);
    text = replaced;
}
