/*
 * Records events in a bounded queue, passes them on to the inner service if there is one, and
 * answers queries by scanning the queue.
 */
#include "platform/services/recording_analytics.hpp"

#include <algorithm>

namespace mg {

void RecordingAnalytics::customEvent(std::string name, AnalyticsData data) {
    // Dropping before adding holds the size at 4096 at most: event 4097 pushes out the first,
    // which hasEvent can then no longer find.
    if (recorded.size() == EventLimit) recorded.pop_front();
    // Copied here because the forwarding call below moves from both.
    recorded.push_back({name, data});
    if (inner) inner->customEvent(std::move(name), std::move(data));
}

bool RecordingAnalytics::hasEvent(std::string_view name,
                                  const std::map<std::string, std::string>& mustMatch) const {
    const auto matches = [&](const AnalyticsEvent& event) {
        if (event.name != name) return false;
        return std::all_of(mustMatch.begin(), mustMatch.end(), [&](const auto& wanted) {
            const auto found = event.data.find(wanted.first);
            return found != event.data.end() && analyticsText(found->second) == wanted.second;
        });
    };
    return std::any_of(recorded.begin(), recorded.end(), matches);
}

}  // namespace mg
