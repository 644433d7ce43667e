#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/analytics.hpp"
#include "platform/services/analytics_event.hpp"

namespace mg {

// Keeps every event in memory, in order, so that tests and scripts can ask what was
// sent; forwards each one to an inner service when given one (the game puts it in front
// of the log file).
class RecordingAnalytics : public Analytics {
public:
    explicit RecordingAnalytics(Analytics* forwardTo = nullptr) : inner(forwardTo) {}

    void customEvent(std::string name, AnalyticsData data) override;

    const std::vector<AnalyticsEvent>& events() const { return recorded; }
    // Some event was named name and had, for each entry of mustMatch, that key with a
    // value whose text (analyticsText) equals the entry's value. Extra keys do not count.
    bool hasEvent(std::string_view name,
                  const std::map<std::string, std::string>& mustMatch = {}) const;
    void clear() { recorded.clear(); }

private:
    Analytics* inner;
    std::vector<AnalyticsEvent> recorded;
};

}  // namespace mg
