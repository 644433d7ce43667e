#pragma once
#include "platform/engine/component.hpp"

namespace mg {

struct SaveState;

// The boot controller: shows the busy indicator, puts the preference store into the state
// the rest of the game expects (the first-run values, or a one-time copy of what an old
// save record carries), and after five seconds loads the main menu.
class Preloader : public Component {
public:
    static constexpr double BootSeconds = 5.0;

    // True after a boot that was not a first run; the main menu reads and clears it to
    // greet a returning player.
    static inline bool fromPreloader = false;

    Sequence LoadMainMenu();

    // The boot's first step: the first-run values while no level has been completed,
    // else the one-time copy from the record. Returns whether this was a first run.
    static bool PrepareStore(const SaveState& record);

protected:
    void onStart() override;

private:
    static void writeFirstRunValues();
    // Copies the record's balances and owned weapons into the store, once per install.
    static void copyFromRecord(const SaveState& record);
    void stopBusyIndicator();
};

}  // namespace mg
