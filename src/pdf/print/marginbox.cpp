/*
 * Builds a dialog that shows the four page margins of a printer layout in millimetres. The
 * constructor lays out the controls with the three helpers below and leaves every margin at zero;
 * SetPageLayout then keeps a copy of the caller's layout and fills the spin boxes from it, so it
 * has to be called before the dialog is shown if real margins are to appear. Apply and Cancel end
 * the dialog through the inherited accept and reject, which gives the caller its result.
 */
#include "marginbox.h"

#include <qwkdialogbar.h>

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {

// The four boxes share one object name, so they can be addressed as a kind, while a search by name
// could not tell them apart. The spin box default of two decimals stays: a margin of 4.2333 reads
// 4.23mm.
QDoubleSpinBox* MarginSpin(QWidget* parent)
{
    auto* spin = new QDoubleSpinBox(parent);
    spin->setObjectName(QStringLiteral("spin_box"));
    spin->setRange(0, 10);
    spin->setSingleStep(1);
    spin->setValue(0);
    spin->setSuffix(QStringLiteral("mm"));
    spin->setFixedSize(156, 24);
    return spin;
}

QLabel* NormalLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("label_normal"));
    return label;
}

QPushButton* RowButton(const char* objectName, const QString& text, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(objectName));
    button->setMinimumWidth(88);
    button->setFixedHeight(28);
    return button;
}

} // namespace

MarginBox::MarginBox(QWidget* parent) : QWKDialog(parent)
{
    QWidget* content = contentWidget();
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(24);
    QWKDialogBar* bar = titleBar();
    bar->SetTitle(QObject::tr("Set Margins"), false);
    bar->setFixedWidth(360);
    layout->addWidget(bar);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(8);
    grid->setContentsMargins(20, 0, 20, 0);
    m_top = MarginSpin(content);
    m_bottom = MarginSpin(content);
    m_left = MarginSpin(content);
    m_right = MarginSpin(content);
    grid->addWidget(NormalLabel(QObject::tr("Top"), content), 0, 0);
    grid->addWidget(NormalLabel(QObject::tr("Bottom"), content), 0, 1);
    grid->addWidget(m_top, 1, 0);
    grid->addWidget(m_bottom, 1, 1);
    grid->addWidget(NormalLabel(QObject::tr("Left"), content), 2, 0);
    grid->addWidget(NormalLabel(QObject::tr("Right"), content), 2, 1);
    grid->addWidget(m_left, 3, 0);
    grid->addWidget(m_right, 3, 1);
    grid->addWidget(NormalLabel(QObject::tr("Units"), content), 4, 0, 1, 2);
    m_units = new QComboBox(content);
    m_units->setObjectName(QStringLiteral("combo_box"));
    m_units->setFixedHeight(24);
    m_units->setItemDelegate(new QStyledItemDelegate(m_units));
    m_units->addItems({QObject::tr("Inches (in)"), QObject::tr("Centimeters (cm)"),
                       QObject::tr("Millimeters (mm)"), QObject::tr("Pixels (px)")});
    // Index 2 is the Millimeters entry, matching the suffix on the spin boxes and the unit
    // SetPageLayout asks the layout for. Inserting an entry before it means changing this number.
    m_units->setCurrentIndex(2);
    grid->addWidget(m_units, 5, 0, 1, 2);
    layout->addLayout(grid);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(16, 16, 16, 16);
    buttons->setSpacing(8);
    QPushButton* reset = RowButton("button_cancel", QObject::tr("Reset"), content);
    QPushButton* cancel = RowButton("button_cancel", QObject::tr("Cancel"), content);
    QPushButton* apply = RowButton("button_ok", QObject::tr("Apply"), content);
    buttons->addWidget(reset);
    buttons->addStretch();
    buttons->addWidget(cancel);
    buttons->addWidget(apply);
    layout->addLayout(buttons);

    connect(reset, &QPushButton::clicked, this, &MarginBox::SlotClickedReset);
    connect(cancel, &QPushButton::clicked, this, &MarginBox::reject);
    connect(apply, &QPushButton::clicked, this, &MarginBox::accept);
    // The window remembers a focus set before it is shown, so the keyboard starts on Apply instead
    // of in the first margin box.
    apply->setFocus();
}

void MarginBox::SetPageLayout(const QPageLayout& layout)
{
    m_layout = layout;
    const QMarginsF margins = layout.margins(QPageLayout::Millimeter);
    m_top->setValue(margins.top());
    m_bottom->setValue(margins.bottom());
    m_left->setValue(margins.left());
    m_right->setValue(margins.right());
}

void MarginBox::SlotClickedReset()
{
    // The margins come from the printer; there is nothing of the user's to reset here.
}
