#pragma once
// The list of the open-tabs popup. Its look properties live in its delegate, so the style sheet
// sets them on the view and the painting reads them where it happens.

#include <QColor>
#include <QListView>

class CTabListDelegate;

class CTabListView : public QListView
{
    Q_OBJECT
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor)
    Q_PROPERTY(QColor hoverColor READ hoverColor WRITE setHoverColor)
    Q_PROPERTY(QColor pressedColor READ pressedColor WRITE setPressedColor)
    Q_PROPERTY(QString closeNormalIcon READ closeNormalIcon WRITE setCloseNormalIcon)
    Q_PROPERTY(QString closeHoverIcon READ closeHoverIcon WRITE setCloseHoverIcon)
    Q_PROPERTY(QString checkedIcon READ checkedIcon WRITE setCheckedIcon)

public:
    explicit CTabListView(QWidget* parent = nullptr);
    ~CTabListView() override;

    QColor textColor() const;
    void setTextColor(const QColor& color);
    QColor hoverColor() const;
    void setHoverColor(const QColor& color);
    QColor pressedColor() const;
    void setPressedColor(const QColor& color);
    QString closeNormalIcon() const;
    void setCloseNormalIcon(const QString& path);
    QString closeHoverIcon() const;
    void setCloseHoverIcon(const QString& path);
    QString checkedIcon() const;
    void setCheckedIcon(const QString& path);

    void AddRow(const QString& text);
    void RemoveRow(int row);
    void SetRowText(int row, const QString& text);
    void MoveRow(int from, int to);
    // Marks the row (no signal) and sizes the list: 32 px a row, at most 8 rows, plus 10.
    void SetCurrentRow(int row);

signals:
    void SignalCurrentChanged(int row);
    void SignalCloseCurrent(int row);

public slots:
    void SlotClickedClose(const QModelIndex& index);

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    CTabListDelegate* m_delegate = nullptr;
};
