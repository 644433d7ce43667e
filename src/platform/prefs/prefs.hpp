#pragma once
#include <string>
#include <string_view>

#include "platform/prefs/preference_store.hpp"

namespace mg {

// The one door through which game code reaches the preference store. The application binds
// the store before the first frame; tests bind a memory store. While nothing is bound,
// reads return the defaults and writes are dropped, so code that runs before the binding
// (or in a test that needs no store) behaves as on a fresh install.
class Prefs {
public:
    static void bind(PreferenceStore* store);  // nullptr unbinds
    static PreferenceStore* store();

    static int getInt(std::string_view key);
    static void setInt(std::string_view key, int value);
    static float getFloat(std::string_view key);
    static void setFloat(std::string_view key, float value);
    static std::string getText(std::string_view key);
    static void setText(std::string_view key, std::string_view value);
    static bool hasKey(std::string_view key);
    static void deleteKey(std::string_view key);
    static bool writesLost();
    static bool fileTakenAway();

    // Holds the writes made while it lives to one group of the bound store (see
    // PreferenceStore::beginGroup): the writes of one trade are kept all or none.
    class WriteGroup {
    public:
        WriteGroup();
        ~WriteGroup();
        WriteGroup(const WriteGroup&) = delete;
        WriteGroup& operator=(const WriteGroup&) = delete;

    private:
        PreferenceStore* store;  // the one bound when the group began
    };
};

}  // namespace mg
