#pragma once
// The recent-file list view: rows or cards painted by CFileListDelegate, a context menu, and the
// user's commands on a row (open, pin, rename, show in folder, remove from the list).

#include <QColor>
#include <QListView>
#include <QVariantMap>

class CFileListDelegate;
class CFileListModel;
class QAction;
class QMenu;

class CFileListView : public QListView
{
    Q_OBJECT
    Q_PROPERTY(QColor backColor READ backColor WRITE setBackColor)
    Q_PROPERTY(QColor borderColor READ borderColor WRITE setBorderColor)
    Q_PROPERTY(QColor deepColor READ deepColor WRITE setDeepColor)
    Q_PROPERTY(QColor lightColor READ lightColor WRITE setLightColor)
    Q_PROPERTY(QColor hoverColor READ hoverColor WRITE setHoverColor)
    Q_PROPERTY(QColor pressedColor READ pressedColor WRITE setPressedColor)
    Q_PROPERTY(QString iconPath READ iconPath WRITE setIconPath)

public:
    explicit CFileListView(QWidget* parent = nullptr);

    QColor backColor() const;
    QColor borderColor() const;
    QColor deepColor() const;
    QColor lightColor() const;
    QColor hoverColor() const;
    QColor pressedColor() const;
    QString iconPath() const;
    void setBackColor(const QColor& color);
    void setBorderColor(const QColor& color);
    void setDeepColor(const QColor& color);
    void setLightColor(const QColor& color);
    void setHoverColor(const QColor& color);
    void setPressedColor(const QColor& color);
    void setIconPath(const QString& path);

    // Empties the whole list (after the user confirmed).
    void ClearAll();
    // Forgets a file that failed to open from elsewhere.
    void RemoveFile(const QString& path);
    void ShowContextMenu(const QPoint& globalPos, const QModelIndex& index);

    CFileListDelegate* Delegate() const { return m_delegate; }

signals:
    // Asks the main window to open the row's file; the receiver (connected directly) sets nRet:
    // 0 shown, 100 password prompt cancelled, anything else failed.
    void SignalOpenFile(int& nRet, const QVariantMap& map, bool bTips);
    // Asks whether a document window shows the file (connected directly); a file that is open
    // cannot be renamed under it.
    void SignalQueryFileOpen(const QString& path, bool& isOpen);

public slots:
    void SlotClickedMore(const QModelIndex& index);
    void SlotClickedPin(const QModelIndex& index);
    void SlotItemDoubleClicked(const QModelIndex& index);
    void SlotClickedRename(const QModelIndex& index);
    void SlotClickedFinder(const QModelIndex& index);
    void SlotClickedRemove(const QModelIndex& index);
    void SlotContextMenuTriggered(QAction* action);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    CFileListModel* SourceModel() const;
    QModelIndex ToSource(const QModelIndex& index) const;
    QString PathOf(const QModelIndex& source) const;
    // False (after telling the user and forgetting the row) when the row's file is gone.
    bool CheckFileExists(const QModelIndex& source);
    // Whether a tab holds the file; if so the user is told and nothing may rename it.
    bool RefuseOpenFile(const QString& path);
    void UpdateText();
    void UpdateIcons();

    CFileListDelegate* m_delegate = nullptr;
    QMenu* m_menu = nullptr;
    QAction* m_open = nullptr;
    QAction* m_pin = nullptr;
    QAction* m_unpin = nullptr;
    QAction* m_rename = nullptr;
    QAction* m_finder = nullptr;
    QAction* m_remove = nullptr;
};
