#pragma once
#include "platform/engine/component.hpp"
#include "player_data/record_cipher.hpp"
#include "player_data/save_state.hpp"

namespace mg {

// Owns the save record for the whole run: loads it once when it becomes the live manager
// and stores it again whenever a caller asks. Callers reach the record through
// SaveManager::Instance->state, change its fields and call Save(). The first live manager
// wins and is kept across scene loads; a later copy destroys its own object.
//
// It becomes live in onCreate, so every other component of the scene sees the loaded
// record in its onStart.
class SaveManager : public Component {
public:
    static inline SaveManager* Instance = nullptr;

    SaveState state;

    ~SaveManager() override;

    // Stores state under "save": Helper::Serialize, then the encryption of Helper::Encrypt.
    // A float setting that is not finite or outside its slider's range is first put back
    // to its default, in state too, so that such a value is never stored.
    void Save();
    // Reads the stored record into state, each float setting checked as Save() does.
    // Without a stored record, or with one that cannot be read, state takes the defaults
    // and is saved at once; an unreadable text is first kept aside (UnreadableSaves) so
    // that nothing the player had is overwritten.
    void Load();
    // Deletes the stored record; state stays as it is, the next run starts from defaults.
    void ResetSave();
    // Bit (index & 31) of weaponUnlocked, in memory only.
    void UnlockWeapon(int index);
    bool isWeaponUnlocked(int index) const;

protected:
    void onCreate() override;
    void onDestroy() override;

private:
    void retire();  // gives up Instance if this is the live manager

    RecordCipher cipher;  // re-encrypts only what changed since the last save
};

}  // namespace mg
