#include "ArtifactRenderer.h"

#include "ArtGenerator.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>

namespace {

// The backend sends JPEG pictures; this quality keeps them close to the render.
constexpr int jpegQuality = 92;

QByteArray jpegBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", jpegQuality);
    return bytes;
}

} // namespace

QByteArray ArtifactRenderer::reply(GenerationRequest request)
{
    // Without a seed each picture gets a random one; with one, the pictures use it and the
    // numbers after it, so that several samples differ. The reply names the seed used.
    const auto randomSeed = [] { return QRandomGenerator::global()->bounded(Q_INT64_C(4294967296)); };
    QJsonArray artifacts;
    for (int index = 0; index < request.samples; ++index) {
        const qint64 seed = request.seed ? *request.seed + index : randomSeed();
        artgen::ArtRecipe recipe;
        recipe.prompt = request.prompt;
        recipe.seed = static_cast<std::uint64_t>(seed);
        recipe.style = request.stylePreset;
        recipe.width = request.width;
        recipe.height = request.height;
        if (request.kind == GenerationRequest::Kind::imageToImage) {
            recipe.initImage = request.initImage;
            recipe.initStrength = request.imageStrength;
        }
        const QImage picture = artgen::ArtGenerator::render(recipe);
        artifacts.append(QJsonObject{
            {QStringLiteral("base64"), QString::fromLatin1(jpegBytes(picture).toBase64())},
            {QStringLiteral("seed"), seed},
            {QStringLiteral("finishReason"), QStringLiteral("SUCCESS")},
        });
    }
    return QJsonDocument(QJsonObject{{QStringLiteral("artifacts"), artifacts}})
        .toJson(QJsonDocument::Compact);
}
