/*
 * Decides the language of the user interface and keeps the matching Qt translators installed. The
 * constructor only reads the list of translation modules; InitLanguage then fills the language
 * table, settles on a choice, writes it to the cache file and loads the translators.
 * SetCurrentLanguage repeats the last two steps for a choice made while the program runs. Both go
 * through LoadTranslators, which takes down the old set before it installs a new one, so
 * translators of two languages are never mixed.
 */
#include "clanguagemgr.h"

#include "oxapplication.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonObject>
#include <QLocale>
#include <QTranslator>

#include <cfileutils.h>
#include <cjsonreader.h>
#include <loggerobject.h>

namespace {

const QString kEnglish = QStringLiteral("English");

QString TranslationDir()
{
    return QStringLiteral(":/res/conf/common") + QStringLiteral("/qm");
}

// Loads file into a new translator and installs it; null when the file does not load.
QTranslator* InstallTranslator(const QString& file)
{
    // The translator gets no parent. The caller owns it and has to keep the pointer, because
    // installing it in the application does not transfer ownership.
    auto* translator = new QTranslator;
    if (!translator->load(file)) {
        OX_LOG_ERROR(QStringLiteral("cannot load translation %1").arg(file));
        delete translator;
        return nullptr;
    }
    QCoreApplication::installTranslator(translator);
    return translator;
}

} // namespace

CLanguageMgr::CLanguageMgr(QObject* parent) : QObject(parent)
{
    LoadModules();
    RemoveTranslators();
}

CLanguageMgr::~CLanguageMgr()
{
    RemoveTranslators();
}

QString CLanguageMgr::LanguageFilePath() const
{
    return OxApplication::getInstance()->AppCacheDirPath() + QStringLiteral("/language");
}

// The Name of an entry is its identity everywhere else: it is the table key, the text stored in
// the cache file and the base name of the .qm files.
QMap<QString, LanguageInfo> CLanguageMgr::ParseLanguageTable(const QJsonArray& entries)
{
    QMap<QString, LanguageInfo> table;
    for (const QJsonValue& entry : entries) {
        const QJsonObject object = entry.toObject();
        LanguageInfo info;
        info.Name = object.value(QStringLiteral("Name")).toString();
        info.ShowName = object.value(QStringLiteral("ShowName")).toString();
        info.LocaleLanguage = object.value(QStringLiteral("LocaleLanguage")).toString();
        info.LocaleName = object.value(QStringLiteral("LocaleName")).toString();
        info.AppleLanguage = object.value(QStringLiteral("AppleLanguage")).toString();
        table.insert(info.Name, info);
    }
    return table;
}

// The test runs in both directions because either side may be the shorter one. The locale "zh_CN"
// contains the code "cn", while a bare locale "de" is itself contained in a code such as "de_DE".
QString CLanguageMgr::DefaultLanguageFor(const QMap<QString, LanguageInfo>& table, const QString& localeName)
{
    for (auto it = table.constBegin(); it != table.constEnd(); ++it) {
        const QString& code = it.value().LocaleName;
        if (localeName.contains(code, Qt::CaseInsensitive) || code.contains(localeName, Qt::CaseInsensitive))
            return it.value().Name;
    }
    return kEnglish;
}

QString CLanguageMgr::LocaleNameOf(const QLocale& locale)
{
    // The POSIX "C" locale (LANG=C, usual on servers and in containers) names no language, and its
    // name "C" would match the code "cn" and start the program in Chinese.
    return locale.language() == QLocale::C ? QStringLiteral("en_US") : locale.name();
}

// The sources are tried in a fixed order: the remembered choice, then the system locale, then the
// product's forced Chinese, which overrides both. Only the outcome is checked against the table.
void CLanguageMgr::InitLanguage()
{
    OxApplication* app = OxApplication::getInstance();
    m_languages.clear();
    QString choice = OxBase::CFileUtils::ReadFileData(LanguageFilePath());
    // The table has to be filled before the default is worked out, since DefaultLanguageFor
    // searches it.
    m_languages = ParseLanguageTable(OxBase::CJsonReader::ParseJsonFileToArray(
        app->ConfProductDirPath() + QStringLiteral("/language.json")));
    if (choice.isEmpty())
        choice = DefaultLanguageFor(m_languages, LocaleNameOf(QLocale::system()));
    if (app->IsPellamProduct())
        choice = QStringLiteral("Chinese");
    // A remembered name can be missing from this edition's list, so it is checked at every start.
    // English itself is not looked up again.
    if (!m_languages.contains(choice)) {
        OX_LOG_INFO(QStringLiteral("language \"%1\" is not offered; using English").arg(choice));
        choice = kEnglish;
    }
    // The outcome is stored even when it was a fallback, so it replaces a remembered name that is
    // not offered and counts as the remembered choice next time.
    OxBase::CFileUtils::StoreFileData(LanguageFilePath(), choice);
    m_currentLanguage = choice;
    LoadTranslators();
}

// Before InitLanguage has run, or when the current name is not in the table, the answer is "en".
QString CLanguageMgr::CurrentAppleLanguage() const
{
    const auto it = m_languages.constFind(m_currentLanguage);
    return it == m_languages.constEnd() ? QStringLiteral("en") : it.value().AppleLanguage;
}

// Expects the Name of a language, not its ShowName. An unknown name changes neither the file nor
// the translators.
void CLanguageMgr::SetCurrentLanguage(const QString& name)
{
    if (!m_languages.contains(name))
        return;
    m_currentLanguage = name;
    OxBase::CFileUtils::StoreFileData(LanguageFilePath(), name);
    LoadTranslators();
}

// The result is keyed by ShowName, so if two languages shared one, the later in Name order would
// remain.
QMap<QString, QVariant> CLanguageMgr::GetLanguageMap() const
{
    QMap<QString, QVariant> map;
    for (const LanguageInfo& info : m_languages)
        map.insert(info.ShowName, info.Name);
    return map;
}

void CLanguageMgr::LoadModules()
{
    m_modules.clear();
    const QJsonObject object = OxBase::CJsonReader::ParseJsonFileToObject(
        QStringLiteral(":/res/conf/common") + QStringLiteral("/qm/qm.json"));
    // The names are not trimmed: a space after a comma would become part of the folder name in
    // LoadTranslators.
    m_modules = object.value(QStringLiteral("qm")).toString().split(QLatin1Char(','));
}

// Each module contributes one file: module "core" with language "English" gives
// ":/res/conf/common/qm/core/English.qm". Qt asks the most recently installed translator first, so
// later modules win over earlier ones.
void CLanguageMgr::LoadTranslators()
{
    RemoveTranslators();
    const QString folder = TranslationDir();
    OxApplication* app = OxApplication::getInstance();
    if (app && app->IsPellamProduct()) {
        // The library's own Chinese texts come first, so the modules' texts win over them.
        if (QTranslator* qt = InstallTranslator(QStringLiteral("%1/qt/qt_zh_CN.qm").arg(folder)))
            m_translators.append(qt);
    }
    for (const QString& module : qAsConst(m_modules)) {
        const QString file = QStringLiteral("%1/%2/%3.qm").arg(folder, module, m_currentLanguage);
        // A module without a file for this language is passed over quietly; its texts then stay as
        // written in the source unless another translator has them.
        if (!QFile::exists(file))
            continue;
        if (QTranslator* translator = InstallTranslator(file))
            m_translators.append(translator);
    }
}

// Safe to repeat: the list is cleared after the deletions, so a second call finds nothing to
// delete twice.
void CLanguageMgr::RemoveTranslators()
{
    for (QTranslator* translator : qAsConst(m_translators)) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    m_translators.clear();
}
