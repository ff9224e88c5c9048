/*
 * Shows one picture under a title bar of the same width and hands the picture and link addresses
 * to the image widget, which does the loading.
 */
#include "uibanner.h"

#include "cnetworkimage.h"

#include <QVBoxLayout>

#include <qwkdialogbar.h>

UIBanner::UIBanner(QWidget* parent) : QWKDialog(parent)
{
    auto* layout = new QVBoxLayout(contentWidget());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    titleBar()->setFixedWidth(708);
    layout->addWidget(titleBar());
    m_image = new CNetworkImage(this);
    m_image->setFixedSize(708, CNetworkImage::kImageHeight);
    layout->addWidget(m_image);
}

void UIBanner::SetImage(const QString& strImageUrl, const QString& strLinkUrl)
{
    m_image->LoadImage(strImageUrl, strLinkUrl);
}

void UIBanner::closeEvent(QCloseEvent* event)
{
    // Ends the loading first, so it does not go on behind a closed banner.
    m_image->StopLoad();
    QWKDialog::closeEvent(event);
}
