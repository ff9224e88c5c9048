#pragma once
// The user-interface language: the edition's language list, the remembered choice (the file
// "language" in the cache folder) and the Qt translators of every translation module.

#include "oxcore_global.h"

#include <QJsonArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

class QLocale;
class QTranslator;

struct OXCORE_EXPORT LanguageInfo
{
    QString Name;
    QString ShowName;
    QString LocaleLanguage;
    QString LocaleName;
    QString AppleLanguage;
};

class OXCORE_EXPORT CLanguageMgr : public QObject
{
    Q_OBJECT
public:
    explicit CLanguageMgr(QObject* parent = nullptr);
    ~CLanguageMgr() override;

    void InitLanguage();
    QString CurrentLanguage() const { return m_currentLanguage; }
    QString CurrentAppleLanguage() const;
    void SetCurrentLanguage(const QString& name);
    // ShowName to Name of every language of the edition.
    QMap<QString, QVariant> GetLanguageMap() const;

    void LoadModules();
    void LoadTranslators();
    void RemoveTranslators();

    QStringList Modules() const { return m_modules; }
    int TranslatorCount() const { return m_translators.size(); }

    // The language table of a language.json array, keyed by Name; a later entry with the same
    // Name replaces an earlier one.
    static QMap<QString, LanguageInfo> ParseLanguageTable(const QJsonArray& entries);
    // The language chosen for a first start: the first entry in Name order whose LocaleName and
    // the system locale name contain one another (ignoring case), else "English".
    static QString DefaultLanguageFor(const QMap<QString, LanguageInfo>& table, const QString& localeName);

    // The locale name the default choice is matched against.
    static QString LocaleNameOf(const QLocale& locale);

private:
    QString LanguageFilePath() const;

    QString m_currentLanguage;
    QMap<QString, LanguageInfo> m_languages;
    QList<QTranslator*> m_translators;
    QStringList m_modules;
};
