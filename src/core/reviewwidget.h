#pragma once
// The rate-the-app prompt, run modally by its caller: five stars, complaint items and a free text
// (texts from the edition's review/<Language>.json), a "Not Interested" link and Submit. What the
// user gives goes out through the dialog's own review submitter; the dialog closes when that
// request has ended.

#include "oxcore_global.h"

#include <QList>
#include <QVariantMap>

#include <qwkdialog.h>

class CReviewHandler;
class QAbstractButton;
class QButtonGroup;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QWidget;

class OXCORE_EXPORT ReviewWidget : public QWKDialog
{
    Q_OBJECT
public:
    static constexpr int kMaxTextLength = 400;

    explicit ReviewWidget(QWidget* parent = nullptr);
    ~ReviewWidget() override;

    // True when the prompt is to be offered now: the program's version ("AppVersion") is higher
    // than the one recorded in "version.data" under "/review/" in the cache folder (a missing or
    // unreadable record counts as lowest). When it answers true it has already recorded the
    // current version.
    static bool CheckShowReview();

    void SetDevice(const QString& device);
    void SetUserToken(const QString& token);

    CReviewHandler* Handler() const { return m_handler; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void SlotReviewButtonClicked(QAbstractButton* button);
    void SlotItemButtonClicked(QAbstractButton* button);
    void SlotEditTextChanged();
    void SlotClickSubmit();
    void SlotClickLink();

private:
    enum InputFlag
    {
        kStarChosen = 1,
        kItemChecked = 2,
        kTextGiven = 4
    };

    void InitView();
    void InitConnect();
    void LoadReviewTexts();
    void ShowRateText(int star);
    void SetInputFlag(int flag, bool on);
    void UpdateSubmitEnabled();
    void SendReview();

    QButtonGroup* m_starGroup = nullptr;
    QButtonGroup* m_optionGroup = nullptr;
    QList<QVariantMap> m_items;
    QList<QVariantMap> m_rates;
    int m_inputFlags = 0;
    CReviewHandler* m_handler = nullptr;

    QLabel* m_title = nullptr;
    QLabel* m_rateText = nullptr;
    QWidget* m_itemPanel = nullptr;
    QPlainTextEdit* m_edit = nullptr;
    QLabel* m_counter = nullptr;
    QLabel* m_link = nullptr;
    QPushButton* m_submit = nullptr;
};
