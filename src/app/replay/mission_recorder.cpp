#include "app/replay/mission_recorder.hpp"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <system_error>

#include "app/replay/build_identity.hpp"
#include "app/replay/mission_state_hash.hpp"
#include "mission/game_manager.hpp"
#include "platform/engine/engine.hpp"
#include "platform/prefs/preference_store.hpp"
#include "player_data/preference_keys.hpp"
#include "presentation/scene_names.hpp"

namespace mg {

namespace {

constexpr std::string_view Extension = ".mgreplay";

std::vector<StoredPreference> copyOf(const PreferenceStore& store) {
    std::vector<StoredPreference> copy;
    for (const std::string& key : store.keys()) {
        StoredPreference p{.key = key, .type = store.typeOf(key).value_or(PreferenceType::Int)};
        switch (p.type) {
            case PreferenceType::Int:
                p.intValue = store.getInt(key);
                break;
            case PreferenceType::Float:
                p.floatValue = store.getFloat(key);
                break;
            case PreferenceType::Text:
                p.textValue = store.getText(key);
                break;
        }
        copy.push_back(std::move(p));
    }
    return copy;
}

// "20270103-081512-level7", the name of a recording without its extension.
std::string recordingName(const PreferenceStore& store) {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    return std::string(stamp) + "-level" + std::to_string(store.getInt(keys::currentLevel));
}

// The recording has no end: the game stopped in the middle of its mission.
bool cutOff(const std::filesystem::path& file) {
    try {
        return !readReplayFile(file.string()).end.has_value();
    } catch (const ReplayFormatError&) {
        return true;  // not even its header was written whole
    }
}

ReplayEnd outcome() {
    const GameManager* game = GameManager::Instance;
    if (!game) return ReplayEnd::Left;
    if (game->isLevelCompleted) return ReplayEnd::Won;
    return game->isLevelFailed ? ReplayEnd::Lost : ReplayEnd::Left;
}

}  // namespace

MissionRecorder MissionRecorder::intoFolder(std::filesystem::path folder, bool keepCutOff) {
    return MissionRecorder(std::move(folder), true, keepCutOff);
}

MissionRecorder MissionRecorder::intoFile(std::filesystem::path file) {
    return MissionRecorder(std::move(file), false, false);
}

void MissionRecorder::input(const InputEvent& event) {
    pendingInput.push_back(event);
}

void MissionRecorder::advertReady(bool ready) {
    if (!encoder || lastAdvertReady == ready) return;
    lastAdvertReady = ready;
    encoder->advertReady(ready);
}

void MissionRecorder::advertResult(ShowResult result) {
    if (encoder) encoder->advertResult(result);
}

void MissionRecorder::beforeFrame(const Game& game, std::uint32_t ticks,
                                  const std::function<bool()>& network) {
    const std::string& loading = game.engine.pendingSceneName();
    if (encoder && !loading.empty()) stop(game);  // leaving the mission, or starting it again
    if (!encoder && loading == scenes::game && !done) start(game, network());
    if (encoder) {
        for (const InputEvent& event : pendingInput) encoder->input(event);
        encoder->frame(ticks);
    }
    pendingInput.clear();
    elapsedTicks += ticks;
    // The network is looked at as each second of the recording begins.
    if (encoder && elapsedTicks >= (secondsWritten + 1ull) * TicksPerSecond) {
        // Its answer holds from the next frame on.
        if (const bool reachable = network(); reachable != lastNetwork) {
            lastNetwork = reachable;
            encoder->network(reachable);
        }
    }
}

void MissionRecorder::afterFrame(const Game& game) {
    if (!encoder) return;
    if (elapsedTicks < (secondsWritten + 1ull) * TicksPerSecond) return;
    ++secondsWritten;
    encoder->second(secondsWritten, missionStateHash(game.engine, game.store));
    write();
}

void MissionRecorder::finish(const Game& game) {
    if (encoder) stop(game);
}

void MissionRecorder::start(const Game& game, bool networkReachable) {
    Random& random = game.engine.random();
    // Each mission draws from a seed of its own, so that it replays without the draws the
    // menus took before it.
    random.seed(random.streamSeed());
    ReplayHeader header{.build = buildIdentity(),
                        .seed = random.seedValue(),
                        .autoplay = game.autoplay,
                        .networkReachable = networkReachable,
                        .advertReady = game.ads.isReady(game.placement),
                        .clock = game.engine.clock().state(),
                        .screen = game.screen,
                        .store = copyOf(game.store)};
    current = target;
    if (rollingFolder) {
        std::error_code ignored;
        std::filesystem::create_directories(target, ignored);
        const std::string name = recordingName(game.store);
        current = target / (name + std::string(Extension));
        // Two missions begun within one second (a quick restart) keep a file each.
        for (int copy = 2; std::filesystem::exists(current, ignored); ++copy)
            current = target / (name + "-" + std::to_string(copy) + std::string(Extension));
    }
    written.clear();
    out.open(current, std::ios::binary | std::ios::trunc);
    if (!out) return;  // a recording never stands in the way of play
    encoder.emplace(header);
    if (game.insets != ScreenInsets{})
        encoder->input({.kind = InputEvent::Kind::ScreenInsets, .insets = game.insets});
    lastAdvertReady = header.advertReady;
    lastNetwork = networkReachable;
    elapsedTicks = 0;
    secondsWritten = 0;
    write();
    if (rollingFolder) pruneOldRecordings();
}

void MissionRecorder::stop(const Game& game) {
    // The last part second ends with a hash of its own, so a replay checks the end too.
    if (elapsedTicks > secondsWritten * static_cast<std::uint64_t>(TicksPerSecond))
        encoder->second(secondsWritten + 1, missionStateHash(game.engine, game.store));
    encoder->end(outcome());
    write();
    out.close();
    encoder.reset();
    if (!rollingFolder) done = true;
}

void MissionRecorder::write() {
    const std::string bytes = encoder->take();
    written += bytes;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    if (!out) encoder.reset();  // a full disk ends the recording, never the mission
}

void MissionRecorder::pruneOldRecordings() const {
    std::error_code failed;
    std::vector<std::filesystem::path> kept;
    for (const auto& entry : std::filesystem::directory_iterator(target, failed)) {
        if (entry.path().extension() != Extension) continue;
        if (keepCutOff && entry.path() != current && cutOff(entry.path())) {
            const auto aside = target / "cut-off";
            std::filesystem::create_directories(aside, failed);
            std::filesystem::rename(entry.path(), aside / entry.path().filename(), failed);
            continue;
        }
        kept.push_back(entry.path());
    }
    // Oldest first: by when each was last written.
    std::sort(kept.begin(), kept.end(), [&](const auto& a, const auto& b) {
        return std::filesystem::last_write_time(a, failed) <
               std::filesystem::last_write_time(b, failed);
    });
    const auto surplus = static_cast<std::ptrdiff_t>(kept.size()) - KeptRecordings;
    for (std::ptrdiff_t i = 0; i < surplus; ++i)
        std::filesystem::remove(kept[static_cast<std::size_t>(i)], failed);
}

}  // namespace mg
