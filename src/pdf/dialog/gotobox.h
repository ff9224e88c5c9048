#pragma once

#include "oxpdf_global.h"

#include <qwkdialog.h>

class CPageEditor;
class QPushButton;

// "Go to Page": a page number to jump to. The page editor brings a finished entry into
// 1..page count; the caller reads the number after the dialog was accepted.
class OXPDF_EXPORT GotoBox : public QWKDialog
{
    Q_OBJECT

public:
    explicit GotoBox(QWidget* parent = nullptr);
    ~GotoBox() override;

    void SetPageInfo(int currentPage, int pageCount);
    // The number in the editor; 0 when it holds no number.
    int GetPageNumber() const;

protected:
    // Return goes; every other key, Escape too, is left to the widget so the box stays open.
    void keyPressEvent(QKeyEvent* event) override;

private:
    CPageEditor* m_pageEditor = nullptr;
    QPushButton* m_goButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
};
