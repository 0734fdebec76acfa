/*
 * Tests the backend's HTTP interface against a process started fresh for each test. It covers text
 * and init-picture generation, repeatability with a given seed, and the error record for each kind
 * of invalid request. It also checks that only POST is answered, enforces the body size limits and
 * declared lengths, and expects one log line per request. Helpers build a valid text request and
 * encode or decode the base64 JPEGs in requests and artifacts.
 */
#include "BackendClient.h"
#include "BackendProcess.h"
#include "PrintTo.h"

#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// A valid text request with one weighted prompt; tests add or remove fields to reach the case they
// need.
QJsonObject textRequest(int width, int height, int samples = 1)
{
    return QJsonObject{
        {QStringLiteral("text_prompts"),
         QJsonArray{QJsonObject{{QStringLiteral("text"), QStringLiteral("a red kite over the dunes")},
                                {QStringLiteral("weight"), 1.0}}}},
        {QStringLiteral("width"), width},
        {QStringLiteral("height"), height},
        {QStringLiteral("samples"), samples},
    };
}

QString jpegBase64(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Quality 100 keeps the encoded picture close to its source.
    image.save(&buffer, "JPEG", 100);
    return QString::fromLatin1(bytes.toBase64());
}

QImage decodeArtifact(const QJsonValue &artifact)
{
    // AbortOnBase64DecodingErrors yields an empty optional on bad input, which becomes a null
    // image whose size fails the size checks.
    const auto bytes = QByteArray::fromBase64Encoding(artifact[QLatin1String("base64")].toString().toLatin1(),
                                                      QByteArray::AbortOnBase64DecodingErrors);
    return bytes ? QImage::fromData(*bytes, "JPEG") : QImage();
}

class BackendHttp : public testing::Test
{
protected:
    // A backend that failed to start stops each test here, with its log in the message.
    void SetUp() override { ASSERT_TRUE(backend.isRunning()) << backend.log().toStdString(); }

    BackendProcess backend;
    BackendClient client;
};

} // namespace

TEST_F(BackendHttp, TextToImageReturnsOneJpegPerSampleAtTheRequestedSize)
{
    // A tall non-square size with two samples checks both the artifact size and that the artifact
    // count follows samples.
    QJsonObject request = textRequest(768, 1344, 2);
    request[QStringLiteral("style_preset")] = QStringLiteral("neon-punk");
    const BackendAnswer answer = client.post(backend.url(QStringLiteral("/app/text-to-image")), request);

    ASSERT_EQ(answer.status, 200) << answer.body.left(300).toStdString();
    const QJsonArray artifacts = answer.json()[QLatin1String("artifacts")].toArray();
    ASSERT_EQ(artifacts.size(), 2);
    for (const QJsonValue &artifact : artifacts) {
        EXPECT_EQ(decodeArtifact(artifact).size(), QSize(768, 1344));
        EXPECT_TRUE(artifact[QLatin1String("seed")].isDouble());
        EXPECT_EQ(artifact[QLatin1String("finishReason")].toString(), QStringLiteral("SUCCESS"));
    }
}

TEST_F(BackendHttp, AGivenSeedIsUsedAndGivesTheSamePictureAgain)
{
    QJsonObject request = textRequest(128, 128, 2);
    request[QStringLiteral("seed")] = 1234;
    const BackendAnswer first = client.post(backend.url(QStringLiteral("/app/text-to-image")), request);
    const BackendAnswer second = client.post(backend.url(QStringLiteral("/app/text-to-image")), request);

    const QJsonArray artifacts = first.json()[QLatin1String("artifacts")].toArray();
    ASSERT_EQ(artifacts.size(), 2);
    // The given seed goes to the first sample and the next value to the second, 1234 then 1235;
    // equal bodies from two calls show the rendering repeats exactly.
    EXPECT_EQ(artifacts[0][QLatin1String("seed")].toInteger(), 1234);
    EXPECT_EQ(artifacts[1][QLatin1String("seed")].toInteger(), 1235);
    EXPECT_EQ(first.body, second.body);
}

TEST_F(BackendHttp, ImageToImageBlendsTheInitPictureAtTheRequestedSize)
{
    // A near-white 300×200 picture, unlike the 1344×768 output in size and aspect, so the backend
    // must scale it; the pixel checked is the output's centre.
    QImage init(300, 200, QImage::Format_RGB32);
    init.fill(QColor(250, 250, 250));
    QJsonObject request = textRequest(1344, 768);
    request[QStringLiteral("init_image")] = jpegBase64(init);
    request[QStringLiteral("image_strength")] = 0.95;
    const BackendAnswer answer = client.post(backend.url(QStringLiteral("/app/image-to-image")), request);

    ASSERT_EQ(answer.status, 200) << answer.body.left(300).toStdString();
    const QJsonArray artifacts = answer.json()[QLatin1String("artifacts")].toArray();
    ASSERT_EQ(artifacts.size(), 1);
    const QImage picture = decodeArtifact(artifacts[0]);
    ASSERT_EQ(picture.size(), QSize(1344, 768));
    // Strength 0.95 keeps almost all of the white init picture.
    EXPECT_GT(qGray(picture.pixel(672, 384)), 200);
}

TEST_F(BackendHttp, BadRequestsGetTheBackendsErrorRecord)
{
    // Both lambdas take the object by value, so each case starts from the same valid request.
    const auto with = [](QJsonObject object, const char *key, const QJsonValue &value) {
        object[QLatin1String(key)] = value;
        return object;
    };
    const auto without = [](QJsonObject object, const char *key) {
        object.remove(QLatin1String(key));
        return object;
    };
    const QJsonObject text = textRequest(512, 512);
    // A valid base64 JPEG, so the strength case fails on strength alone.
    const QJsonObject image = with(text, "init_image", jpegBase64(QImage(16, 16, QImage::Format_RGB32)));
    const QByteArray textPath = "/app/text-to-image";
    const QByteArray imagePath = "/app/image-to-image";
    const auto json = [](const QJsonObject &object) { return QJsonDocument(object).toJson(); };

    // Each case gives the path, the body, the expected HTTP status and the error name expected in
    // responseText; the limits probed are whole sides from 64 to 2048, 1 to 10 samples, a
    // non-negative seed and a strength of at most 1.
    const struct
    {
        const char *what;
        QByteArray path;
        QByteArray body;
        int status;
        const char *name;
    } cases[] = {
        {"empty prompt list", textPath, json(with(text, "text_prompts", QJsonArray{})), 400,
         "invalid_prompts"},
        {"no prompt list", textPath, json(without(text, "text_prompts")), 400, "invalid_prompts"},
        {"empty prompt text", textPath,
         json(with(text, "text_prompts", QJsonArray{QJsonObject{{QStringLiteral("text"), QString()}}})), 400,
         "invalid_prompts"},
        {"blank prompt text", textPath,
         json(with(text, "text_prompts",
                   QJsonArray{QJsonObject{{QStringLiteral("text"), QStringLiteral("  ")}}})),
         400, "invalid_prompts"},
        {"width below 64", textPath, json(with(text, "width", 32)), 400, "invalid_dimensions"},
        {"height above 2048", textPath, json(with(text, "height", 4096)), 400, "invalid_dimensions"},
        {"fractional width", textPath, json(with(text, "width", 512.5)), 400, "invalid_dimensions"},
        {"no height", textPath, json(without(text, "height")), 400, "invalid_dimensions"},
        {"no samples", textPath, json(with(text, "samples", 0)), 400, "invalid_samples"},
        {"eleven samples", textPath, json(with(text, "samples", 11)), 400, "invalid_samples"},
        {"unknown style", textPath, json(with(text, "style_preset", QStringLiteral("oil-paint"))), 400,
         "invalid_style_preset"},
        {"negative seed", textPath, json(with(text, "seed", -1)), 400, "invalid_seed"},
        {"not JSON", textPath, "prompt=hello", 400, "invalid_json"},
        {"JSON but not an object", textPath, "[1, 2]", 400, "invalid_json"},
        {"empty body", textPath, "", 400, "invalid_json"},
        {"no init picture", imagePath, json(text), 400, "invalid_init_image"},
        {"init picture not base64", imagePath, json(with(text, "init_image", QStringLiteral("***"))), 400,
         "invalid_init_image"},
        {"init picture not a picture", imagePath,
         json(with(text, "init_image", QString::fromLatin1(QByteArray("hello").toBase64()))), 400,
         "invalid_init_image"},
        {"strength above one", imagePath, json(with(image, "image_strength", 1.5)), 400,
         "invalid_image_strength"},
        {"unknown path", "/app/upscale", json(text), 404, "not_found"},
    };
    for (const auto &c : cases) {
        // Bodies go out as raw bytes so non-JSON and empty bodies can be sent; every error, 404
        // included, must repeat its status inside the record and carry a non-empty id and a string
        // message.
        const BackendAnswer answer = client.post(backend.url(QString::fromLatin1(c.path)), c.body);
        const QJsonObject record = answer.json();
        const QJsonObject responseText = record[QLatin1String("responseText")].toObject();
        EXPECT_EQ(answer.status, c.status) << c.what;
        EXPECT_EQ(record[QLatin1String("statusCode")].toInt(), c.status) << c.what;
        EXPECT_EQ(responseText[QLatin1String("name")].toString(), QLatin1String(c.name)) << c.what;
        EXPECT_FALSE(responseText[QLatin1String("id")].toString().isEmpty()) << c.what;
        EXPECT_TRUE(responseText[QLatin1String("message")].isString()) << c.what;
    }
}

TEST_F(BackendHttp, OnlyPostIsAnswered)
{
    // GET on a valid path must be refused with 405 and the method_not_allowed record.
    const BackendAnswer answer = client.get(backend.url(QStringLiteral("/app/text-to-image")));
    EXPECT_EQ(answer.status, 405);
    EXPECT_EQ(answer.json()[QLatin1String("responseText")][QLatin1String("name")].toString(),
              QStringLiteral("method_not_allowed"));
}

// Bodies of any size up to the limit are read whole and answered: a detailed reference
// picture makes an image request of many megabytes.
TEST_F(BackendHttp, AnswersBodiesUpToThirtyTwoMebibytes)
{
    // A 2600×2000 BMP is uncompressed: 2600 × 2000 × 3 = 15,600,000 bytes of pixels, which base64
    // grows by a third to about 20.8 MB.
    QImage detailed(2600, 2000, QImage::Format_RGB888);
    detailed.fill(QColor(240, 240, 240));
    QByteArray bmp;
    QBuffer buffer(&bmp);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(detailed.save(&buffer, "BMP"));
    QJsonObject picture = textRequest(1344, 768);
    picture[QStringLiteral("init_image")] = QString::fromLatin1(bmp.toBase64());
    picture[QStringLiteral("image_strength")] = 0.95;
    const QByteArray twentyMegabytes = QJsonDocument(picture).toJson(QJsonDocument::Compact);
    ASSERT_GT(twentyMegabytes.size(), 20'000'000);

    QJsonObject almostTheLimit = textRequest(1344, 768);
    // 32 MiB less 1000 characters leaves room for the rest of the JSON, so the whole body stays at
    // or under 33,554,432 bytes; the run of base64 letters decodes to no picture.
    almostTheLimit[QStringLiteral("init_image")] = QString(32 * 1024 * 1024 - 1000, QLatin1Char('A'));
    const QByteArray atTheLimit = QJsonDocument(almostTheLimit).toJson(QJsonDocument::Compact);
    ASSERT_LE(atTheLimit.size(), 32 * 1024 * 1024);

    const BackendAnswer answered =
        client.post(backend.url(QStringLiteral("/app/image-to-image")), twentyMegabytes);
    ASSERT_EQ(answered.status, 200) << answered.body.left(300).toStdString();
    EXPECT_EQ(decodeArtifact(answered.json()[QLatin1String("artifacts")][0]).size(), QSize(1344, 768));
    // No picture, but read to its end and answered with the backend's error record.
    const BackendAnswer refused = client.post(backend.url(QStringLiteral("/app/image-to-image")), atTheLimit);
    EXPECT_EQ(refused.status, 400) << refused.body.left(300).toStdString();
    EXPECT_EQ(refused.json()[QLatin1String("responseText")][QLatin1String("name")].toString(),
              QStringLiteral("invalid_init_image"));
}

TEST_F(BackendHttp, RefusesAnOversizedBodyBeforeReadingIt)
{
    // Announces 40 MB but sends only the head: the answer must come without the body.
    const QByteArray answer = BackendClient::raw(backend.port(), "POST /app/text-to-image HTTP/1.1\r\n"
                                                                 "Host: 127.0.0.1\r\n"
                                                                 "Content-Type: application/json\r\n"
                                                                 "Content-Length: 40000000\r\n\r\n{");
    // Only the head and one body byte were sent, so a 413 shows the server judged the declared
    // Content-Length alone; raw returns once the server closes.
    EXPECT_TRUE(answer.startsWith("HTTP/1.1 413")) << answer.toStdString();
    EXPECT_TRUE(answer.contains("payload_too_large")) << answer.toStdString();
}

TEST_F(BackendHttp, RefusesABodyWithoutADeclaredLength)
{
    // Chunked encoding declares no Content-Length, and the server answers 411 Length Required.
    const QByteArray answer =
        BackendClient::raw(backend.port(), "POST /app/text-to-image HTTP/1.1\r\n"
                                           "Host: 127.0.0.1\r\n"
                                           "Transfer-Encoding: chunked\r\n\r\n1\r\n{\r\n");
    EXPECT_TRUE(answer.startsWith("HTTP/1.1 411")) << answer.toStdString();
}

TEST_F(BackendHttp, LogsOneLinePerRequest)
{
    // The second body is not JSON, so one line must end with status 200 and the other with 400.
    client.post(backend.url(QStringLiteral("/app/text-to-image")), textRequest(64, 64));
    client.post(backend.url(QStringLiteral("/app/text-to-image")), QByteArray("nope"));

    // The log comes from a separate process and may arrive after the answer, so each line is
    // waited for; the pattern needs method, path, status and whole milliseconds closing the line.
    EXPECT_TRUE(
        backend.waitForLog(QRegularExpression(QStringLiteral("POST /app/text-to-image 200 \\d+ ms\n"))))
        << backend.log().toStdString();
    EXPECT_TRUE(
        backend.waitForLog(QRegularExpression(QStringLiteral("POST /app/text-to-image 400 \\d+ ms\n"))))
        << backend.log().toStdString();
}
