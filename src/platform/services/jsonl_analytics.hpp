#pragma once
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/services/analytics.hpp"

namespace mg {

// Appends each event to a file as one JSON object a line:
//   {"event":"LevelStart","data":{"V119":7},"time":1718000000.25}
// time is the wall clock in seconds since 1970. Each line is flushed as it is written,
// so a killed process loses no event already sent. A file that cannot be opened or
// written is reported once on stderr and the events are dropped.
class JsonlAnalytics : public Analytics {
public:
    explicit JsonlAnalytics(std::filesystem::path file);

    void customEvent(std::string name, AnalyticsData data) override;

private:
    void reportFailureOnce();

    std::filesystem::path path;
    std::ofstream out;
    bool failureReported = false;
};

}  // namespace mg
