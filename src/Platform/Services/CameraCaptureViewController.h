#pragma once

#include "Platform/UI/Controllers/AnsweringViewController.h"

#include <QColor>
#include <QImage>
#include <QPointer>
#include <optional>

class Button;
class QCamera;
class QImageCapture;
class QLabel;
class QMediaCaptureSession;
class QVideoSink;

// The camera inside the window, presented full screen: a live viewfinder, a shutter
// button and Cancel. It takes one still picture, closes itself and answers with it
// after it is gone; Cancel, Escape or a presenter that dismisses it answer with
// nothing. Without a camera, or when the camera fails, the viewfinder says so and the
// shutter is off.
class CameraCaptureViewController : public AnsweringViewController
{
    Q_OBJECT

public:
    using Answer = std::function<void(std::optional<QImage> picture)>;

    // The screen's texts, in the interface language.
    struct Texts
    {
        QString cancel;
        QString unavailable;
    };

    // The phone's camera look: black around the picture, white controls.
    struct Look
    {
        QColor background{Qt::black};
        QColor text{Qt::white};
        QColor shutter{Qt::white};
    };

    CameraCaptureViewController(Texts texts, Answer answer);
    ~CameraCaptureViewController() override;

    // Whether a camera runs and a picture can be taken now.
    bool canCapture() const;
    // The shutter: takes the picture, as the user does with the button.
    void capture();
    bool goBack() override;

    static Look &look();

protected:
    QWidget *loadView() override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    void cancel();
    void showUnavailable();
    void updateShutter();

    Texts m_texts;
    Answer m_answer;
    QPointer<QMediaCaptureSession> m_session;
    QPointer<QCamera> m_camera;
    QPointer<QImageCapture> m_imageCapture;
    QPointer<QVideoSink> m_videoSink;
    QPointer<QLabel> m_unavailableLabel;
    QPointer<Button> m_shutterButton;
};
