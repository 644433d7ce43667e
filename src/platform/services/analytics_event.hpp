#pragma once
#include <string>

#include "platform/services/analytics.hpp"

namespace mg {

// An event as the game sent it.
struct AnalyticsEvent {
    std::string name;
    AnalyticsData data;
};

}  // namespace mg
