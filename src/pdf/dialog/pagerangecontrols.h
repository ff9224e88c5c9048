#pragma once

#include <QList>
#include <QVariantMap>

class CErrorWidget;
class CPdfCore;
class QAbstractButton;
class QButtonGroup;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;

// The page choice shared by the page dialogs: every page or a typed range, narrowed to the odd or
// the even pages if wished; the Apply check of the range and the PageSetMap the dialog returns.
// The dialog places the widgets in its own layout and forwards its slots here.
class PageRangeControls
{
public:
    explicit PageRangeControls(QWidget* dialog);

    QRadioButton* AllRadio() const { return m_allRadio; }
    QRadioButton* CustomRadio() const { return m_customRadio; }
    QButtonGroup* Group() const { return m_group; }
    // The range edit, the total label and the tip icon in one row, indented 20 px.
    QHBoxLayout* RangeRow() const { return m_rangeRow; }
    QComboBox* SubsetCombo() const { return m_subsetCombo; }

    // Sets the choice and the range text from pageSet and the page count from the document;
    // answers the 0-based index of the first chosen page.
    int Init(CPdfCore* core, const QVariantMap& pageSet);
    int PageCount() const;

    void OnPageClicked(QAbstractButton* button);
    bool ParseCustomRange(QList<int>& pages, int pageCount) const;
    QVariantMap GetPageSet() const;
    // True when the chosen pages may be applied; otherwise the error tip says why.
    bool CheckApply();
    void ShowError(const QString& text, bool autoHide);

private:
    QWidget* m_dialog;
    QButtonGroup* m_group;
    QRadioButton* m_allRadio;
    QRadioButton* m_customRadio;
    QLineEdit* m_rangeEdit;
    QLabel* m_totalLabel;
    QLabel* m_tipIcon;
    QHBoxLayout* m_rangeRow;
    QComboBox* m_subsetCombo;
    CErrorWidget* m_errorTip = nullptr;
};
