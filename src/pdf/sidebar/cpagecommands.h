#pragma once

#include "oxpdf_global.h"

#include <QModelIndex>
#include <QObject>
#include <QVariantMap>

class CThumbListModel;
class QAbstractItemView;
class QAction;
class QKeyEvent;
class QMenu;
class QPoint;

// The page commands the page grid and the Thumbnails list share, with their context menu: copy,
// paste, delete, insert a blank page, rotate (and, on the grid, the page size), then print. They act
// on the view's selected pages through its CThumbListModel, each as one undoable step; a command the
// document's page-edit level does not allow asks for the permission password (SignalPopupPswBox)
// instead. Commands that change pages ask first or tell why they cannot run, in message boxes over
// the view's window.
class OXPDF_EXPORT CPageCommands : public QObject
{
    Q_OBJECT

public:
    // Page-edit levels: assembling (delete, insert, rotate) and modifying (also copy, paste, size,
    // split, reverse and page drags).
    enum Level
    {
        kAssembleLevel = 1,
        kModifyLevel = 2
    };

    // withSize: the menu offers "Page Size", announced as SignalPageSize.
    CPageCommands(QAbstractItemView* view, bool withSize);

    QMenu* Menu() const { return m_menu; }
    // Enables the menu's commands for a page-edit level (0 nothing); print stays as it is.
    void SetLevel(int level);
    int GetLevel() const { return m_level; }
    void SetPrintEnabled(bool enabled);
    // Opens the menu; where the level allows copying, copy needs a selection and paste copied pages.
    void ShowMenu(const QPoint& globalPos);
    // Copy, paste and delete (also Backspace) run their commands; other keys are left alone.
    void HandleKey(QKeyEvent* event);
    void UpdateText();
    void UpdateStyle();

    void CopyPages();
    void PastePages();
    void DeletePages();
    void InsertBlankPage();
    void RotatePages(bool left);

    // The selection as a page set: empty, {"all": true}, or the ascending 0-based rows.
    QVariantMap SelectedPageSet() const;
    // The page after which inserts and pastes go: the last selected one, or the last page.
    QModelIndex InsertTarget() const;
    // Whether the level allows a command; otherwise asks for the permission password.
    bool Allowed(int level);
    void Warn(const QString& text);
    // Asks before a command that changes many pages; true on the action word.
    bool Confirm(const QString& text, const QString& action);
    // Counts a use of a page command.
    static void Report(const char* event);

signals:
    void SignalPopupPswBox();
    void SignalPrint();
    void SignalPageSize();

private:
    CThumbListModel* Model() const;
    QAction* AddAction(const QKeySequence& keys);
    void SlotTriggered(QAction* action);

    QAbstractItemView* m_view;
    QMenu* m_menu = nullptr;
    QAction* m_copy = nullptr;
    QAction* m_paste = nullptr;
    QAction* m_delete = nullptr;
    QAction* m_insert = nullptr;
    QAction* m_size = nullptr;
    QAction* m_rotateRight = nullptr;
    QAction* m_rotateLeft = nullptr;
    QAction* m_print = nullptr;
    int m_level = 0;
};
