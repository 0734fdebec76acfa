#pragma once

#include "Analytics/AnalyticsParameters.h"
#include "Analytics/Event.h"

#include <concepts>

// An item whose choice is logged: the event and its properties.
template <typename Item>
concept AnalyticTrackable = std::same_as<decltype(Item::selectedEventName), Event> &&
    std::same_as<decltype(Item::analyticProperties), AnalyticsParameters>;
