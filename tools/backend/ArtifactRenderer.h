#pragma once

#include "GenerationRequest.h"

#include <QByteArray>

// Draws the pictures of a request and writes the success reply:
// {"artifacts": [{"base64": ..., "seed": ..., "finishReason": "SUCCESS"}, ...]}
class ArtifactRenderer
{
public:
    // Runs on a worker thread; the request is taken by value for that reason.
    static QByteArray reply(GenerationRequest request);
};
