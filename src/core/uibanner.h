#pragma once
// The popup banner: a message's picture in a dialog of its own over the main window; a press on
// the picture opens the message's link.

#include "oxcore_global.h"

#include <qwkdialog.h>

class CNetworkImage;

class OXCORE_EXPORT UIBanner : public QWKDialog
{
    Q_OBJECT
public:
    explicit UIBanner(QWidget* parent);

    void SetImage(const QString& strImageUrl, const QString& strLinkUrl);
    CNetworkImage* ImageWidget() const { return m_image; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    CNetworkImage* m_image = nullptr;
};
