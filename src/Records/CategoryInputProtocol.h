#pragma once

#include "AnalyticTrackable.h"
#include "ImageRepresantable.h"
#include "NameRespresantable.h"

// An item of a picker: named, pictured and logged when chosen.
template <typename Item>
concept CategoryInputProtocol =
    AnalyticTrackable<Item> && ImageRepresantable<Item> && NameRespresantable<Item>;
