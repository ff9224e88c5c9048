#include "coutlinedelegate.h"

#include <QLineEdit>

namespace {

// The one-line text the editor started from, kept on the editor itself.
constexpr char kShownTitle[] = "shownTitle";

// An index of the bookmark model carries its node; any other is left to the base delegate.
bool HasNode(const QModelIndex& index)
{
    return index.isValid() && index.internalPointer();
}

} // namespace

COutlineDelegate::COutlineDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

COutlineDelegate::~COutlineDelegate() = default;

QWidget* COutlineDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const
{
    if (!HasNode(index))
        return QStyledItemDelegate::createEditor(parent, option, index);
    auto* editor = new QLineEdit(parent);
    editor->setObjectName(QStringLiteral("line_edit"));
    editor->setAttribute(Qt::WA_MacShowFocusRect, false);
    return editor;
}

void COutlineDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* line = qobject_cast<QLineEdit*>(editor);
    if (!HasNode(index) || !line) {
        QStyledItemDelegate::setEditorData(editor, index);
        return;
    }
    // The editor is one line, so it offers the title as the row shows it (line breaks and runs of
    // spaces folded); the stored title may differ from that.
    const QString shown = index.data(Qt::DisplayRole).toString();
    line->setText(shown);
    line->setProperty(kShownTitle, shown);
}

void COutlineDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                    const QModelIndex& index) const
{
    auto* line = qobject_cast<QLineEdit*>(editor);
    if (!HasNode(index) || !line) {
        QStyledItemDelegate::setModelData(editor, model, index);
        return;
    }
    // Confirming the text as it was offered keeps the stored title, which the folded one-line form
    // would otherwise replace. The model itself refuses a title equal to the stored one.
    if (line->text() == line->property(kShownTitle).toString())
        return;
    model->setData(index, line->text(), Qt::EditRole);
}

void COutlineDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                            const QModelIndex& index) const
{
    if (!HasNode(index)) {
        QStyledItemDelegate::updateEditorGeometry(editor, option, index);
        return;
    }
    editor->setGeometry(option.rect);
}
