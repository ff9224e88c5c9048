#pragma once
// The About dialog: product name, version, slogan, website and support links, copyright; the
// texts come from the application values and the edition's about file of the current language.

#include <QVariantMap>

#include <qwkdialog.h>

class QLabel;

class UIAbout : public QWKDialog
{
    Q_OBJECT
public:
    explicit UIAbout(QWidget* parent = nullptr);
    ~UIAbout() override;

    // "1.2.3.45" gives "1.2.3", "2.1" gives "2.1.0", text that is no version gives "0.0.0".
    static QString ShortVersion(const QString& appVersion);
    // The address opened for an about value: a mail address (holding "@") becomes a mailto
    // address with the feedback subject, anything else is taken as a web address.
    static QUrl LinkTarget(const QString& value, const QString& title);

public slots:
    void SlotClickLink(QString link);

private:
    void InitView();
    void InitData();
    void InitConnect();

    QLabel* m_name = nullptr;
    QLabel* m_slogan = nullptr;
    QLabel* m_version = nullptr;
    QLabel* m_link = nullptr;
    QLabel* m_copyright = nullptr;
    QVariantMap m_about;
};
