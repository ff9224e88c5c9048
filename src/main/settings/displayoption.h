#pragma once
// The Display page of the Preferences dialog: the zoom, page layout and mouse tool with which a
// document opens when nothing else decides them.

#include <QVariantMap>
#include <QWidget>

class QComboBox;

class DisplayOption : public QWidget
{
    Q_OBJECT
public:
    explicit DisplayOption(QWidget* parent = nullptr);

    void SetOption(const QVariantMap& display);
    QVariantMap GetOption() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QComboBox* m_view = nullptr;
    QComboBox* m_layout = nullptr;
    QComboBox* m_cursor = nullptr;
};
