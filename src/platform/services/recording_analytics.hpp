#pragma once
#include <cstddef>
#include <deque>
#include <map>
#include <string>
#include <string_view>

#include "platform/services/analytics.hpp"
#include "platform/services/analytics_event.hpp"

namespace mg {

// Keeps the events in memory, in order, so that tests and scripts can ask what was sent:
// the latest EventLimit of them, so that hours of play keep their memory. Forwards each one
// to an inner service when given one (the game puts it in front of the log file).
class RecordingAnalytics : public Analytics {
public:
    explicit RecordingAnalytics(Analytics* forwardTo = nullptr) : inner(forwardTo) {}

    void customEvent(std::string name, AnalyticsData data) override;

    static constexpr std::size_t EventLimit = 4096;

    const std::deque<AnalyticsEvent>& events() const { return recorded; }
    // Some event was named name and had, for each entry of mustMatch, that key with a
    // value whose text (analyticsText) equals the entry's value. Extra keys do not count.
    bool hasEvent(std::string_view name,
                  const std::map<std::string, std::string>& mustMatch = {}) const;
    void clear() { recorded.clear(); }

private:
    Analytics* inner;
    std::deque<AnalyticsEvent> recorded;
};

}  // namespace mg
