/*
 * Declares a button with a busy state that StartAnimation enters and StopAnimation leaves, showing
 * the text from SetButtonText in both. As Qt properties, gifPath and gifStep can also be set from
 * a style sheet.
 */
#pragma once
#include "oxcontrol_global.h"

#include <QPushButton>

class CGifLabel;
class QLabel;

// A push button that, while busy, is disabled and shows its text beside a small white loading
// animation.
class OXCONTROL_EXPORT CGifButton : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(QString gifPath READ getGifPath WRITE setGifPath DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(int gifStep READ getGifStep WRITE setGifStep DESIGNABLE true SCRIPTABLE true STORED true)

public:
    explicit CGifButton(QWidget* parent = nullptr);

    void SetButtonText(const QString& text);
    void StartAnimation();
    void StopAnimation();

    QString getGifPath() const { return m_gifPath; }
    void setGifPath(const QString& path) { m_gifPath = path; }
    int getGifStep() const { return m_gifStep; }
    void setGifStep(int step) { m_gifStep = step; }

protected:
    void InitView();

private:
    QLabel* m_textLabel = nullptr;
    CGifLabel* m_gifLabel = nullptr;
    QString m_buttonText;
    // Passed to the label at each StartAnimation, so a path changed during a run shows from the
    // next start.
    QString m_gifPath;
    int m_gifStep = 12;
};
