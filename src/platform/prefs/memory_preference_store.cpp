/*
 * Keeps preferences in a sorted map from key to a variant of int, float or text. Setters replace
 * whatever the key held, its type included, and the getters share one typed read that never
 * converts between types.
 */
#include "platform/prefs/memory_preference_store.hpp"

namespace mg {

template <class T>
T MemoryPreferenceStore::read(std::string_view key) const {
    const auto found = values.find(key);
    if (found == values.end()) return T{};
    // Null when the key holds another type: after setInt with 3, getFloat gives 0 and not 3.
    const T* typed = std::get_if<T>(&found->second);
    return typed ? *typed : T{};
}

int MemoryPreferenceStore::getInt(std::string_view key) const {
    return read<int>(key);
}

void MemoryPreferenceStore::setInt(std::string_view key, int value) {
    values.insert_or_assign(std::string(key), value);
}

float MemoryPreferenceStore::getFloat(std::string_view key) const {
    return read<float>(key);
}

void MemoryPreferenceStore::setFloat(std::string_view key, float value) {
    values.insert_or_assign(std::string(key), value);
}

std::string MemoryPreferenceStore::getText(std::string_view key) const {
    return read<std::string>(key);
}

void MemoryPreferenceStore::setText(std::string_view key, std::string_view value) {
    values.insert_or_assign(std::string(key), std::string(value));
}

bool MemoryPreferenceStore::hasKey(std::string_view key) const {
    return values.contains(key);
}

void MemoryPreferenceStore::deleteKey(std::string_view key) {
    // Deleting an absent key does nothing.
    if (const auto found = values.find(key); found != values.end()) values.erase(found);
}

std::optional<PreferenceType> MemoryPreferenceStore::typeOf(std::string_view key) const {
    const auto found = values.find(key);
    if (found == values.end()) return std::nullopt;
    // The cast holds only while PreferenceType lists its types in the order of Value: int 0, float
    // 1, text 2.
    return static_cast<PreferenceType>(found->second.index());  // the variant's order
}

std::vector<std::string> MemoryPreferenceStore::keys() const {
    std::vector<std::string> held;
    held.reserve(values.size());
    // The map's order makes the list sorted by key.
    for (const auto& entry : values) held.push_back(entry.first);
    return held;
}

}  // namespace mg
