// Opening and creating documents in a main window.
#include "cmainviewmanager.h"
#include "ctabbar.h"
#include "mainview.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeData>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>
#include <QWindow>

#include <cfilechooser.h>
#include <cfileutils.h>
#include <cgareportmanager.h>
#include <crecentmanager.h>
#include <csettingmanager.h>
#include <homepage.h>
#include <loggerobject.h>
#include <mainbox.h>
#include <oxmessagebox.h>

namespace {

MainView::FileChooser g_fileChooser;

// The suffixes the program opens, compared without case.
bool IsSupportedFile(const QString& path)
{
    return QFileInfo(path).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0;
}

// What went wrong with the file at path, named: where it is not plain from what the user just did.
QString NamedFailure(const QString& path, const QString& failure)
{
    return QStringLiteral("%1: %2").arg(QFileInfo(path).fileName(), failure);
}

} // namespace

void MainView::SetFileChooser(FileChooser chooser)
{
    g_fileChooser = std::move(chooser);
}

void MainView::ShowOpenFailure(const QString& tip)
{
    // A start-up document that did not open leaves the window on its start page: it shows behind
    // the message.
    HoldStartPage(false);
    // Whatever is asked to open meanwhile waits: its questions and messages come after this one.
    const MainBox::QueueHold hold;
    OxMessageBox::information(true, this, this, QString(), tr("Failed to Open"), tip, QMessageBox::Ok, 332);
}

void MainView::FillDisplayDefaults(QVariantMap& options) const
{
    const QVariantMap display = CSettingManager::getInstance()->GetDisplayOption();
    if (options.value(QStringLiteral("pageIndex")).isNull())
        options.insert(QStringLiteral("pageIndex"), 0);
    if (options.value(QStringLiteral("zoom")).isNull())
        options.insert(QStringLiteral("zoom"), display.value(QStringLiteral("Page_View")));
    if (options.value(QStringLiteral("displayMode")).isNull())
        options.insert(QStringLiteral("displayMode"), display.value(QStringLiteral("Page_Layout")));
    if (options.value(QStringLiteral("cursor")).isNull())
        options.insert(QStringLiteral("cursor"), display.value(QStringLiteral("Page_Cursor")));
    options.insert(QStringLiteral("comment"), CSettingManager::getInstance()->GetCommentOption());
}

void MainView::SlotOpenFile(int& error, const QVariantMap& options, bool tips)
{
    if (MainBox::ReadsGoOn()) {
        // Opened once the files being read are, in turn; nothing to tell yet. A file being read
        // already is not read twice: its own open tells how it went.
        error = 100;
        const QString path = options.value(QStringLiteral("path")).toString();
        if (MainBox::IsBeingOpened(path))
            return;
        MainBox::AfterReads(this, [this, options, path] {
            int later = -1;
            const QString failure = OpenDocument(later, options);
            // Told after what was asked for before it: the message names the file.
            if (!failure.isEmpty())
                ShowOpenFailure(NamedFailure(path, failure));
            if (later != 0 && later != 100)
                RemoveRecentFile(path);
        });
        return;
    }
    const QString failure = OpenDocument(error, options);
    if (!failure.isEmpty())
        ShowOpenFailure(failure);
}

QString MainView::OpenDocument(int& error, const QVariantMap& options,
                               const std::function<void()>& beforeAsking)
{
    error = -1;
    const QString path = options.value(QStringLiteral("path")).toString();
    if (path.isEmpty())
        return QString();
    if (!QFileInfo::exists(path)) {
        // An address such as https://... given on the command line is no file here; only files on
        // this machine open, so say that rather than call it missing.
        static const QRegularExpression kScheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:"));
        if (kScheme.match(path).hasMatch())
            return tr("\"%1\" is not a file on this computer. Only local files can be opened.").arg(path);
        return tr("The file \"%1\" does not exist. It might have been moved or deleted.")
            .arg(QDir::toNativeSeparators(path));
    }
    if (!IsSupportedFile(path))
        return tr("Unsupported file format.");
    if (CMainViewManager::getInstance()->IsFileOpened(path, options)) {
        error = 0;
        return QString();
    }
    QVariantMap documentOptions = options;
    FillDisplayDefaults(documentOptions);
    const QString password = documentOptions.take(QStringLiteral("password")).toString();
    const bool incognito = CSettingManager::getInstance()->IsPrivateEnable();
    QVariantMap openOptions = documentOptions;
    if (!password.isEmpty())
        openOptions.insert(QStringLiteral("password"), password);
    QWidget* box = ReadDocument(
        [&](int& code) { return MainBox::CreatePdfBox(PageHost(), path, openOptions, code, beforeAsking); },
        error);
    if (!box)
        return error != 100 ? MainBox::OpenFailureText(error) : QString();
    error = 0;
    // The window told its state before it was tied to this tab.
    const auto* pdfBox = qobject_cast<MainBox*>(box);
    AddTab(QFileInfo(path).completeBaseName(), pdfBox && pdfBox->IsDocumentDirty(), box);
    // Where a restored document came from is no view setting to remember.
    documentOptions.remove(QStringLiteral("recoveryCopy"));
    documentOptions.remove(QStringLiteral("recoveryId"));
    documentOptions.remove(QStringLiteral("recoveryOrigin"));
    if (!incognito)
        CRecentManager::getInstance()->AddRecentFile(path, documentOptions);
    QTimer::singleShot(1000, this, &MainView::SlotCheckDefaultLauncher);
    return QString();
}

QWidget* MainView::ReadDocument(const std::function<QWidget*(int&)>& read, int& error)
{
    // The file is read while the window goes on handling events (see CreatePdfBox): a close asked
    // for meanwhile waits, so that this window outlives the read.
    ++m_loadsRunning;
    QWidget* box = read(error);
    --m_loadsRunning;
    if (m_closeAfterLoad && m_loadsRunning == 0) {
        // The window was closed while the file was read: the document is not shown and the close
        // goes on.
        m_closeAfterLoad = false;
        delete box;
        error = 100;
        QTimer::singleShot(0, this, &QWidget::close);
        return nullptr;
    }
    return box;
}

void MainView::OpenFiles(const QStringList& paths, const QVariantMap& extra, bool named)
{
    if (MainBox::ReadsGoOn()) {
        // Opened once the files being read are, in turn (see MainBox::ReadsGoOn); a file being
        // read already is not read twice. What is told then comes after what was asked for before:
        // it names the files.
        QStringList waiting;
        for (const QString& path : paths) {
            if (!MainBox::IsBeingOpened(path))
                waiting << path;
        }
        if (!waiting.isEmpty())
            MainBox::AfterReads(this, [this, waiting, extra] { OpenFiles(waiting, extra, true); });
        return;
    }
    QStringList failures;
    QString reason;
    // One file tells only what went wrong, as every other open does; several name the files. Told
    // at the end, or before a later file's password question, so that it comes first.
    const auto tell = [&] {
        if (failures.isEmpty())
            return;
        if (paths.size() == 1)
            ShowOpenFailure(named ? failures.first() : reason);
        else
            ShowOpenFailure(tr("These files could not be opened:") + QLatin1Char('\n') +
                            failures.join(QLatin1Char('\n')));
        failures.clear();
    };
    QString first;
    for (const QString& path : paths) {
        QVariantMap options = CRecentManager::getInstance()->GetOpenOptions(path);
        for (auto it = extra.cbegin(); it != extra.cend(); ++it)
            options.insert(it.key(), it.value());
        options.insert(QStringLiteral("path"), path);
        int error = -1;
        const QString failure = OpenDocument(error, options, tell);
        if (error == 0 && first.isEmpty())
            first = path;
        if (!failure.isEmpty()) {
            reason = failure;
            failures << NamedFailure(path, failure);
        }
        if (error != 0 && error != 100)
            RemoveRecentFile(path);
    }
    // Each file opened into a tab of its own, the last one selected: the first one named is shown.
    if (paths.size() > 1 && !first.isEmpty())
        CMainViewManager::getInstance()->IsFileOpened(first, {});
    tell();
}

void MainView::OpenFromList(const QString& path, bool tips)
{
    QVariantMap map = CRecentManager::getInstance()->GetOpenOptions(path);
    map.insert(QStringLiteral("path"), path);
    int error = -1;
    SlotOpenFile(error, map, tips);
    if (error != 0 && error != 100)
        RemoveRecentFile(path);
}

void MainView::OpenFileByTool(int toolId)
{
    QString folder = CSettingManager::GetRecordValue(QStringLiteral("last_folder")).toString();
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    // A folder that is gone (or a desktop folder never made) would show up as the file name.
    folder = CFileChooser::ExistingFolder(folder);
    // Only the names are translated: the patterns are what the dialog filters by.
    const QString filter =
        QStringLiteral("%1 (%2);;%3 (*.*)").arg(tr("PDF Files"), QStringLiteral("*.pdf"), tr("All Files"));
    const QStringList files = g_fileChooser ? g_fileChooser(this, tr("Open"), folder, filter)
                                            : QFileDialog::getOpenFileNames(this, tr("Open"), folder, filter);
    if (!files.isEmpty()) {
        CSettingManager::SetRecordValue(QStringLiteral("last_folder"),
                                        QFileInfo(files.first()).absolutePath());
        OpenFiles(files, {{QStringLiteral("toolID"), toolId}});
    }
    OX_LOG_INFO(QStringLiteral("Open File By ID:%1").arg(toolId));
}

void MainView::SlotTabClickedAdd()
{
    OpenFileByTool(-1);
}

void MainView::SlotCreateBlankPDF()
{
    // Its tab comes after those of the files being read.
    if (MainBox::ReadsGoOn()) {
        MainBox::AfterReads(this, [this] { SlotCreateBlankPDF(); });
        return;
    }
    CSettingManager* settings = CSettingManager::getInstance();
    const QString path = settings->GetBlankFilePath();
    QVariantMap map;
    map.insert(QStringLiteral("pageSize"), settings->GetBlankPageSize());
    map.insert(QStringLiteral("pageCount"), settings->GetBlankPageCount());
    map.insert(QStringLiteral("tempPath"), path);
    FillDisplayDefaults(map);
    int error = -1;
    if (QWidget* box = MainBox::CreatePdfBox(PageHost(), map, error)) {
        AddTab(QFileInfo(path).completeBaseName(), true, box);
        OxBase::CGaReportManager::getInstance(nullptr)->SendGaReport(QStringLiteral("Creat_Blank_PDF"),
                                                                     QString(), false);
    }
    OX_LOG_INFO(QStringLiteral("Create Blank PDF"));
}

int MainView::RestoreBlankPDF(const QVariantMap& recovery)
{
    const QString path = CSettingManager::getInstance()->GetBlankFilePath();
    QVariantMap map = recovery;
    map.insert(QStringLiteral("tempPath"), path);
    FillDisplayDefaults(map);
    int error = -1;
    QWidget* box =
        ReadDocument([&](int& code) { return MainBox::CreatePdfBox(PageHost(), map, code); }, error);
    if (!box)
        return error != 0 ? error : -1;
    AddTab(QFileInfo(path).completeBaseName(), true, box);
    OX_LOG_INFO(QStringLiteral("Restore Blank PDF"));
    return 0;
}

void MainView::SlotClickedTool(int id)
{
    switch (id) {
    case 0:
        OpenFileByTool(0);
        break;
    case 1:
        SlotClickedToolButton(QString(), QString(), QStringLiteral("batch"));
        break;
    case 2:
        SlotClickedToolButton(QString(), QString(), QStringLiteral("compress"));
        break;
    case 3:
        SlotCreateBlankPDF();
        break;
    case 4:
        OpenFileByTool(2);
        break;
    case 5:
        OpenFileByTool(3);
        break;
    case 6:
        OpenFileByTool(4);
        break;
    default:
        break;
    }
}

void MainView::SlotClickedToolButton(const QString& path, const QString& password, const QVariant& tool)
{
    OX_LOG_INFO(QStringLiteral("Clicked Tool Button:%1").arg(tool.toString()));
    CMainViewManager::getInstance()->OpenToolBox(path, password, tool);
}

void MainView::SlotClickedFileButton(const QPoint& pos)
{
    m_menus.ExecFileMenu(this, pos);
}

void MainView::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
    OxMainWindow::dragEnterEvent(event);
}

void MainView::dropEvent(QDropEvent* event)
{
    if (event->mimeData()->hasUrls()) {
        event->acceptProposedAction();
        QStringList paths;
        for (const QUrl& url : event->mimeData()->urls()) {
            const QString path = url.toLocalFile();
            // A web link has no local file: nothing to open.
            if (!path.isEmpty())
                paths << path;
        }
        if (!paths.isEmpty())
            QTimer::singleShot(100, this, [this, paths] { OpenFiles(paths); });
    }
    OxMainWindow::dropEvent(event);
}

bool MainView::ShowOpenedFile(const QString& path, const QVariantMap& options)
{
    for (int i = 0; i < m_tabBar->GetCount(); ++i) {
        auto* box = qobject_cast<MainBox*>(m_tabBar->GetTabItem(i).widget);
        if (!box || !OxBase::CFileUtils::IsTheSameFile(box->GetDocumentFilePath(), path))
            continue;
        m_tabBar->SetCurrentIndex(i);
        BringToFront();
        if (options.contains(QStringLiteral("toolID")))
            box->HandleToolID(options.value(QStringLiteral("toolID")).toInt());
        return true;
    }
    return false;
}

void MainView::BringToFront()
{
    if (isMinimized())
        setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    else
        setWindowState(windowState() | Qt::WindowActive);
    raise();
    activateWindow();
    // The window manager may refuse the focus; asking is all a program can do.
    if (QWindow* handle = windowHandle())
        handle->requestActivate();
}

void MainView::RemoveRecentFile(const QString& path)
{
    if (auto* home = qobject_cast<HomePage*>(HomePageWidget()))
        home->RemoveRecentFile(path);
}
