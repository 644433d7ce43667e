#include "platform/services/jsonl_analytics.hpp"

#include <chrono>
#include <iostream>
#include <nlohmann/json.hpp>

namespace mg {

namespace {

nlohmann::ordered_json toJson(const AnalyticsValue& value) {
    return std::visit([](const auto& v) { return nlohmann::ordered_json(v); }, value);
}

double secondsSinceEpoch() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration<double>(now).count();
}

}  // namespace

JsonlAnalytics::JsonlAnalytics(std::filesystem::path file)
    : path(std::move(file)), out(path, std::ios::app | std::ios::binary) {
    if (!out) reportFailureOnce();
}

void JsonlAnalytics::customEvent(std::string name, AnalyticsData data) {
    if (!out) return;
    nlohmann::ordered_json line;
    line["event"] = std::move(name);
    line["data"] = nlohmann::ordered_json::object();
    for (const auto& [key, value] : data) line["data"][key] = toJson(value);
    line["time"] = secondsSinceEpoch();
    // Texts come from the game and, through the player's name, from the player: a byte
    // sequence that is not UTF-8 is written with replacement characters instead of
    // making the dump throw.
    out << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n'
        << std::flush;
    if (!out) reportFailureOnce();
}

void JsonlAnalytics::reportFailureOnce() {
    if (failureReported) return;
    failureReported = true;
    std::cerr << "marrowgate: analytics: cannot write " << path.string()
              << "; events are dropped\n";
}

}  // namespace mg
