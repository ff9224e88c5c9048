/*
 * Asks for a new base name and turns it into a full path in the old folder with the old suffix.
 * SetNewName must come first, because it stores the path that every later step composes from and
 * compares with. Pressing OK composes the new path, checks it, and then either renames the file or
 * lets a receiver of SignalNewName do so. A refusal or a failure leaves the box open with an error
 * text, and the new path is stored only after success.
 */
#include "crenamebox.h"

#include <cclearedit.h>
#include <cfileutils.h>
#include <dialogbutton.h>

#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <sys/stat.h>

namespace {

// A file name on Linux holds at most this many bytes.
const int kMaxFileNameBytes = 255;

// The single test answer shared by all boxes of the process; an empty function means that exec()
// waits for the user.
CRenameBox::PresetAnswer& Preset()
{
    static CRenameBox::PresetAnswer answer;
    return answer;
}

// Whether the path names something, a dangling symbolic link included (a rename would replace it).
bool PathTaken(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// Whether two paths name the same file: how a name that differs only in letter case shows on a
// file system that ignores case.
bool SameFile(const QString& a, const QString& b)
{
    // lstat looks at a symbolic link itself and not at its target, so a link and the file it
    // points to count as different. If either path cannot be read the answer is no, and an
    // existing new name then counts as taken.
    struct stat left = {};
    struct stat right = {};
    return ::lstat(QFile::encodeName(a).constData(), &left) == 0 &&
           ::lstat(QFile::encodeName(b).constData(), &right) == 0 && left.st_dev == right.st_dev &&
           left.st_ino == right.st_ino;
}

} // namespace

CRenameBox::CRenameBox(QWidget* parent) : QWKDialog(parent)
{
    InitView(contentWidget());
    InitConnect();
    m_useDefault = true;
    m_ok->setFocus();
}

CRenameBox::~CRenameBox() = default;

void CRenameBox::InitView(QWidget* content)
{
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(25, 25, 25, 25);
    layout->setSpacing(0);

    m_title = new QLabel(QObject::tr("Rename File"), content);
    m_title->setObjectName(QStringLiteral("label_normal"));
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setWordWrap(true);
    m_title->setMinimumWidth(284);
    layout->addWidget(m_title);
    layout->addSpacing(20);

    m_edit = new CClearEdit(content);
    m_edit->setObjectName(QStringLiteral("line_edit"));
    // This limit counts characters, not bytes: 200 characters of three UTF-8 bytes each make 600
    // bytes, so CheckNewPath still has to measure the encoded name.
    m_edit->setMaxLength(200);
    m_edit->setFixedHeight(28);
    m_edit->setPlaceholderText(QObject::tr("New name"));
    m_edit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_edit->setAttribute(Qt::WA_MacShowFocusRect, false);
    layout->addWidget(m_edit);

    m_error = new QLabel(content);
    m_error->setObjectName(QStringLiteral("label_err"));
    m_error->setWordWrap(true);
    m_error->setMinimumHeight(20);
    layout->addWidget(m_error);

    m_ok = MakeDialogButton("button_ok", QObject::tr("OK"), content);
    layout->addWidget(m_ok);
    layout->addSpacing(12);
    m_cancel = MakeDialogButton("button_cancel", QObject::tr("Cancel"), content);
    layout->addWidget(m_cancel);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void CRenameBox::InitConnect()
{
    connect(m_cancel, &QPushButton::clicked, this, &CRenameBox::reject);
    connect(m_ok, &QPushButton::clicked, this, &CRenameBox::SlotClickedOK);
}

void CRenameBox::SetNewName(const QString& filePath)
{
    m_currentPath = filePath;
    // Only the last suffix is cut off: for "a.tar.gz" the field shows "a.tar", and ComposeNewPath
    // adds "gz" again.
    m_edit->setText(QFileInfo(filePath).completeBaseName());
    m_edit->setFocus();
    m_edit->selectAll();
}

QString CRenameBox::GetNewName() const
{
    return m_newPath;
}

void CRenameBox::setUseDefault(bool useDefault)
{
    m_useDefault = useDefault;
}

QString CRenameBox::ComposeNewPath(const QString& currentPath, const QString& name)
{
    const QFileInfo info(currentPath);
    const QString suffix = info.suffix();
    QString path = info.absolutePath() + QLatin1Char('/') + name;
    // A file without suffix keeps none; it does not get a trailing dot.
    if (!suffix.isEmpty())
        path += QLatin1Char('.') + suffix;
    // A file in the root folder has the folder path "/", so "/a.pdf" renamed to "b" is first
    // composed as "//b.pdf" and becomes "/b.pdf" here.
    return path.replace(QStringLiteral("//"), QStringLiteral("/"));
}

QString CRenameBox::CheckNewPath(const QString& name, const QString& newPath) const
{
    // Tested on the typed name, because the composed path of an empty name would still hold the
    // suffix.
    if (name.isEmpty())
        return QObject::tr("The file name cannot be empty");
    // Changing "a.pdf" to "A.pdf" where the file system ignores case finds the file itself under
    // the new name; that is no clash.
    if (PathTaken(newPath) && !SameFile(m_currentPath, newPath))
        return QObject::tr("The file name already exists");
    // The whole name with its suffix must fit the file system, not only the part typed.
    if (!OxBase::CFileUtils::CheckFileNameValid(name) ||
        QFileInfo(newPath).fileName().toUtf8().size() > kMaxFileNameBytes)
        return QObject::tr("Invalid file name");
    return QString();
}

void CRenameBox::SlotClickedOK()
{
    m_error->clear();
    QString name = m_edit->text().trimmed();
    name.remove(QLatin1Char('\n'));
    const QString newPath = ComposeNewPath(m_currentPath, name);
    // Linux file names tell letter case apart, so only the very same name changes nothing.
    if (newPath == m_currentPath) {
        // Closes with result 0 and leaves GetNewName() empty. The comparison above is one of text,
        // so the stored path must be absolute and without doubled slashes, as ComposeNewPath
        // builds it.
        reject();
        return;
    }
    const QString refusal = CheckNewPath(name, newPath);
    if (!refusal.isEmpty()) {
        m_error->setText(refusal);
        return;
    }
    // Stays false unless the rename succeeds or a receiver sets it, so a signal without a receiver
    // ends as a failed rename. The receiver must answer before emit returns, which needs a direct
    // connection.
    bool ok = false;
    if (m_useDefault)
        ok = QFile::rename(m_currentPath, newPath);
    else
        emit SignalNewName(ok, newPath);
    if (!ok) {
        m_error->setText(QObject::tr("Rename failed, file may be open, occupied, or damaged"));
        return;
    }
    m_newPath = newPath;
    accept();
}

void CRenameBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return) {
        // The click follows 100 ms later from the event loop, so SlotClickedOK runs after this
        // handler has returned.
        m_ok->animateClick(100);
        return;
    }
    // Skips the dialog's own key handler, in which Escape would reject the box.
    QWidget::keyPressEvent(event);
}

int CRenameBox::exec()
{
    if (Preset())
        return Preset()(this);
    return QWKDialog::exec();
}

void CRenameBox::SetPresetAnswer(PresetAnswer answer)
{
    Preset() = std::move(answer);
}

QString CRenameBox::ConfirmForTest(const QString& name)
{
    // Clears the result of an earlier attempt. The click below runs SlotClickedOK before it
    // returns, so the error text read afterwards belongs to this name.
    setResult(0);
    m_edit->setText(name);
    m_ok->click();
    return m_error->text();
}
