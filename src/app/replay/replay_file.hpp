#pragma once
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/clock.hpp"
#include "platform/input/input_event.hpp"
#include "platform/prefs/preference_store.hpp"
#include "platform/services/video_ads.hpp"

namespace mg {

// A mission's recording: everything that enters the game from outside while it plays, so
// that the mission can be played again exactly, and a hash of the mission's state each
// second to tell where a replay parts from it.
//
// The file is our own small binary format rather than a general one: it is appended a
// second at a time while the mission plays (a process killed mid-mission keeps all but
// the last second), and most of a second of play is one run of alike frames, so a
// counter and a few varints hold it; a general container or a text format would cost
// far more than the play it holds, or could not be read back after a kill.
//
//   file    = magic "MGREPLAY", version (u16), header, record*
//   header  = build (text), seed (u32), flags (u8: autoplay, network, advert ready),
//             clock (game, real, scale, physics owed: f64; frames: varint),
//             screen (varint x2), store (varint count, then key text, type u8, value)
//   record  = tag (u8) and its fields (RecordTag); integers are LEB128 varints, signed
//             ones zig-zag coded, floats little-endian IEEE, texts a varint length first.
inline constexpr std::string_view ReplayMagic = "MGREPLAY";
// Version 2 added the Multiples record; a version 1 recording reads as ever.
inline constexpr std::uint16_t ReplayFormatVersion = 2;
inline constexpr std::uint16_t OldestReplayFormatVersion = 1;
// Frame lengths are whole ticks: 1/30, 1/60 and 1/120 s are exact, and the division back
// to seconds gives the very double the frame had.
inline constexpr std::uint32_t TicksPerSecond = 600000;

struct ReplayFormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct StoredPreference {
    std::string key{};
    PreferenceType type = PreferenceType::Int;
    int intValue = 0;
    float floatValue = 0.0f;
    std::string textValue{};

    bool operator==(const StoredPreference&) const = default;
};

struct ReplayHeader {
    std::uint16_t version = ReplayFormatVersion;
    std::string build{};
    std::uint32_t seed = 0;
    bool autoplay = false;
    bool networkReachable = true;
    bool advertReady = false;
    Clock::State clock{};
    glm::ivec2 screen{0};
    std::vector<StoredPreference> store{};
};

// The mission's state at the end of one second of play, in three parts, so that a
// replay that parts from it can say what differed.
struct StateHash {
    std::uint32_t player = 0;
    std::uint32_t enemies = 0;
    std::uint32_t counters = 0;  // kills, head shots, the countdown, the flags, the balances

    bool operator==(const StateHash&) const = default;
};

// How the recording ended.
enum class ReplayEnd : std::uint8_t { Left = 0, Won = 1, Lost = 2 };

// One frame of the recording, as a replay feeds it.
struct ReplayFrame {
    std::uint32_t ticks = 0;        // the frame's real length
    std::vector<InputEvent> input;  // fed before the frame
    // The network as it was looked at once a second, from this frame on.
    std::optional<bool> networkReachable;
    // The game's question whether the rewarded video was ready got a new answer during
    // the frame, kept from then on.
    std::optional<bool> advertReady;
    std::optional<ShowResult> advertResult;  // a shown video ended during this frame
    std::optional<std::uint32_t> second;     // the frame ends this second of play...
    StateHash hash;                          // ...with this state
};

struct Replay {
    ReplayHeader header;
    std::vector<ReplayFrame> frames;
    std::optional<ReplayEnd> end;  // absent when the recording was cut off
};

// The tags of the records; never renumber.
enum class RecordTag : std::uint8_t {
    Frames = 1,        // varint n: n frames of the current length
    Step = 2,          // zig-zag varint: the change of the frame length, in ticks
    AdvertReady = 3,   // u8: the answer changed during the last frame
    Network = 4,       // u8: from the next frame on
    AdvertResult = 5,  // u8 ShowResult
    Second = 6,        // varint second, u32 player, u32 enemies, u32 counters
    End = 7,           // u8 ReplayEnd
    // varint n, then n two-bit codes packed from the low bits up: each a frame of (code
    // + 1) times the current length (a window's frames, each a whole number of paced ones)
    Multiples = 8,
    InputBase = 16,  // 16 + InputEvent::Kind, then the event's fields
};

// Builds the bytes of a recording frame by frame. Runs of frames of one length with
// nothing else in them cost a counter; once a frame of two to four times that length comes,
// the run goes on as Multiples, a quarter of a byte a frame; whatever comes between two
// frames ends a run.
class ReplayEncoder {
public:
    explicit ReplayEncoder(const ReplayHeader& header);

    // Before the frame they enter.
    void input(const InputEvent& event);
    void network(bool reachable);
    void frame(std::uint32_t ticks);
    // During or after the last frame.
    void advertReady(bool ready);
    void advertResult(ShowResult result);
    void second(std::uint32_t second, const StateHash& hash);
    void end(ReplayEnd how);

    // The bytes made since the last call (the header's with the first).
    std::string take();

private:
    void closeRun();

    std::string bytes;
    std::uint32_t currentTicks = 0;
    std::uint32_t run = 0;
    std::vector<std::uint8_t> multiples;  // the codes of the run, once it holds any but 1
};

// Reads a whole recording; a cut-off one (no end record, or its last record half
// written) reads up to its last whole second. Throws ReplayFormatError naming what is
// wrong: the magic, the version, or the field that is out of its range.
Replay readReplay(std::string_view bytes);
Replay readReplayFile(const std::string& path);

}  // namespace mg
