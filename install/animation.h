#pragma once
#include <QImage>
#include <QTimer>
#include <QWidget>

namespace install {

// The copy animation: a clip is one picture holding its frames side by side, with the
// number of frames in the picture's text "frames". Open loads a clip; while playing, the
// frames follow one another every 80 ms. A clip that cannot be read leaves the area empty.
class VbAnimation : public QWidget {
    Q_OBJECT
public:
    explicit VbAnimation(QWidget* parent = nullptr);
    bool Open(const QString& path);
    void setAutoPlay(bool on);
protected:
    void paintEvent(QPaintEvent*) override;
private:
    void restart();
    QImage m_clip;
    int m_frames = 0;
    int m_frame = 0;
    bool m_autoPlay = false;
    QTimer m_timer;
};

// Draws the clip the medium ships: sheets flying from one folder to another.
QImage drawCopyClip();

} // namespace install
