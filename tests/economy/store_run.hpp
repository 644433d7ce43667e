#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "content/scenes/store_panel.hpp"
#include "platform/audio/null_audio_backend.hpp"
#include "platform/engine/engine.hpp"
#include "platform/prefs/memory_preference_store.hpp"

namespace mg {

class GadgetStore;
class NewStoreManager;
class WeaponStore;

// The store panel as the main menu shows it, in a scene of its own ("StoreTest") with an
// audio manager whose sounds are written down, on a memory store. A test sets the stored
// values it needs, then opens the store.
class StoreRun {
public:
    StoreRun();
    ~StoreRun();
    StoreRun(const StoreRun&) = delete;
    StoreRun& operator=(const StoreRun&) = delete;

    // Loads the scene, shows the store panel and opens the weapons tab, as the main menu does.
    void open();
    // Hides the store panel and shows it again: the stores refresh.
    void reopen();
    // Presses the button at path (inactive objects are found too, and fail to press).
    void press(std::string_view path);

    SceneObject& find(std::string_view path) const;
    bool shown(std::string_view path) const { return find(path).activeInScene(); }
    std::string text(std::string_view path) const;
    std::string picture(std::string_view path) const;
    // The clips asked for since the last call, in order.
    std::vector<std::string> takeSounds();
    void owns(int weaponIndex) { store.setInt("weaponUnlocked-" + std::to_string(weaponIndex), 1); }

    WeaponStore& weapons() const;
    GadgetStore& gadgets() const;
    NewStoreManager& navigation() const;

    MemoryPreferenceStore store;
    NullAudioBackend audio;
    Engine engine;
    StorePanelParts parts;
};

}  // namespace mg
