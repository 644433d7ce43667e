/*
 * Reduces a running mission's state to three 32-bit hashes, so that a recorded and a replayed run
 * can be compared without keeping the state itself. missionStateHash gives each part a fresh
 * Hasher, so a difference in one part leaves the other two hashes alone, and describeDifference
 * turns the comparison into words. The values, their types and the order they are added in all
 * shape the result, so a change to any of them makes earlier recordings differ.
 */
#include "app/replay/mission_state_hash.hpp"

#include <bit>
#include <cstring>
#include <string_view>

#include "gameplay/enemies/enemy_health.hpp"
#include "gameplay/player/first_person_player.hpp"
#include "mission/game_manager.hpp"
#include "platform/engine/engine.hpp"
#include "platform/prefs/preference_store.hpp"

namespace mg {

namespace {

// FNV-1a over the bytes of each value, in the order they are added.
class Hasher {
public:
    void bytes(const void* data, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) value = (value ^ p[i]) * 16777619u;
    }
    template <class T>
    void add(const T& v) {
        // The raw bytes go in, so T must be a plain value without padding; a string has to go
        // through text() instead.
        bytes(&v, sizeof v);
    }
    void text(std::string_view s) {
        // The length goes first, so that "ab" then "c" does not hash like "a" then "bc".
        add(s.size());
        bytes(s.data(), s.size());
    }
    void pose(const SceneObject& object) {
        const glm::mat4 m = object.worldMatrix();
        // glm indexes by column first; the bottom row is left out, since it is constant in an
        // affine transform.
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 3; ++r) add(m[c][r]);
    }
    std::uint32_t result() const { return value; }

private:
    std::uint32_t value = 2166136261u;
};

std::uint32_t playerHash(const Engine& engine) {
    Hasher h;
    // With no player the hash stays at its starting value.
    if (const FirstPersonPlayer* player = FirstPersonPlayer::find(engine)) {
        h.pose(player->object());
        h.add(player->hitPoints);
    }
    return h.result();
}

std::uint32_t enemiesHash(const Engine& engine) {
    Hasher h;
    for (const EnemyHealth* enemy : engine.findAll<EnemyHealth>()) {
        h.pose(enemy->object());
        h.add(enemy->hitPoints);
        h.add(enemy->dead());
    }
    return h.result();
}

std::uint32_t countersHash(const Engine& engine, const PreferenceStore& store) {
    Hasher h;
    h.add(engine.clock().gameTime());
    h.add(engine.clock().timeScale());
    if (const GameManager* game = GameManager::Instance) {
        h.add(game->enemyKilled);
        h.add(game->headShot);
        h.add(game->totalTime);
        h.add(game->isLevelFailed);
        h.add(game->isLevelCompleted);
        h.add(game->totalReward);
    }
    for (const std::string& key : store.keys()) {
        h.text(key);
        switch (store.typeOf(key).value_or(PreferenceType::Int)) {
            case PreferenceType::Int:
                h.add(store.getInt(key));
                break;
            case PreferenceType::Float:
                h.add(store.getFloat(key));
                break;
            case PreferenceType::Text:
                h.text(store.getText(key));
                break;
        }
    }
    return h.result();
}

}  // namespace

StateHash missionStateHash(const Engine& engine, const PreferenceStore& store) {
    return {playerHash(engine), enemiesHash(engine), countersHash(engine, store)};
}

std::string describeDifference(const StateHash& recorded, const StateHash& replayed) {
    // Stays empty when all three hashes agree.
    std::string parts;
    auto note = [&](bool differs, const char* part) {
        if (!differs) return;
        if (!parts.empty()) parts += ", ";
        parts += part;
    };
    note(recorded.player != replayed.player, "the player");
    note(recorded.enemies != replayed.enemies, "the enemies");
    note(recorded.counters != replayed.counters, "the counters and the store");
    return parts;
}

}  // namespace mg
