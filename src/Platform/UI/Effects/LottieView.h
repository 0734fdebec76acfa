#pragma once

#include <QImage>
#include <QWidget>
#include <memory>

namespace rlottie {
class Animation;
}

// Plays a vector animation (a Lottie file) at the view's size. Files come from the
// app's resources by name (":/animations/<name>.json") or from a path. A file that is
// missing, too big or not a Lottie animation is refused with a logged warning and
// leaves the view empty; it never brings the app down.
class LottieView : public QWidget
{
    Q_OBJECT

public:
    // Limits on what a file may ask for: bigger files, frame counts or canvases are
    // refused before the player sees them, as nothing the app draws comes near them.
    static constexpr qint64 maximumFileBytes = 2 * 1024 * 1024;
    static constexpr int maximumFrames = 10000;
    static constexpr int maximumSide = 4096;
    static constexpr double maximumFrameRate = 240.0;

    explicit LottieView(QWidget *parent = nullptr);
    // A view with the animation of the app's resources called `name`.
    explicit LottieView(const QString &name, QWidget *parent = nullptr);
    ~LottieView() override;

    // Loads the animation of the app's resources called `name`, or the file at `path`;
    // false, with an empty view, when it is refused.
    bool loadNamed(const QString &name);
    bool loadFile(const QString &path);
    bool isLoaded() const { return m_animation != nullptr; }

    // Plays once from the first frame to the last, in the file's own duration, and
    // stays on the last frame; finished() tells when it got there.
    void play();
    // Stops where the animation stands; the frame stays on screen.
    void pause();
    bool isPlaying() const { return m_playing; }

    // Shows the frame at `progress` (0 the first, 1 the last).
    void setProgress(qreal progress);
    qreal progress() const { return m_progress; }

    int currentFrame() const;
    int totalFrames() const;
    double duration() const; // seconds
    QSize animationSize() const;

    // The frame on screen as drawn at the view's size in device pixels; null when empty.
    QImage frameImage() const;

    QSize sizeHint() const override;

signals:
    void finished();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void clear();
    bool refuse(const QString &source, const QString &reason);
    bool loadData(const QByteArray &json, const QString &source);

    std::unique_ptr<rlottie::Animation> m_animation;
    qreal m_progress = 0.0;
    bool m_playing = false;
    int m_run = 0; // the running play's animation, for pausing it
    mutable QImage m_frame;
    mutable int m_frameNumber = -1; // which frame m_frame holds
};
