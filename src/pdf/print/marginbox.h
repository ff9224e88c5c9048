#pragma once
// The "Set Margins" dialog: the four margins of a printer's page layout in millimetres.

#include "oxpdf_global.h"

#include <qwkdialog.h>

#include <QPageLayout>

class QComboBox;
class QDoubleSpinBox;

class OXPDF_EXPORT MarginBox : public QWKDialog
{
    Q_OBJECT

public:
    explicit MarginBox(QWidget* parent = nullptr);

    void SetPageLayout(const QPageLayout& layout);
    QPageLayout GetPageLayout() const { return m_layout; }

public slots:
    void SlotClickedReset();

private:
    QPageLayout m_layout;
    QDoubleSpinBox* m_top = nullptr;
    QDoubleSpinBox* m_bottom = nullptr;
    QDoubleSpinBox* m_left = nullptr;
    QDoubleSpinBox* m_right = nullptr;
    QComboBox* m_units = nullptr;
};
