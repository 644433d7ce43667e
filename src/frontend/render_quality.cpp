#include "frontend/render_quality.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace mg {

std::optional<QualityPreset> qualityPreset(std::string_view name) {
    // Low also halves the frame rate: on a phone that is most of the battery saved. It draws
    // no shadow and an explosion's flash and fireball alone; medium keeps the blobs under
    // soldiers and grenades but not the walls' long cast shadows.
    constexpr WorldDetail Full{};
    constexpr WorldDetail BlobsOnly{.castShadows = false};
    constexpr WorldDetail Bare{.blobShadows = false, .castShadows = false, .richExplosions = false};
    constexpr std::array<std::pair<std::string_view, QualityPreset>, 4> Presets{{
        {"auto", {1.0f, true, 60, Full}},
        {"low", {0.5f, false, 30, Bare}},
        {"medium", {0.75f, false, 60, BlobsOnly}},
        {"high", {1.0f, false, 60, Full}},
    }};
    for (const auto& [presetName, preset] : Presets)
        if (presetName == name) return preset;
    return std::nullopt;
}

float RenderScaleGovernor::startFor(double screenPixels) {
    constexpr double Comfortable = 1280.0 * 720.0;
    if (screenPixels <= Comfortable) return Highest;
    const auto fitting = static_cast<float>(std::sqrt(Comfortable / screenPixels));
    return std::max(Lowest, std::floor(fitting / Step) * Step);
}

RenderScaleGovernor::RenderScaleGovernor(double budgetSeconds, float startScale)
    : budget(budgetSeconds), current(std::clamp(startScale, Lowest, Highest)) {
    window.reserve(WindowFrames);
}

void RenderScaleGovernor::frameDone(double workSeconds) {
    window.push_back(workSeconds);
    if (window.size() < static_cast<std::size_t>(WindowFrames)) return;
    const auto at = window.begin() + (WindowFrames * 9) / 10;
    std::nth_element(window.begin(), at, window.end());
    const double slow = *at;
    window.clear();
    if (slow > budget * TooSlow) {
        if (current > Lowest) windowsToRise = std::min(LongestWaitToRise, windowsToRise * 2);
        current = std::max(Lowest, current - Step);
        goodWindows = 0;
    } else if (slow < budget * RoomToRise && current < Highest) {
        if (++goodWindows >= windowsToRise) {
            current = std::min(Highest, current + Step);
            goodWindows = 0;
        }
    } else {
        goodWindows = 0;
    }
}

}  // namespace mg
