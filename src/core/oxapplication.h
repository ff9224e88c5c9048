#pragma once
// The application object of every program of the system: the edition's product values, the
// application value store (dynamic properties), the folder rules, and the language and skin.

#include "clanguagemgr.h"
#include "cskinmgr.h"
#include "oxcore_global.h"

#include <QApplication>
#include <QMap>
#include <QString>
#include <QUrl>
#include <QVariant>

class OXCORE_EXPORT OxApplication : public QApplication
{
    Q_OBJECT
public:
    OxApplication(int& argc, char** argv);
    ~OxApplication() override;

    static OxApplication* getInstance();

    // Loads the edition (type, domain): product values, test values, language, skin, in this order.
    void InitProduct(const QString& type, const QString& domain);
    QString GetProductType() const { return m_productType; }
    QString GetProductDomain() const { return m_productDomain; }
    QString GetProductFlag() const;
    QString GetProductID() const;
    bool IsPellamProduct() const;
    QString GetInstallUrl() const;
    bool HasDevData();
    // The online services' address for a request path: "TestServer" when the development marker
    // exists, else "FormalServer", followed by the path. Empty when the edition names no usable
    // http(s) server, and then the services send nothing.
    QUrl ServiceUrl(const QString& path);

    QString GetAppValue(const QString& key) const;
    void SetAppValue(const QString& key, const QVariant& value);

    QString AppFilePath();
    QString AppDirPath();
    QString AppResDirPath();
    // Created (with its parents) on every call.
    QString AppCacheDirPath() const;
    QString ConfProductDirPath() const;
    QString ConfCommonDirPath() const;
    QString SkinResouresPath() const;

    QString CurrentLanguage() const;
    QString CurrentAppleLanguage() const;
    QMap<QString, QVariant> GetLanguageMap() const;
    void SetCurrentLanguage(const QString& language);

    QString CurrentSkin() const;
    QString CurrentStyle() const;
    void SetCurrentSkin(const QString& skin);
    void OnThemeChanged();

    void setExitEnable(bool enable) { m_exitEnable = enable; }
    bool IsExitEnable() const { return m_exitEnable; }

signals:
    void SignalOpenFileEvent(const QString& strFile);
    void SignalAppActivateEvent();
    void SignalAppQuitEvent();

protected:
    bool event(QEvent* e) override;

private:
    void InitProductInfo();
    void InitTestInfo();
    void InitLanguage();
    void InitSkin();
    void UpdateRootInfo(const QString& language);
    void SetAppValues(const QJsonObject& values);

    bool m_exitEnable = true;
    QString m_productType;
    QString m_productDomain;
    CLanguageMgr m_languageMgr;
    CSkinMgr m_skinMgr;
    QString m_appDirPath;
    QString m_appFilePath;
    QString m_appResDirPath;

    static OxApplication* s_instance;
};
