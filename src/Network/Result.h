#pragma once

#include "APIError.h"
#include "Platform/Foundation/Produced.h"

// The outcome of a backend call: the reply, or the error to show.
template <typename Success>
using Result = Produced<Success, APIError>;
