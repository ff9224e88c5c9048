#pragma once
// The converter window. The converter plug-in and its tool pages are not part of this version:
// the window says so plainly and takes no file, so no tool ever pretends to run.

#include "kvtools_global.h"

#include <QVariant>

#include <qwkmainwindow.h>

class QLabel;

class KVTOOLS_EXPORT ToolBox : public QWKMainWindow
{
    Q_OBJECT
public:
    // A new converter window that deletes itself when closed; not shown yet.
    static ToolBox* CreateToolBox(QWidget* parent);
    ~ToolBox() override;

    // Selects the tool named by the key and adds the file to it; here it tells the user that
    // the converter tools are not available and logs the request.
    void AddOperateFile(const QString& path, const QString& password, const QVariant& tool);
    void BringToFront();

    QString CurrentTool() const { return m_tool; }

signals:
    void SignalToolBoxOpenPDF(QString path, QString password);

protected:
    void changeEvent(QEvent* event) override;

private:
    explicit ToolBox(QWidget* parent);
    void UpdateText();

    QLabel* m_notice = nullptr;
    QString m_tool;
};
