/*
 * Tests CameraCaptureViewController and MultimediaCameraAccess as seen on a machine without a
 * camera. The fixture presents the controller from root and records each answer given to its
 * callback. With each answer it also records whether anything was still presented at that moment,
 * so tests can check that "no picture" comes exactly once and only after the camera is gone.
 * MultimediaCameraAccess is tested on its own. Its answer arrives later through the event loop, is
 * dropped once its context object is deleted, and combines whether a camera exists with the choice
 * stored by SystemSettingsChoices.
 */
#include "Platform/Services/CameraCaptureViewController.h"

#include "Platform/Foundation/SystemSettingsChoices.h"
#include "Platform/Services/MultimediaCameraAccess.h"
#include "Platform/UI/Controls/Button.h"
#include "PresentingWindow.h"
#include "PrintTo.h"

#include <QCameraDevice>
#include <QFile>
#include <QLabel>
#include <QMediaDevices>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

class CameraTest : public PresentingWindow
{
protected:
    // Skips when any video input exists, because these fixture tests expect the no-camera screen.
    // The plain TESTs further down do not skip.
    void SetUp() override
    {
        if (!QMediaDevices::videoInputs().isEmpty()) {
            GTEST_SKIP() << "a camera is attached: these tests picture a machine without one";
        }
    }

    CameraCaptureViewController *present()
    {
        auto *camera = new CameraCaptureViewController(
            {u"Cancel"_s, u"No camera is available."_s}, [this](std::optional<QImage> picture) {
                answers << picture;
                // Recorded at the moment of answering; false means the camera had already been
                // dismissed.
                answersWhilePresented << (root->presentedViewController() != nullptr);
            });
        root->present(camera, true);
        return camera;
    }

    QList<std::optional<QImage>> answers;
    QList<bool> answersWhilePresented;
};

} // namespace

TEST_F(CameraTest, WithoutACameraSaysSoAndTakesNoPicture)
{
    CameraCaptureViewController *camera = present();
    EXPECT_EQ(camera->modalPresentationStyle(), PresentationStyle::fullScreen);
    const auto *message = camera->view()->findChild<QLabel *>(u"cameraUnavailable"_s);
    ASSERT_NE(message, nullptr);
    EXPECT_TRUE(message->isVisible());
    EXPECT_EQ(message->text(), u"No camera is available."_s);
    auto *shutter = camera->view()->findChild<Button *>(u"cameraShutterButton"_s);
    ASSERT_NE(shutter, nullptr);
    EXPECT_FALSE(shutter->isEnabled());
    // Called anyway to show that capture without a camera gives no answer and leaves the camera
    // presented.
    EXPECT_FALSE(camera->canCapture());
    camera->capture();
    settle();
    EXPECT_TRUE(answers.isEmpty());
    EXPECT_EQ(root->presentedViewController(), camera);
}

// Cancel, Escape and a presenter that takes the camera away all answer "no picture",
// once, after the camera is gone.
TEST_F(CameraTest, EveryWayOutAnswersNothingOnceTheCameraIsGone)
{
    const std::vector<std::pair<const char *, std::function<void(CameraCaptureViewController *)>>> ways{
        {"Cancel",
         [](CameraCaptureViewController *camera) {
             QTest::mouseClick(camera->view()->findChild<Button *>(u"cameraCancelButton"_s), Qt::LeftButton);
         }},
        {"Escape", [this](CameraCaptureViewController *) { QTest::keyClick(&window, Qt::Key_Escape); }},
        {"dismissed", [this](CameraCaptureViewController *) { root->dismiss(true); }},
    };
    for (const auto &[name, way] : ways) {
        SCOPED_TRACE(name);
        answers.clear();
        answersWhilePresented.clear();
        // Each pass presents a fresh controller; the previous one left through its own way out.
        way(present());
        settle();
        EXPECT_EQ(root->presentedViewController(), nullptr);
        ASSERT_EQ(answers.size(), 1);
        EXPECT_FALSE(answers.first().has_value());
        // One answer only, given after dismissal.
        EXPECT_EQ(answersWhilePresented, QList<bool>{false});
    }
}

TEST(MultimediaCameraAccess, NoVideoInputMeansNoCameraAndAnswersLater)
{
    MultimediaCameraAccess access;
    QList<CameraAccess::Status> answers;
    auto context = std::make_unique<QObject>();
    const auto record = [&answers](CameraAccess::Status status) { answers << status; };
    access.requestAccess(context.get(), record);
    EXPECT_TRUE(answers.isEmpty()) << "answered inside the request";
    ASSERT_TRUE(QTest::qWaitFor([&answers] { return !answers.isEmpty(); }, 5000));
    // The expected status follows the real devices, so this check holds with or without a camera.
    EXPECT_EQ(answers, QList<CameraAccess::Status>{QMediaDevices::videoInputs().isEmpty()
                                                       ? CameraAccess::Status::noCamera
                                                       : CameraAccess::Status::granted});

    // An answer for a context that is gone is dropped.
    access.requestAccess(context.get(), record);
    context.reset();
    // Delivers the pending answer now. With the context deleted it must not reach record, so the
    // count stays at 1.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(answers.size(), 1);
}

// A missing camera is told apart from a refusal on the app's settings page.
TEST(MultimediaCameraAccess, AnswersFromTheCameraAndTheSettingsPagesChoice)
{
    // Traced cases. "no device, refused too" shows that a missing camera wins over a refusal.
    // "never chosen" with a camera present counts as granted.
    const struct
    {
        const char *name;
        bool hasCamera;
        std::optional<bool> allowedOnSettingsPage; // none: never chosen
        CameraAccess::Status expected;
    } cases[] = {
        {"no device", false, std::nullopt, CameraAccess::Status::noCamera},
        {"no device, refused too", false, false, CameraAccess::Status::noCamera},
        {"refused", true, false, CameraAccess::Status::denied},
        {"allowed", true, true, CameraAccess::Status::granted},
        {"never chosen", true, std::nullopt, CameraAccess::Status::granted},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the stored choices so that "never chosen" starts with no file; the other cases
        // write one.
        QFile::remove(SystemSettingsChoices::filePath());
        if (c.allowedOnSettingsPage) {
            SystemSettingsChoices::Values values;
            values.cameraAllowed = *c.allowedOnSettingsPage;
            ASSERT_TRUE(SystemSettingsChoices::write(values));
        }
        // Whether a camera exists comes from this predicate, not from the real devices.
        MultimediaCameraAccess access([hasCamera = c.hasCamera] { return hasCamera; });
        std::optional<CameraAccess::Status> answer;
        QObject context;
        access.requestAccess(&context, [&answer](CameraAccess::Status status) { answer = status; });
        ASSERT_TRUE(QTest::qWaitFor([&answer] { return answer.has_value(); }, 5000));
        EXPECT_EQ(*answer, c.expected);
    }
}
