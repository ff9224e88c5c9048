/*
 * Declares a label that steps through picture files on a timer between start and stop. A folder
 * given to SetGif wins over the gifPath property as long as it is not empty.
 */
#pragma once
#include "oxcontrol_global.h"

#include <QLabel>

class QTimer;

// A label that plays a loading animation of numbered PNG frames ("loading_01.png" ...) from a
// folder the skins give.
class OXCONTROL_EXPORT CGifLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(QString gifPath READ getGifPath WRITE setGifPath DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(int gifStep READ getGifStep WRITE setGifStep DESIGNABLE true SCRIPTABLE true STORED true)

public:
    explicit CGifLabel(QWidget* parent = nullptr);
    ~CGifLabel() override;

    void SetGif(const QString& folder, int count);
    void start();
    void stop();

    QString getGifPath() const { return m_gifPath; }
    void setGifPath(const QString& path) { m_gifPath = path; }
    int getGifStep() const { return m_gifStep; }
    void setGifStep(int step) { m_gifStep = step; }

protected slots:
    void slotTimeOut();

private:
    QString m_gifPath;
    QString m_folderOverride;
    // Number of the last frame before the count returns to 1; SetGif and the gifStep property both
    // write it.
    int m_gifStep = 12;
    int m_nextFrame = 1;
    // Null until the first start; owned by the label as its child.
    QTimer* m_timer = nullptr;
};
