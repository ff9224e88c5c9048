#pragma once
// The open-tabs popup under the main window's tab count button: one row per tab, the selected
// tab checked. It mirrors the rows the tab bar gives it and reports the user's choice.

#include <QWidget>

class CTabListView;

class CTabListWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CTabListWidget(QWidget* parent = nullptr);
    ~CTabListWidget() override;

    void AddRow(const QString& text);
    void RemoveRow(int row);
    void SetRowText(int row, const QString& text);
    void MoveRow(int from, int to);
    void SetCurrentRow(int row);

    CTabListView* View() const { return m_view; }

signals:
    void SignalCurrentChanged(int row);
    void SignalCloseCurrent(int row);

protected:
    // Closing only hides: the popup lives as long as its tab bar.
    void closeEvent(QCloseEvent* event) override;

private:
    CTabListView* m_view = nullptr;
};
