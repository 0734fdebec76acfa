#pragma once

#include "RequestFields.h"
#include "RequestModelProtocol.h"

#include <type_traits>

// Marks the request records that a stored artwork may hold; it adds nothing to the
// request fields. A record opts in by specialising isStoredRequestModel.
template <typename T>
struct isStoredRequestModel : std::false_type
{};

template <typename T>
concept StoredRequestModelProtocol = RequestModelProtocol<T> && isStoredRequestModel<T>::value;
