#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

namespace mg {

// Keeps values that are costly to make (text textures, fonts, layouts) while they are in
// use. An entry that no frame has asked for in maxIdleFrames goes at the end of a frame,
// and beyond capacity the longest unused go first; entries used in the current frame always
// stay, so a busy screen never loses what it is drawing.
template <class Key, class Value, class Hash = std::hash<Key>>
class FrameCache {
public:
    FrameCache(std::size_t maxEntries, std::uint64_t maxIdleFrames)
        : capacity(maxEntries), maxIdle(maxIdleFrames) {}

    // The value, marked as used this frame; null when absent.
    Value* find(const Key& key) {
        auto it = entries.find(key);
        if (it == entries.end()) return nullptr;
        it->second.lastUsed = frame;
        return &it->second.value;
    }

    Value& insert(Key key, Value value) {
        auto& entry =
            entries.insert_or_assign(std::move(key), Entry{std::move(value), frame}).first->second;
        return entry.value;
    }

    void endFrame() {
        std::erase_if(entries,
                      [&](const auto& item) { return frame - item.second.lastUsed >= maxIdle; });
        if (entries.size() > capacity) evictOldest();
        ++frame;
    }

    std::size_t size() const { return entries.size(); }
    void clear() { entries.clear(); }

private:
    struct Entry {
        Value value;
        std::uint64_t lastUsed;
    };

    void evictOldest() {
        std::vector<std::pair<std::uint64_t, const Key*>> ages;
        ages.reserve(entries.size());
        for (const auto& [key, entry] : entries)
            if (entry.lastUsed != frame) ages.emplace_back(entry.lastUsed, &key);
        std::sort(ages.begin(), ages.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<Key> doomed;
        for (const auto& [age, key] : ages) {
            if (entries.size() - doomed.size() <= capacity) break;
            doomed.push_back(*key);
        }
        for (const Key& key : doomed) entries.erase(key);
    }

    std::unordered_map<Key, Entry, Hash> entries;
    std::size_t capacity;
    std::uint64_t maxIdle;
    std::uint64_t frame = 0;
};

}  // namespace mg
