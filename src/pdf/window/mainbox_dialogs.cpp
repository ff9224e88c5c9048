// The document dialogs the window opens: go to a page, the document properties, the link properties
// the content editor asks for, and the image file it asks for.

#include "mainbox.h"

#include "cfilechooser.h"
#include "cpdfcore.h"
#include "cpdfwidget.h"
#include "dialog/docproperty.h"
#include "dialog/gotobox.h"
#include "dialog/linkbox.h"

#include <QStringList>

void MainBox::ConnectDialogs(CPdfWidget* view)
{
    // The link and image questions are answered before the emit returns: the content editor reads
    // the answer right after it.
    connect(view, &CPdfWidget::SignalDocProperty, this, &MainBox::SlotPdfWidgetDocProperty,
            Qt::DirectConnection);
    connect(view, &CPdfWidget::SignalGetLinkProperty, this, &MainBox::SlotPdfWidgetGetLinkProperty,
            Qt::DirectConnection);
    connect(view, &CPdfWidget::SignalGetImagePath, this, &MainBox::SlotPdfWidgetGetImagePath,
            Qt::DirectConnection);
}

void MainBox::SlotClickedGoTo()
{
    CPdfWidget* view = m_ui.pdfWidget;
    if (!view || !view->GetPdfCore())
        return;
    GotoBox box(this);
    box.SetPageInfo(view->GetCurrentPage(), view->GetPageCount());
    box.ShowMask(window(), false);
    if (box.exec() == QDialog::Accepted) {
        // The editor clamps only when editing finished; a number Go took while still typed is
        // brought into the document here.
        view->GotoPage(qBound(1, box.GetPageNumber(), qMax(1, view->GetPageCount())));
    }
}

void MainBox::SlotPdfWidgetDocProperty(const QVariantMap& mapProperty)
{
    DocProperty box(window(), mapProperty);
    box.ShowMask(window(), false);
    box.exec();
}

void MainBox::SlotPdfWidgetGetLinkProperty(const QVariantMap& oldInfo, QVariantMap& newInfo)
{
    CPdfWidget* view = m_ui.pdfWidget;
    if (!view)
        return;
    LinkBox box(this);
    box.SetDocument(view->GetPdfCore(), view->GetCurrentPage(), view->GetPageCount());
    box.SetLinkProperty(oldInfo);
    if (box.exec() == QDialog::Accepted)
        newInfo = box.GetLinkProperty();
    unsetCursor();
    window()->unsetCursor();
}

void MainBox::SlotPdfWidgetGetImagePath(QString& imagePath)
{
    const QStringList patterns = {QStringLiteral("*.bmp"), QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"),
                                  QStringLiteral("*.png"), QStringLiteral("*.tif"), QStringLiteral("*.tiff")};
    // "*" and not "*.*": on Linux many files have no dot in their names.
    const QString filter = QObject::tr("Image Files (%1)").arg(patterns.join(QLatin1Char(' '))) +
                           QStringLiteral(";;") + QObject::tr("All Files (*)");
    imagePath = CFileChooser::GetOpenFileName(this, QObject::tr("Open"), QString(), filter);
}
