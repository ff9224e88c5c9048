/*
 * Declares a tool page that keeps its pictures in a CImageListModel shown by a CImageListView, not
 * in the QListWidget rows that the base class interface works with. Files enter through AddFile
 * and AddFiles, and GetOptions gives out a map of options without changing the page. The other
 * accessors hand out the page's own widgets as raw pointers, so a caller works on the live
 * controls and not on copies. The private slots react to the buttons, the boxes and the end of a
 * conversion, and they share the widget fields at the bottom of the class.
 */
#pragma once
// The Image to PDF page: images gathered in a thumbnail list, ordered, and converted one PDF per
// image or all into one PDF, at the original size, A4 or a custom size.

#include "basepdftool.h"
#include "toolpageparts.h"

#include <QButtonGroup>

// Forward declarations are enough here because nothing in this header holds one of these types by
// value or calls into one.
class CClearEdit;
class CErrorWidget;
class CImageButton;
class CImageListModel;
class CImageListView;
class CProcessBox;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QStackedWidget;

class KVTOOLS_EXPORT Image2PDFTool : public BasePDFTool
{
    Q_OBJECT
public:
    explicit Image2PDFTool(QWidget* parent);

    int GetToolID() override { return kTool_Image2PDF; }
    bool IsProcessing() override;
    bool AddFile(const QString& path, const QString& password, bool refresh) override;
    void AddFiles(const QStringList& paths) override;
    void UpdateText() override;
    // These overrides are empty because the page has no QListWidgetItem rows: a call through the
    // base class compiles and simply has no effect on the picture list.
    void UpdateStyle() override {}
    void RemoveItem(QListWidgetItem*) override {}
    void OpenSourceFile(QListWidgetItem*) override {}
    void OpenFileLocation(QListWidgetItem*) override {}
    void MoveUp(QListWidgetItem*) override {}
    void MoveDown(QListWidgetItem*) override {}

    QVariantMap GetOptions() const;
    CImageListView* ListView() const { return m_view; }
    // No field of this class holds the model, unlike the widgets that the accessors around it
    // return.
    CImageListModel* Model() const;
    QComboBox* MethodBox() const { return m_method; }
    QComboBox* SizeBox() const { return m_size; }
    QLineEdit* WidthEdit() const { return m_width; }
    QLineEdit* HeightEdit() const { return m_height; }
    QPushButton* KeepButton() const { return m_keep; }
    CClearEdit* FileNameEdit() const { return m_fileName; }
    QLineEdit* FolderEdit() const { return m_folder; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void SlotClickedClear();
    void SlotClickedSort();
    void SlotSortMenuTriggered(QAction* action);
    void SlotItemCountChanged();
    void SlotMethodchanged();
    void SlotSizeMethodChanged();
    void SlotSizeChanged(const QString& text);
    void SlotKeepClicked();
    void SlotOutputButtonToggled(QAbstractButton* button, bool checked);
    void SlotClickedBrowse();
    void SlotClickedStart();
    void SlotClickedCancel();
    void SlotProcessFinished();

private:
    void InitView();
    QWidget* InitWorkPage();
    void InitConnect();
    void UpdateSortText();
    void UpdateItemCount();
    void SetProcessing(bool busy);
    void ShowProcessBox(bool show);
    bool CheckFileName();

    // Held by value, so the header needs the full QButtonGroup type and the group is destroyed
    // together with the page.
    QButtonGroup m_outputGroup;
    CErrorWidget* m_errorTip = nullptr;
    CProcessBox* m_processBox = nullptr;
    double m_ratio = 1.0;
    // The output folder the page set itself; while the field shows it, it follows the first picture added.
    QString m_pageFolder;

    // The widget pointers from here on start as null, so an accessor returns null until the page
    // has created the widget behind it.
    QStackedWidget* m_stack = nullptr;
    ToolEmptyPage m_empty;
    ToolMenus m_menus;
    QWidget* m_panel = nullptr;
    CImageButton* m_add = nullptr;
    QPushButton* m_addArrow = nullptr;
    CImageButton* m_clear = nullptr;
    QLabel* m_count = nullptr;
    CImageButton* m_sort = nullptr;
    CImageListView* m_view = nullptr;
    QLabel* m_methodTitle = nullptr;
    QComboBox* m_method = nullptr;
    QLabel* m_sizeTitle = nullptr;
    QComboBox* m_size = nullptr;
    QLineEdit* m_width = nullptr;
    QPushButton* m_keep = nullptr;
    QLineEdit* m_height = nullptr;
    QLabel* m_mm = nullptr;
    QLabel* m_outputTitle = nullptr;
    CClearEdit* m_fileName = nullptr;
    QRadioButton* m_same = nullptr;
    QRadioButton* m_custom = nullptr;
    QLabel* m_folderTitle = nullptr;
    QLineEdit* m_folder = nullptr;
    QPushButton* m_browse = nullptr;
    QPushButton* m_start = nullptr;
    QPushButton* m_cancel = nullptr;
};
