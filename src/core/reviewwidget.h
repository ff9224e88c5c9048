#pragma once
// The rate-the-app prompt, run modally by its caller. The online services give it its form and
// submitter; the once-per-version rule lives here already.

#include "oxcore_global.h"

#include <qwkdialog.h>

class OXCORE_EXPORT ReviewWidget : public QWKDialog
{
    Q_OBJECT
public:
    explicit ReviewWidget(QWidget* parent = nullptr);

    // True once per program version ("AppVersion"), the very first run included; the version is
    // recorded in "version.data" under "/review/" in the cache folder.
    static bool CheckShowReview();
    void SetDevice(const QString& device) { m_device = device; }
    QString Device() const { return m_device; }

private:
    QString m_device;
};
