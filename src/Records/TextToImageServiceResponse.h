#pragma once

#include "ServiceResponse.h"

struct TextToImageEndpoint;
// The reply of the text-to-image endpoint.
using TextToImageServiceResponse = ServiceResponse<TextToImageEndpoint>;
