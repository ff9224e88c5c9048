#pragma once
// The look of the application: the skin choice ("Auto", "Light" or "Dark", remembered in the file
// "skin" of the cache folder), the style it resolves to, and the one style sheet assembled from
// the style's modules and variables.

#include "oxcore_global.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

class OXCORE_EXPORT CSkinMgr : public QObject
{
    Q_OBJECT
public:
    explicit CSkinMgr(QObject* parent = nullptr);
    ~CSkinMgr() override;

    void InitSkin();
    void SetCurrentSkin(const QString& choice);
    QString CurrentSkin() const { return m_skin; }
    QString CurrentStyle() const { return m_style; }

    void ApplyStyleSheet(const QString& choice);

    // "Light" or "Dark" for a choice; anything but those two follows the desktop.
    static QString ResolveStyle(const QString& choice);
    // The whole sheet of a style ("Light" or "Dark") for a product type (may be empty).
    static QString BuildStyleSheet(const QString& style, const QString& productType);
    // The modules of a style in the order they are joined.
    static QStringList StyleModules(const QString& style);
    static QMap<QString, QString> ParseStyleVariables(const QByteArray& text);
    static void ReplaceStyleVariables(QString& text, const QMap<QString, QString>& variables);
    static QString PlatformStyleSheet() { return QString(); }

public slots:
    void SlotThemeChanged();

private:
    QString SkinFilePath() const;
    // The style the desktop asked for when it was last asked (file "desktop-style" of the cache folder).
    QString DesktopStyleFilePath() const;
    void ApplyStyle(const QString& style);

    QString m_skin;
    QString m_style;
};
