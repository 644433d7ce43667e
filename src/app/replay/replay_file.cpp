/*
 * Turns a mission's recording into bytes and back. ReplayEncoder writes the header when it is
 * built and then appends tagged records in play order; readReplay takes such bytes through
 * readHeader and readRecords, which hangs the records on their frames. The put functions and
 * ByteReader mirror each other, so a change of order or width on one side needs the same on the
 * other. Both sides also track the current frame length, because a Step record holds only the
 * change to it. Malformed bytes raise ReplayFormatError, while records that break off are kept up
 * to the last whole second.
 */
#include "app/replay/replay_file.hpp"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>

namespace mg {

namespace {

// A Multiples record's codes: two bits each, four to a byte, frames of 1 to 4 times the
// current length.
constexpr std::size_t CodeBits = 2;
constexpr std::size_t CodesPerByte = 4;
// Two bits tell four codes apart and code 0 means once the length, so 4 is the largest multiple.
// The mask 3u in readMultiples rests on the same width.
constexpr std::uint32_t MostMultiple = 4;
// A run of frames in one record is never longer (over four days at 60 frames a second).
constexpr std::uint64_t LongestRun = 1u << 24;

// A text in a recording (a build name, a preference key or value) is never longer.
constexpr std::uint64_t LongestText = std::uint64_t{64} * 1024;
// No store holds more keys than this; a count above it is a damaged file.
constexpr std::uint64_t MostStoredKeys = 100000;

void putByte(std::string& out, std::uint8_t value) {
    out.push_back(static_cast<char>(value));
}

// Writes seven bits at a time, lowest first, with the high bit set on each byte but the last: 300
// becomes 0xAC 0x02. A value below 128 takes one byte.
void putVarint(std::string& out, std::uint64_t value) {
    while (value >= 0x80) {
        putByte(out, static_cast<std::uint8_t>(value | 0x80));
        value >>= 7;
    }
    putByte(out, static_cast<std::uint8_t>(value));
}

// Folds the sign into the lowest bit, so that 0, -1, 1, -2 become 0, 1, 2, 3. Written without
// this, -1 would take ten bytes.
void putSigned(std::string& out, std::int64_t value) {
    putVarint(out,
              (static_cast<std::uint64_t>(value) << 1) ^ static_cast<std::uint64_t>(value >> 63));
}

// Shifting makes the file independent of the machine's byte order: 0x1234 in 16 bits goes out as
// 34 12. The width of T is the width of the field, so changing a field's type changes the format.
template <class T>
void putLittleEndian(std::string& out, T value) {
    for (std::size_t i = 0; i < sizeof(T); ++i)
        putByte(out, static_cast<std::uint8_t>(value >> (8 * i)));
}

// The bit pattern is stored, so the value comes back exact; a rounded one could lead a replay
// astray.
void putFloat(std::string& out, float value) {
    putLittleEndian(out, std::bit_cast<std::uint32_t>(value));
}

void putDouble(std::string& out, double value) {
    putLittleEndian(out, std::bit_cast<std::uint64_t>(value));
}

// The length in bytes goes first and no terminator follows, so a text may hold zero bytes.
void putText(std::string& out, std::string_view text) {
    putVarint(out, text.size());
    out.append(text);
}

void putVec(std::string& out, glm::vec2 v) {
    putFloat(out, v.x);
    putFloat(out, v.y);
}

// A type of its own lets readRecords tell a stream that breaks off, which it salvages, from a
// damaged one, whose error goes on to the caller.
struct TruncatedReplay : ReplayFormatError {
    TruncatedReplay() : ReplayFormatError("the recording ends in the middle of a record") {}
};

// Walks the bytes from front to back. It holds only a view, so the source must outlive it. The
// position never passes the end, because each read checks first; that keeps bytes.size() - at from
// wrapping below zero.
class ByteReader {
public:
    explicit ByteReader(std::string_view source) : bytes(source) {}

    bool atEnd() const { return at == bytes.size(); }

    std::uint8_t byte() {
        if (atEnd()) throw TruncatedReplay();
        return static_cast<std::uint8_t>(bytes[at++]);
    }

    // Undoes putVarint: 0xAC 0x02 gives 0x2C + (2 << 7) = 300. The field name serves only the
    // error's text.
    std::uint64_t varint(const char* field) {
        std::uint64_t value = 0;
        for (int shift = 0;; shift += 7) {
            // Ten bytes, at shifts 0 to 63, cover 64 bits; an eleventh would shift past the type's
            // width, which is undefined.
            if (shift > 63) throw ReplayFormatError(std::string(field) + ": not a number");
            const std::uint8_t b = byte();
            value |= static_cast<std::uint64_t>(b & 0x7f) << shift;
            if ((b & 0x80) == 0) return value;
        }
    }

    // The limit, itself allowed, is tested before a caller uses the value for a loop, a
    // reservation or a narrowing cast.
    std::uint64_t varint(const char* field, std::uint64_t most) {
        const std::uint64_t value = varint(field);
        if (value > most) throw ReplayFormatError(std::string(field) + " out of range");
        return value;
    }

    // Undoes putSigned: the low bit makes a mask of all zeros or all ones, so 3 gives 1 ^ -1 = -2.
    std::int64_t signedVarint(const char* field) {
        const std::uint64_t z = varint(field);
        return static_cast<std::int64_t>(z >> 1) ^ -static_cast<std::int64_t>(z & 1);
    }

    template <class T>
    T littleEndian() {
        T value = 0;
        // The byte is widened to T before the shift; as a plain int it could not be shifted into
        // the upper half of a 64-bit value.
        for (std::size_t i = 0; i < sizeof(T); ++i) value |= static_cast<T>(T{byte()} << (8 * i));
        return value;
    }

    float real32() { return std::bit_cast<float>(littleEndian<std::uint32_t>()); }
    double real64() { return std::bit_cast<double>(littleEndian<std::uint64_t>()); }
    glm::vec2 vec() {
        const float x = real32();
        return {x, real32()};
    }

    std::string text(const char* field) {
        const auto length = static_cast<std::size_t>(varint(field, LongestText));
        // A text that breaks off counts as a truncated stream, not as a damaged one.
        if (bytes.size() - at < length) throw TruncatedReplay();
        std::string value(bytes.substr(at, length));
        at += length;
        return value;
    }

    // The result points into the source and is no copy.
    std::string_view take(std::size_t length) {
        if (bytes.size() - at < length) throw TruncatedReplay();
        const auto value = bytes.substr(at, length);
        at += length;
        return value;
    }

private:
    std::string_view bytes;
    std::size_t at = 0;
};

// The type byte tells the reader which single value follows; the other two fields are not written.
void putPreference(std::string& out, const StoredPreference& p) {
    putText(out, p.key);
    putByte(out, static_cast<std::uint8_t>(p.type));
    switch (p.type) {
        case PreferenceType::Int:
            putSigned(out, p.intValue);
            break;
        case PreferenceType::Float:
            putFloat(out, p.floatValue);
            break;
        case PreferenceType::Text:
            putText(out, p.textValue);
            break;
    }
}

StoredPreference readPreference(ByteReader& in) {
    StoredPreference p;
    p.key = in.text("a stored key");
    const std::uint8_t type = in.byte();
    // Tested before the cast, so the switch below meets known types only. The test takes Text for
    // the highest type, so one added after it must be named here.
    if (type > static_cast<std::uint8_t>(PreferenceType::Text))
        throw ReplayFormatError("the type of stored key \"" + p.key + "\" is unknown");
    p.type = static_cast<PreferenceType>(type);
    switch (p.type) {
        case PreferenceType::Int: {
            const std::int64_t value = in.signedVarint("a stored integer");
            // The stored number can be 64 bits wide, more than an int holds.
            if (value < INT_MIN || value > INT_MAX)
                throw ReplayFormatError("stored key \"" + p.key + "\" out of range");
            p.intValue = static_cast<int>(value);
            break;
        }
        case PreferenceType::Float:
            p.floatValue = in.real32();
            break;
        case PreferenceType::Text:
            p.textValue = in.text("a stored text");
            break;
    }
    return p;
}

// Bits of the header's one flag byte: autoplay with the network reachable is 1 | 2 = 3.
enum HeaderFlag : std::uint8_t { Autoplay = 1, NetworkReachable = 2, AdvertReady = 4 };

ReplayHeader readHeader(ByteReader& in) {
    if (in.take(ReplayMagic.size()) != ReplayMagic)
        throw ReplayFormatError("not a recording of a mission");
    ReplayHeader h;
    h.version = in.littleEndian<std::uint16_t>();
    // Tested before anything else is read. The accepted versions all go through the same steps
    // below, so a change of layout needs a branch on h.version or a higher oldest version.
    if (h.version < OldestReplayFormatVersion || h.version > ReplayFormatVersion)
        throw ReplayFormatError("recording format " + std::to_string(h.version) +
                                ", this game reads " + std::to_string(OldestReplayFormatVersion) +
                                " to " + std::to_string(ReplayFormatVersion));
    h.build = in.text("the build");
    h.seed = in.littleEndian<std::uint32_t>();
    const std::uint8_t flags = in.byte();
    h.autoplay = (flags & Autoplay) != 0;
    h.networkReachable = (flags & NetworkReachable) != 0;
    h.advertReady = (flags & AdvertReady) != 0;
    h.clock.game = in.real64();
    h.clock.real = in.real64();
    h.clock.scale = in.real64();
    h.clock.physicsOwed = in.real64();
    h.clock.frames = in.varint("the frame count");
    // The limit also keeps the cast to int in range.
    h.screen.x = static_cast<int>(in.varint("the screen width", 100000));
    h.screen.y = static_cast<int>(in.varint("the screen height", 100000));
    const auto keys = in.varint("the stored key count", MostStoredKeys);
    // MostStoredKeys bounds this, so a damaged count cannot ask for an enormous reservation.
    h.store.reserve(static_cast<std::size_t>(keys));
    for (std::uint64_t i = 0; i < keys; ++i) h.store.push_back(readPreference(in));
    return h;
}

// Reads the fields that ReplayEncoder::input writes after the tag of this kind.
InputEvent readInput(ByteReader& in, InputEvent::Kind kind) {
    using Kind = InputEvent::Kind;
    InputEvent e{.kind = kind};
    switch (kind) {
        case Kind::TouchDown:
        case Kind::TouchMove:
        case Kind::TouchUp:
            e.id = static_cast<int>(in.signedVarint("a finger"));
            e.position = in.vec();
            break;
        case Kind::MouseDown:
        case Kind::MouseUp:
            e.position = in.vec();
            break;
        case Kind::MouseMove:
            e.position = in.vec();
            e.motion = in.vec();
            break;
        case Kind::DeviceTurn:
            e.motion = in.vec();
            break;
        case Kind::ScreenInsets: {
            // Five values were written as three pairs. The second half of radius is filler, yet it
            // must be read, or the next record would start four bytes early.
            const glm::vec2 leftTop = in.vec(), rightBottom = in.vec(), radius = in.vec();
            e.insets = {leftTop.x, leftTop.y, rightBottom.x, rightBottom.y, radius.x};
            break;
        }
        case Kind::ScreenSize:
            e.size.x = static_cast<int>(in.varint("the screen width", 100000));
            e.size.y = static_cast<int>(in.varint("the screen height", 100000));
            break;
        case Kind::KeyDown:
        case Kind::KeyUp: {
            const std::uint8_t key = in.byte();
            if (key >= KeyCount) throw ReplayFormatError("an unknown key");
            e.key = static_cast<Key>(key);
            break;
        }
        case Kind::PadButtonDown:
        case Kind::PadButtonUp: {
            const std::uint8_t button = in.byte();
            if (button >= PadButtonCount) throw ReplayFormatError("an unknown pad button");
            e.button = static_cast<PadButton>(button);
            break;
        }
        case Kind::PadAxisMoved: {
            const std::uint8_t axis = in.byte();
            if (axis >= PadAxisCount) throw ReplayFormatError("an unknown pad axis");
            e.axis = static_cast<PadAxis>(axis);
            e.value = in.real32();
            break;
        }
        // The tag says everything about these kinds, so no bytes follow it.
        case Kind::CancelTouches:
        case Kind::Back:
        case Kind::FocusLost:
        case Kind::PadConnected:
        case Kind::PadDisconnected:
            break;
    }
    return e;
}

std::uint8_t flagByte(std::uint8_t value, const char* field) {
    if (value > 1) throw ReplayFormatError(std::string(field) + " is neither on nor off");
    return value;
}

// The frame length a Step record changes ticks to.
std::uint32_t readStep(ByteReader& in, std::uint32_t ticks) {
    // The change is signed, so frames can get shorter: from 32, a change of -16 gives 16. As 0 is
    // refused, ticks stays above 0 from the first Step on.
    const std::int64_t changed = ticks + in.signedVarint("a frame length");
    if (changed <= 0 || changed > TicksPerSecond)
        throw ReplayFormatError("a frame length out of range");
    return static_cast<std::uint32_t>(changed);
}

// The lengths of a Multiples record's frames, each a multiple of ticks.
std::vector<std::uint32_t> readMultiples(ByteReader& in, std::uint32_t ticks) {
    const auto n = in.varint("a run of frames", LongestRun);
    std::vector<std::uint32_t> lengths;
    std::uint8_t packed = 0;
    for (std::uint64_t i = 0; i < n; ++i) {
        // A new byte is due at every fourth frame: a run of 5 takes two bytes, the second holding
        // one code.
        if (i % CodesPerByte == 0) packed = in.byte();
        // The lowest bits belong to the earliest frame: with ticks at 16, the byte 0x10 holds the
        // codes 0, 0, 1, 0 and gives 16, 16, 32, 16.
        const auto code = (packed >> (CodeBits * (i % CodesPerByte))) & 3u;
        const std::uint64_t length = std::uint64_t{ticks} * (code + 1);
        // ticks is still 0 if a Multiples record comes before the first Step.
        if (ticks == 0 || length > TicksPerSecond)
            throw ReplayFormatError("a frame length out of range");
        lengths.push_back(static_cast<std::uint32_t>(length));
    }
    return lengths;
}

// Reads the records after the header into replay; a cut-off stream stops at its last
// whole second.
void readRecords(ByteReader& in, Replay& replay) {
    // The encoder has to count from 0 too, as the first Step then carries the whole frame length.
    std::uint32_t ticks = 0;
    std::size_t keptFrames = 0;  // the frames up to the last second read
    ReplayFrame next;            // what waits for the next frame
    // Input and network records stand ahead of their frame and wait in next until one is pushed.
    // In a run of frames the first one takes them.
    auto push = [&](std::uint32_t length) {
        next.ticks = length;
        replay.frames.push_back(std::move(next));
        // A moved-from optional still counts as filled, so without this reset the following frame
        // would repeat the network's answer.
        next = {};
    };
    // The frame that advert and Second records belong to: they are written after its length was.
    auto last = [&]() -> ReplayFrame& {
        if (replay.frames.empty()) throw ReplayFormatError("a record after no frame");
        return replay.frames.back();
    };
    try {
        while (!in.atEnd()) {
            const std::uint8_t tag = in.byte();
            switch (static_cast<RecordTag>(tag)) {
                case RecordTag::Frames: {
                    const auto n = in.varint("a run of frames", LongestRun);
                    for (std::uint64_t i = 0; i < n; ++i) push(ticks);
                    break;
                }
                case RecordTag::Multiples:
                    for (const std::uint32_t length : readMultiples(in, ticks)) push(length);
                    break;
                case RecordTag::Step:
                    ticks = readStep(in, ticks);
                    break;
                case RecordTag::AdvertReady:
                    // The game got this answer while the last frame ran, so it goes on that frame,
                    // and feedBeforeFrame sets it before the frame runs again.
                    last().advertReady = flagByte(in.byte(), "the advert's readiness") == 1;
                    break;
                case RecordTag::Network:
                    // The recorder asks the network after writing a frame's length, and the answer
                    // holds from the frame after that.
                    next.networkReachable = flagByte(in.byte(), "the network") == 1;
                    break;
                case RecordTag::AdvertResult: {
                    const std::uint8_t result = in.byte();
                    if (result > static_cast<std::uint8_t>(ShowResult::Finished))
                        throw ReplayFormatError("an unknown advert result");
                    last().advertResult = static_cast<ShowResult>(result);
                    break;
                }
                case RecordTag::Second: {
                    const auto second = static_cast<std::uint32_t>(
                        in.varint("a second", std::numeric_limits<std::uint32_t>::max()));
                    StateHash hash;
                    hash.player = in.littleEndian<std::uint32_t>();
                    hash.enemies = in.littleEndian<std::uint32_t>();
                    hash.counters = in.littleEndian<std::uint32_t>();
                    last().second = second;
                    last().hash = hash;
                    // The frames up to here are covered by a hash, so they are kept even if the
                    // stream breaks off later.
                    keptFrames = replay.frames.size();
                    break;
                }
                case RecordTag::End: {
                    const std::uint8_t how = in.byte();
                    if (how > static_cast<std::uint8_t>(ReplayEnd::Lost))
                        throw ReplayFormatError("an unknown end");
                    replay.end = static_cast<ReplayEnd>(how);
                    keptFrames = replay.frames.size();
                    break;
                }
                default: {
                    // An input's tag is InputBase plus the number of its kind, so renumbering the
                    // kinds would change what existing recordings mean.
                    const int kind = tag - static_cast<int>(RecordTag::InputBase);
                    if (kind < 0 || kind >= InputEvent::KindCount)
                        throw ReplayFormatError("an unknown record " + std::to_string(tag));
                    next.input.push_back(readInput(in, static_cast<InputEvent::Kind>(kind)));
                }
            }
        }
    } catch (const TruncatedReplay&) {
        // Other format errors are not caught here. Input still waiting in next is dropped, as no
        // frame came to take it.
        replay.end.reset();
    }
    // The end is also absent when the stream stops between two records. Frames after the last
    // Second go; if no Second was read, none are left.
    if (!replay.end) replay.frames.resize(keptFrames);
}

}  // namespace

// Writes the fields in the order readHeader reads them, so the first take() already holds the
// whole header.
ReplayEncoder::ReplayEncoder(const ReplayHeader& header) {
    bytes.append(ReplayMagic);
    putLittleEndian(bytes, ReplayFormatVersion);
    putText(bytes, header.build);
    putLittleEndian(bytes, header.seed);
    putByte(bytes, static_cast<std::uint8_t>((header.autoplay ? Autoplay : 0) |
                                             (header.networkReachable ? NetworkReachable : 0) |
                                             (header.advertReady ? AdvertReady : 0)));
    putDouble(bytes, header.clock.game);
    putDouble(bytes, header.clock.real);
    putDouble(bytes, header.clock.scale);
    putDouble(bytes, header.clock.physicsOwed);
    putVarint(bytes, header.clock.frames);
    // A negative size cast to unsigned would become huge and be refused on reading, so it is
    // written as 0.
    putVarint(bytes, static_cast<std::uint64_t>(std::max(header.screen.x, 0)));
    putVarint(bytes, static_cast<std::uint64_t>(std::max(header.screen.y, 0)));
    putVarint(bytes, header.store.size());
    for (const StoredPreference& p : header.store) putPreference(bytes, p);
}

// Writes the frames held back since the last record: as Multiples once one of them was longer than
// currentTicks, otherwise as a bare count, and nothing if none are held. Each method that writes
// another record calls this first, which keeps frames and records in play order. currentTicks
// stays, so a further run of the same length needs no new Step.
void ReplayEncoder::closeRun() {
    if (!multiples.empty()) {
        putByte(bytes, static_cast<std::uint8_t>(RecordTag::Multiples));
        putVarint(bytes, multiples.size());
        // The codes 0, 0, 1, 0 pack to 1 << 4 = 0x10. Unused places in the last byte stay 0, and
        // the count written above tells the reader to ignore them.
        for (std::size_t i = 0; i < multiples.size(); i += CodesPerByte) {
            std::uint8_t packed = 0;
            for (std::size_t j = 0; j < CodesPerByte && i + j < multiples.size(); ++j)
                packed |= static_cast<std::uint8_t>(multiples[i + j] << (CodeBits * j));
            putByte(bytes, packed);
        }
        multiples.clear();
    } else if (run > 0) {
        putByte(bytes, static_cast<std::uint8_t>(RecordTag::Frames));
        putVarint(bytes, run);
    }
    // While multiples is in use, run equals its size, so both start again together.
    run = 0;
}

// The fields and their order must match readInput for each kind. A record does not carry its own
// length, so after a mismatch the reader would take the following bytes for the wrong thing.
void ReplayEncoder::input(const InputEvent& e) {
    using Kind = InputEvent::Kind;
    closeRun();
    putByte(bytes, static_cast<std::uint8_t>(static_cast<int>(RecordTag::InputBase) +
                                             static_cast<int>(e.kind)));
    switch (e.kind) {
        case Kind::TouchDown:
        case Kind::TouchMove:
        case Kind::TouchUp:
            putSigned(bytes, e.id);
            putVec(bytes, e.position);
            break;
        case Kind::MouseDown:
        case Kind::MouseUp:
            putVec(bytes, e.position);
            break;
        case Kind::MouseMove:
            putVec(bytes, e.position);
            putVec(bytes, e.motion);
            break;
        case Kind::DeviceTurn:
            putVec(bytes, e.motion);
            break;
        case Kind::ScreenInsets:
            putVec(bytes, {e.insets.left, e.insets.top});
            putVec(bytes, {e.insets.right, e.insets.bottom});
            putVec(bytes, {e.insets.cornerRadius, 0.0f});
            break;
        case Kind::ScreenSize:
            putVarint(bytes, static_cast<std::uint64_t>(std::max(e.size.x, 0)));
            putVarint(bytes, static_cast<std::uint64_t>(std::max(e.size.y, 0)));
            break;
        case Kind::KeyDown:
        case Kind::KeyUp:
            putByte(bytes, static_cast<std::uint8_t>(e.key));
            break;
        case Kind::PadButtonDown:
        case Kind::PadButtonUp:
            putByte(bytes, static_cast<std::uint8_t>(e.button));
            break;
        case Kind::PadAxisMoved:
            putByte(bytes, static_cast<std::uint8_t>(e.axis));
            putFloat(bytes, e.value);
            break;
        case Kind::CancelTouches:
        case Kind::Back:
        case Kind::FocusLost:
        case Kind::PadConnected:
        case Kind::PadDisconnected:
            break;
    }
}

// Closing the run puts the frame during which the answer came ahead of this record, where the
// reader looks for it.
void ReplayEncoder::advertReady(bool ready) {
    closeRun();
    putByte(bytes, static_cast<std::uint8_t>(RecordTag::AdvertReady));
    putByte(bytes, ready ? 1 : 0);
}

void ReplayEncoder::network(bool reachable) {
    closeRun();
    putByte(bytes, static_cast<std::uint8_t>(RecordTag::Network));
    putByte(bytes, reachable ? 1 : 0);
}

// Counts a frame of 1 to 4 times currentTicks into the open run, and starts a new run with a Step
// for any other length. The lengths 16, 16, 32, 16 give a Step of 16, then a run of 2, which turns
// into the codes 0, 0 when 32 adds a 1; the last 16 adds a 0. The test for currentTicks above 0
// comes first because the remainder divides by it.
void ReplayEncoder::frame(std::uint32_t ticks) {
    const bool multiple = currentTicks > 0 && ticks >= currentTicks && ticks % currentTicks == 0 &&
                          ticks / currentTicks <= MostMultiple;
    if (!multiple) {
        closeRun();
        putByte(bytes, static_cast<std::uint8_t>(RecordTag::Step));
        putSigned(bytes, static_cast<std::int64_t>(ticks) - currentTicks);
        currentTicks = ticks;
    } else if (ticks != currentTicks && multiples.empty()) {
        // The run so far becomes the first codes of the multiples.
        multiples.assign(run, 0);
    }
    // Until a longer frame comes, counting in run is enough; from then on each frame adds a code,
    // even one of the plain length.
    if (!multiples.empty() || ticks != currentTicks)
        multiples.push_back(static_cast<std::uint8_t>(ticks / currentTicks - 1));
    ++run;
}

void ReplayEncoder::advertResult(ShowResult result) {
    closeRun();
    putByte(bytes, static_cast<std::uint8_t>(RecordTag::AdvertResult));
    putByte(bytes, static_cast<std::uint8_t>(result));
}

// The run is closed first so that the last frame of this second is the one the reader puts the
// hash on.
void ReplayEncoder::second(std::uint32_t second, const StateHash& hash) {
    closeRun();
    putByte(bytes, static_cast<std::uint8_t>(RecordTag::Second));
    putVarint(bytes, second);
    putLittleEndian(bytes, hash.player);
    putLittleEndian(bytes, hash.enemies);
    putLittleEndian(bytes, hash.counters);
}

// Without this record readRecords takes the stream for one cut off and drops the frames after its
// last Second.
void ReplayEncoder::end(ReplayEnd how) {
    closeRun();
    putByte(bytes, static_cast<std::uint8_t>(RecordTag::End));
    putByte(bytes, static_cast<std::uint8_t>(how));
}

// Hands over the finished records and leaves bytes empty. Frames in the open run are not among
// them; they come with a later take(), once another record has closed the run. The pieces joined
// in order make up the recording.
std::string ReplayEncoder::take() {
    std::string made;
    made.swap(bytes);
    return made;
}

Replay readReplay(std::string_view bytes) {
    ByteReader in(bytes);
    Replay replay;
    try {
        replay.header = readHeader(in);
    } catch (const TruncatedReplay&) {
        // Unlike a cut among the records, this one leaves nothing to replay from, so the caller
        // gets an error.
        throw ReplayFormatError("the recording ends inside its header");
    }
    readRecords(in, replay);
    return replay;
}

Replay readReplayFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw ReplayFormatError("cannot read " + path);
    // Read whole, as the reader works on a view. The Replay keeps copies of its texts, so these
    // bytes may go on return.
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    return readReplay(bytes);
}

}  // namespace mg
