#pragma once

#include "BackendError.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>
#include <variant>

// A text-to-image or image-to-image request as the backend reads it from the
// snake_case JSON body, checked against the backend's limits.
struct GenerationRequest
{
    enum class Kind
    {
        textToImage,
        imageToImage
    };

    static constexpr int minimumSide = 64;
    static constexpr int maximumSide = 2048;
    static constexpr int maximumSamples = 10;
    static constexpr double defaultImageStrength = 0.35;

    Kind kind = Kind::textToImage;
    QString prompt; // the prompt texts joined with ", "
    int width = 0;
    int height = 0;
    int samples = 1;
    QString stylePreset; // empty for none
    std::optional<qint64> seed;
    QImage initImage;
    double imageStrength = defaultImageStrength;

    static std::variant<GenerationRequest, BackendError> parse(Kind kind, const QByteArray &body);
};
