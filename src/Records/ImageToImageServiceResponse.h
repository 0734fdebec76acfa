#pragma once

#include "ServiceResponse.h"

struct ImageToImageEndpoint;
// The reply of the image-to-image endpoint.
using ImageToImageServiceResponse = ServiceResponse<ImageToImageEndpoint>;
