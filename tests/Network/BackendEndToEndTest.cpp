/*
 * Runs the real text-to-image and image-to-image services against a BackendProcess started for
 * each test, which the services reach through VESK_BACKEND_URL. answerOf sends one request and
 * runs the event loop for up to 30 seconds until the completion stores its answer. Each test then
 * checks that every returned artifact decodes as a JPEG of the requested size.
 */
#include "BackendProcess.h"
#include "Network/ImageToImageService.h"
#include "Network/TextToImageService.h"
#include "Platform/Foundation/FileManager.h"
#include "PrintTo.h"
#include "Records/StoredImageRequestModel.h"

#include <QDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QSize decodedSize(const ImageResponseModel &artifact)
{
    // The artifact's base64 text is decoded to bytes and then read as a JPEG. A picture that does
    // not decode gives a size that will not match the expected one.
    return QImage::fromData(QByteArray::fromBase64(artifact.base64.toLatin1()), "JPEG").size();
}

class BackendEndToEnd : public testing::Test
{
protected:
    void SetUp() override
    {
        // A backend that did not start fails the test and prints its log.
        ASSERT_TRUE(backend.isRunning()) << backend.log().toStdString();
        qputenv("VESK_BACKEND_URL", backend.url().toString().toUtf8());
    }
    void TearDown() override { qunsetenv("VESK_BACKEND_URL"); }

    // The service's answer to the request, once it has come; none when it did not come in
    // time. It lands in a place the completion shares: it may come after the wait gave up.
    template <typename Response, typename Service, typename Request>
    static std::optional<Result<Response>> answerOf(Service service, const Request &request)
    {
        const auto answer = std::make_shared<std::optional<Result<Response>>>();
        // There is no caller object and no ready hook; only the completion matters here.
        service.generate(request, nullptr, {},
                         [answer](const Result<Response> &given) { answer->emplace(given); });
        // qWaitFor keeps the event loop running, which is what lets the completion arrive.
        if (!QTest::qWaitFor([&] { return answer->has_value(); }, 30000)) {
            return std::nullopt;
        }
        return *answer;
    }

    BackendProcess backend;
};

} // namespace

TEST_F(BackendEndToEnd, TextToImageReturnsPicturesAtTheRequestedSize)
{
    // The size is not square, so a swapped width and height would show up in the check.
    TextToImageRequest request;
    request.textPrompts = {Prompt{QStringLiteral("a lighthouse at dusk"), 1.0}};
    request.width = 832;
    request.height = 1216;
    request.samples = 1;
    request.stylePreset = QStringLiteral("cinematic");

    const auto result = answerOf<TextToImageServiceResponse>(TextToImageService(), request);
    ASSERT_TRUE(result.has_value());

    ASSERT_TRUE(*result) << result->reason().message().toStdString();
    ASSERT_EQ(result->value().artifacts.size(), 1);
    EXPECT_EQ(decodedSize(result->value().artifacts.first()), QSize(832, 1216));
}

TEST_F(BackendEndToEnd, ImageToImageSendsTheStoredPictureAndReturnsPicturesAtTheRequestedSize)
{
    // fromStoredRequest is given only the picture's name, so the file must exist in the inputs
    // directory under that name before the request is built.
    QDir().mkpath(FileManager::inputsDirectory());
    QImage picture(640, 480, QImage::Format_RGB32);
    picture.fill(QColor(30, 160, 90));
    ASSERT_TRUE(picture.save(
        QDir(FileManager::inputsDirectory()).filePath(StoredImageRequestModel::temporaryImageName)));
    StoredImageRequestModel stored;
    stored.textPrompts = {Prompt{QStringLiteral("a forest path"), 1.0}};
    stored.imageName = StoredImageRequestModel::temporaryImageName;
    stored.imageStrength = 0.6;
    stored.width = 1152;
    stored.height = 896;
    stored.samples = 2;

    const auto result = answerOf<ImageToImageServiceResponse>(ImageToImageService(),
                                                              ImageToImageRequest::fromStoredRequest(stored));
    ASSERT_TRUE(result.has_value());

    ASSERT_TRUE(*result) << result->reason().message().toStdString();
    // Two samples must give two artifacts. Each one must be at the requested 1152×896, not at the
    // 640×480 of the picture sent.
    ASSERT_EQ(result->value().artifacts.size(), 2);
    for (const ImageResponseModel &artifact : result->value().artifacts) {
        EXPECT_EQ(decodedSize(artifact), QSize(1152, 896));
    }
}
