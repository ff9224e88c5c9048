#pragma once

#include "oxpdf_global.h"

#include <cshadowwidget.h>

class CGifLabel;
class CPdfCore;
class QLabel;
class QLineEdit;
class QPushButton;

// The find bar over the top right of a document view. It keeps no search state of its own: it starts,
// steps and stops the search of the bound document's search module and shows what that module
// reports (the hit counter, whether a search runs).
//
// Every document window holds one, and most are never opened: the field, the buttons and the labels
// are made when the bar first shows (or a search reports to it), so that a window does not build and
// style them before its first page.
class OXPDF_EXPORT SearchPanel : public CShadowWidget
{
    Q_OBJECT
    Q_PROPERTY(QString gifPath READ getGifPath WRITE setGifPath DESIGNABLE true SCRIPTABLE true)

public:
    explicit SearchPanel(QWidget* parent = nullptr);

    void SetPdfCore(CPdfCore* core);
    void ShowPanel(const QString& text);
    void SetBusy(bool busy);
    // The text in the field, without blanks around it.
    QString GetSearchText() const { return SearchText(); }
    // The next (forward) or previous hit; a text changed since the last search is searched first.
    void StepSearch(bool forward);
    void UpdateText();
    // Whether the field and the buttons were made (for tests).
    bool IsContentMade() const { return m_searchEdit != nullptr; }

    void setVisible(bool visible) override;

    QString getGifPath() const { return m_gifPath; }
    void setGifPath(const QString& path) { m_gifPath = path; }

signals:
    // The bar was closed (its close button or Escape in the field): the view takes the keys back.
    void SignalPanelClosed();

public slots:
    void SlotClickedClose();
    void SlotClickedNext();
    void SlotClickedPre();
    void SlotFinishedInput();
    void SlotInputchanged(const QString& text);
    void SlotSearchFinished(int nSearchCount, int nCurrentIndex);
    void SlotSearchIndexChanged(int nSearchCount, int nCurrentIndex);

protected:
    void changeEvent(QEvent* event) override;
    // Shift+Return steps back and Escape closes the bar while the field has the focus.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildContent();
    QString SearchText() const;
    void StartSearch(const QString& text);
    void ClearSearch();

    QPushButton* m_closeButton = nullptr;
    QLabel* m_titleLabel = nullptr;
    QLineEdit* m_searchEdit = nullptr;
    QPushButton* m_preButton = nullptr;
    QPushButton* m_nextButton = nullptr;
    QLabel* m_resultLabel = nullptr;
    CGifLabel* m_busyLabel = nullptr;
    QString m_gifPath;
    CPdfCore* m_core = nullptr;
};
