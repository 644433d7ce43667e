#pragma once
#include <functional>
#include <map>
#include <string>
#include <variant>

#include "platform/prefs/preference_store.hpp"

namespace mg {

// A preference store that lives and dies with the process: for unit tests and for runs
// that must leave nothing on disk.
class MemoryPreferenceStore : public PreferenceStore {
public:
    int getInt(std::string_view key) const override;
    void setInt(std::string_view key, int value) override;
    float getFloat(std::string_view key) const override;
    void setFloat(std::string_view key, float value) override;
    std::string getText(std::string_view key) const override;
    void setText(std::string_view key, std::string_view value) override;
    bool hasKey(std::string_view key) const override;
    std::optional<PreferenceType> typeOf(std::string_view key) const override;
    void deleteKey(std::string_view key) override;
    std::vector<std::string> keys() const override;

private:
    using Value = std::variant<int, float, std::string>;

    // The stored value if the key holds one of type T, else T's default.
    template <class T>
    T read(std::string_view key) const;

    std::map<std::string, Value, std::less<>> values;
};

}  // namespace mg
