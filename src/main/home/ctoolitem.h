#pragma once
// A tool tile of the start page: icon, title, a line of text, and a "new" badge in the user's
// language.

#include <QPushButton>

class QLabel;

class CToolItem : public QPushButton
{
    Q_OBJECT
public:
    // iconName: the object name of the icon label, by which the skin picks the picture.
    explicit CToolItem(const QString& iconName, QWidget* parent = nullptr);

    void SetText(const QString& title, const QString& text);
    // The whole title (the label may show it elided).
    QString GetTitle() const;
    void SetNewVisible(bool visible);
    bool IsNewVisible() const;
    int GetToolId() const { return m_toolId; }
    void SetToolId(int id) { m_toolId = id; }

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The badge's translated word, its width for it, and the room the title leaves for it.
    void UpdateBadge();

    QLabel* m_icon = nullptr;
    QLabel* m_title = nullptr;
    QLabel* m_text = nullptr;
    QLabel* m_badge = nullptr;
    QString m_fullTitle;
    int m_toolId = -1;
};
