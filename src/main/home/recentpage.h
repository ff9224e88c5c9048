#pragma once
// The recent-files panel of the start page: a header with incognito, list, grid and clear buttons,
// and the sorted recent list, or an invitation to open a PDF while the list is empty.

#include <QButtonGroup>
#include <QVariantMap>
#include <QWidget>

class CFileListModel;
class CFileListView;
class QAbstractButton;
class QLabel;
class QPushButton;
class QStackedWidget;

class RecentPage : public QWidget
{
    Q_OBJECT
public:
    explicit RecentPage(QWidget* parent = nullptr);

    // The paths of the first rows as shown, at most ten.
    QStringList GetRecentFileList() const;
    void RemoveRecentFile(const QString& path);

    CFileListView* ListView() const { return m_listView; }

signals:
    void SignalClickedOpen();
    void SignalClickedPrivate();
    void SignalOpenFile(int& nRet, const QVariantMap& map, bool bTips);
    void SignalQueryFileOpen(const QString& path, bool& isOpen);

public slots:
    void SlotModeButtonClicked(QAbstractButton* button);
    void SlotClearClicked();
    void SlotItemCountChanged();

protected:
    void changeEvent(QEvent* event) override;

private:
    void UpdateText();

    QLabel* m_title = nullptr;
    QPushButton* m_privateButton = nullptr;
    QPushButton* m_listButton = nullptr;
    QPushButton* m_gridButton = nullptr;
    QPushButton* m_clearButton = nullptr;
    QStackedWidget* m_stack = nullptr;
    QLabel* m_emptyImage = nullptr;
    QLabel* m_emptyText = nullptr;
    QPushButton* m_openButton = nullptr;
    CFileListView* m_listView = nullptr;
    QButtonGroup m_modeGroup;
    CFileListModel* m_model = nullptr;
};
