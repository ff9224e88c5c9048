#pragma once
// The program's one store of user settings: the General, Display and Blank groups of the user's
// setting.ini (first copied from the edition's defaults, missing keys written back), the annotation
// tools' last options (comments.ini), single records (record.ini), and the name and page size of a
// new blank document.

#include <QObject>
#include <QPointer>
#include <QSizeF>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QVector>

class CSettingManager : public QObject
{
    Q_OBJECT
public:
    // The one store, created by the first call with that parent; later calls ignore the argument.
    // Once the store has been destroyed with its parent, the next call builds it anew from the files.
    static CSettingManager* getInstance(QObject* parent = nullptr);

    QVariantMap GetGeneralOption() const { return m_general; }
    QVariantMap GetDisplayOption() const { return m_display; }
    QVariantMap GetBlankOption() const { return m_blank; }
    QVariantMap GetCommentOption() const { return m_comment; }

    // Replace a group in memory only; SaveSetting writes them.
    void SetGeneralOption(const QVariantMap& general) { m_general = general; }
    void SetDisplayOption(const QVariantMap& display) { m_display = display; }
    void SetBlankOption(const QVariantMap& blank) { m_blank = blank; }
    void SaveSetting();

    // Replaces the tool options and writes them at once.
    void SetCommentOption(const QVariantMap& comment);

    bool IsDefaultViewer() const;
    void SetDefaultViewer(bool enable);

    bool IsPrivateEnable() const;
    void SetPrivateEnable(bool enable);

    // One key of record.ini; an invalid value when the key was never written.
    static QVariant GetRecordValue(const QString& key);
    static void SetRecordValue(const QString& key, const QVariant& value);

    // Page size of a new blank document in points, and its page count; stored values outside what the
    // Preferences accept are clamped here, so no blank document has no pages or no area.
    QSizeF GetBlankPageSize() const;
    int GetBlankPageCount() const;
    // A path in the blank-document folder under which no file exists yet.
    QString GetBlankFilePath() const;
    // Removes what earlier runs left in the blank-document folder, unless another program still
    // runs, whose windows may show them. Only the program's start-up calls it, before any window
    // exists: later, the files there are open windows' documents. The first call marks the folder
    // as used by this program for as long as it runs.
    static void CleanBlankFolder();

    // Folders and files the store uses, for the callers that show or test them.
    static QString SettingDirPath();
    static QString UserSettingFilePath();
    static QString DefaultSettingFilePath();
    static QString BlankDirPath();

    // What the Preferences accept for a blank document: pages, and each side of a custom size in mm.
    static constexpr int kMaxBlankPages = 100;
    static constexpr int kMaxBlankSide = 5080;

    // The blank page sizes in millimetres, portrait, in the order of "Page_Fixed_Size".
    struct PageSize
    {
        const char* name;
        int width;
        int height;
    };
    static const QVector<PageSize>& BlankPageSizes();

signals:
    void SignalPrivateChanged();

private:
    explicit CSettingManager(QObject* parent);
    void LoadSetting();
    void LoadComment();
    void RestoreUserFile() const;

    QVariantMap m_general;
    QVariantMap m_display;
    QVariantMap m_blank;
    QVariantMap m_comment;
    QVariantMap m_blankDefaults;

    static QPointer<CSettingManager> s_instance;
};
