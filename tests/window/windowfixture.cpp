/*
 * Opens document windows for tests and answers the password prompt without a user. MakeParent
 * gives a shown host, Open fills it with a window, and WaitUntilSettled runs the event loop until
 * the view has shown its pages and settled. The two password classes put a static hook on PswBox
 * and clear it when destroyed, without restoring an earlier one, so their lifetimes must not
 * overlap.
 */
#include "windowfixture.h"

#include "dialog/pswbox.h"

#include "view/cpdfwidget.h"

#include <cpdfcore.h>
#include <displaymodule.h>
#include <pdfdocument.h>

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <memory>

namespace WindowFixture {

ScriptedPasswords::ScriptedPasswords(const QStringList& answers) : m_answers(answers)
{
    // The hook keeps this pointer, so the object must stay where it is until its destructor.
    // Answers are used up across prompts: with two entries of which the second is accepted, the
    // first prompt counts two tries and returns 1, and a further prompt returns 0.
    PswBox::SetPresetAnswer([this](PswBox* box) {
        ++m_prompts;
        m_lastText = box->findChild<QLabel*>(QStringLiteral("label_tip"))->text();
        m_lastTitle = box->findChild<QLabel*>(QStringLiteral("box_text"))->text();
        while (!m_answers.isEmpty()) {
            ++m_tries;
            if (box->ConfirmForTest(m_answers.takeFirst()))
                return 1;
        }
        return 0;
    });
}

ScriptedPasswords::~ScriptedPasswords()
{
    PswBox::SetPresetAnswer(nullptr);
}

NoPasswordPrompt::NoPasswordPrompt()
{
    PswBox::SetPresetAnswer([this](PswBox*) {
        m_shown = true;
        return 0;
    });
}

NoPasswordPrompt::~NoPasswordPrompt()
{
    PswBox::SetPresetAnswer(nullptr);
}

QList<int> SelectedRows(const QAbstractItemView* view)
{
    QList<int> rows;
    for (const QModelIndex& index : view->selectionModel()->selectedIndexes())
        rows << index.row();
    // The selection model gives its indexes in no promised order.
    std::sort(rows.begin(), rows.end());
    return rows;
}

void SelectRows(QAbstractItemView* view, const QList<int>& rows)
{
    view->clearSelection();
    for (int row : rows)
        view->selectionModel()->select(view->model()->index(row, 0), QItemSelectionModel::Select);
}

std::unique_ptr<QWidget> MakeParent()
{
    auto parent = std::make_unique<QWidget>();
    parent->resize(1000, 700);
    parent->show();
    return parent;
}

MainBox* Open(QWidget* parent, const QString& path, int& error, const QVariantMap& options)
{
    QWidget* window = MainBox::CreatePdfBox(parent, path, options, error);
    if (window) {
        // As a tab page would be: filling the parent and shown.
        window->setGeometry(QRect(QPoint(0, 0), parent->size()));
        window->show();
    }
    auto* box = qobject_cast<MainBox*>(window);
    // As the user meets it once the first page is painted: with every tool strip.
    if (box)
        box->UiForTest().MakeToolStrips();
    return box;
}

PDFCORE_OBJECT_ID AddTypewriter(PdfDocument& doc, PDFCORE_POINT at)
{
    PDFCORE_COMMENT_INFO info{};
    info.type = PDFCORE_COMMENT_TYPEWRITER;
    info.opacity = 1;
    // Points at the by-value parameter, which lives until AddComment has returned.
    PDFCORE_POINT_LIST list{&at, 1, 0};
    info.pointLists = &list;
    info.pointListCount = 1;
    qstrncpy(info.textStyle.fontName, "Helvetica", sizeof info.textStyle.fontName);
    info.textStyle.fontSize = 14;
    info.textStyle.charScale = 1;
    char author[] = "Tester";
    info.author = author;
    return doc.AddComment(0, &info) ? info.id : PDFCORE_OBJECT_ID{0, 0};
}

bool WaitUntilSettled(CPdfWidget* view)
{
    // Made before the state is checked, so the signal cannot slip by in between.
    QSignalSpy shown(view, &CPdfWidget::SignalPagesShown);
    if (!view->ArePagesShown() && !shown.wait(20000))
        return false;
    // Shared with the callback, which may still run after the wait has timed out and this function
    // has returned.
    const auto settled = std::make_shared<bool>(false);
    if (!view->GetPdfCore()->GetDisplayModule()->CallWhenViewSettled([settled] { *settled = true; }))
        return false;
    return QTest::qWaitFor([settled] { return *settled; }, 20000);
}

} // namespace WindowFixture
