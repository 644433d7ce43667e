#pragma once
#include <map>
#include <string>
#include <variant>

namespace mg {

// One value of an analytics event's dictionary. Levels travel as int so that the log
// keeps them as numbers.
using AnalyticsValue = std::variant<std::string, int, double, bool>;
using AnalyticsData = std::map<std::string, AnalyticsValue>;

// The analytics service: custom events with a name and a dictionary. Sending never
// fails as far as the game is concerned; a service that cannot deliver drops the event.
class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void customEvent(std::string name, AnalyticsData data) = 0;
};

// A value as text, the way scripts compare it: 7, 0.5, true, or the text itself.
std::string analyticsText(const AnalyticsValue& value);

}  // namespace mg
