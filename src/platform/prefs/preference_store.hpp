#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mg {

// What came back from a damaged store when it opened: the rows copied into the fresh one,
// and whether some could not be read.
struct StoreSalvage {
    int rowsKept = 0;
    bool rowsLost = false;
};

// The three kinds of value a preference holds.
enum class PreferenceType { Int, Float, Text };

// The persistent key-value store that holds the player's progress, balances, inventory and
// the save record. Keys are case-sensitive; a value is a 32-bit integer, a 32-bit float or a
// text. Every key holds one value of one type: a key stored with one type reads as absent
// through the getters of the other two (0, 0.0f, ""), while hasKey still reports it.
// No operation reports an error; an absent key reads as its type's default.
// All calls come from the main thread.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    virtual int getInt(std::string_view key) const = 0;
    virtual void setInt(std::string_view key, int value) = 0;
    virtual float getFloat(std::string_view key) const = 0;
    virtual void setFloat(std::string_view key, float value) = 0;
    virtual std::string getText(std::string_view key) const = 0;
    virtual void setText(std::string_view key, std::string_view value) = 0;
    virtual bool hasKey(std::string_view key) const = 0;
    // The type of the value stored under key; nullopt when absent. The game never asks;
    // the QA harness does, to show a value as it is stored.
    virtual std::optional<PreferenceType> typeOf(std::string_view key) const = 0;
    virtual void deleteKey(std::string_view key) = 0;
    // Every key held, in key order: what a mission's recording copies to start from.
    virtual std::vector<std::string> keys() const = 0;

    // Called when the game is paused or sent to the background: the last chance the
    // store may get to settle its files before the system ends the process.
    virtual void flush() {}

    // Some change is not on disk yet, as a write could not be made (a full disk, an I/O
    // error): the values read back are the ones written, and the store retries with each
    // later write, but a restart before one succeeds would lose them.
    virtual bool writesLost() const { return false; }
    // The store's file is no longer where it was opened (its folder deleted or moved away):
    // no write of this run can reach the next one.
    virtual bool fileTakenAway() const { return false; }
    // Set when the store found its file damaged or of another shape at the start.
    virtual std::optional<StoreSalvage> salvaged() const { return std::nullopt; }

    // The writes between beginGroup() and endGroup() reach the disk together or not at all:
    // a process killed or a write failing between two of them keeps none, never half a trade
    // (a balance charged and the goods not given). Groups nest; the outermost endGroup()
    // ends it. Reads inside a group see its writes at once.
    virtual void beginGroup() {}
    virtual void endGroup() {}
};

}  // namespace mg
