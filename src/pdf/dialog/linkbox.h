#pragma once

#include "oxpdf_global.h"

#include <qwkdialog.h>

#include <QButtonGroup>
#include <QVariantMap>

#include <memory>

class CColorEditor;
class CPageEditor;
class CPdfCore;
class QAbstractButton;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "Link": how a link looks (border, line style, thickness, colour) and what it does when clicked
// (go to a page of the document, open a web page, open a file). The caller fills it from a link's
// properties and, after Apply, reads the form back as a new property map.
class OXPDF_EXPORT LinkBox : public QWKDialog
{
    Q_OBJECT

public:
    explicit LinkBox(QWidget* parent = nullptr);
    ~LinkBox() override;

    void SetDocument(CPdfCore* core, int currentPage, int pageCount);
    // An empty map leaves the form as it is.
    void SetLinkProperty(const QVariantMap& link);
    QVariantMap GetLinkProperty() const;

protected slots:
    void SlotColorButtonToggled(QAbstractButton* btn, bool bChecked);
    void SlotClickedCustom();
    void SlotEditColorChanged(const QColor& color);
    void SlotClickedSelect();
    void SlotClickedBrowse();
    void SlotBorderChanged(int index);
    void SlotActionChanged(QAbstractButton* button);
    void SlotPageSelected(int nPageNo);
    void SlotEditTextChanged(const QString& text);

private:
    void InitView();
    void InitConnect();
    void UpdateApplyState();
    void ShowCustomColor(const QColor& color);

    QComboBox* m_borderCombo = nullptr;
    QComboBox* m_styleCombo = nullptr;
    QComboBox* m_thicknessCombo = nullptr;
    QPushButton* m_colorButtons[5] = {};
    QPushButton* m_customButton = nullptr;
    QLabel* m_customSwatch = nullptr;
    QRadioButton* m_pageRadio = nullptr;
    CPageEditor* m_pageEditor = nullptr;
    QPushButton* m_selectButton = nullptr;
    QRadioButton* m_webRadio = nullptr;
    QLineEdit* m_urlEdit = nullptr;
    QRadioButton* m_fileRadio = nullptr;
    QLineEdit* m_fileEdit = nullptr;
    QPushButton* m_browseButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
    QPushButton* m_applyButton = nullptr;
    QButtonGroup m_colorGroup;
    QButtonGroup m_actionGroup;
    std::unique_ptr<CColorEditor> m_colorEditor;
    CPdfCore* m_core = nullptr;
};
