/*
 * Checks that a recording written by ReplayEncoder is read back by readReplay unchanged, that one
 * cut short still gives its complete seconds, and that foreign or damaged bytes are refused. The
 * encoder takes the header first, then a stream of calls, and take() hands over the bytes. Calls
 * describing a frame's input and network come before its frame() call; advert changes and the
 * second's hash come after it and still belong to that frame. The later tests reuse the sample
 * recording, some with single bytes changed.
 */
#include "app/replay/replay_file.hpp"

#include <gtest/gtest.h>

namespace mg {
namespace {

// The values are picked to expose a lossy encoding: the seed is above the signed 32-bit limit of
// 2147483647, one stored number is negative, and one text is not plain ASCII.
ReplayHeader sampleHeader() {
    ReplayHeader h;
    h.build = "marrowgate 0.1 abc";
    h.seed = 4000000001u;
    h.autoplay = true;
    h.networkReachable = false;
    h.advertReady = true;
    h.clock = {.game = 12.345, .real = 20.5, .scale = 1.0, .physicsOwed = 0.0125, .frames = 1234};
    h.screen = {1280, 720};
    h.store = {{.key = "gold", .type = PreferenceType::Int, .intValue = -7},
               {.key = "Val", .type = PreferenceType::Float, .floatValue = 0.25f},
               {.key = "Name", .type = PreferenceType::Text, .textValue = "玩家42"}};
    return h;
}

const InputEvent Down{.kind = InputEvent::Kind::TouchDown, .id = 3, .position = {100.5f, 7.25f}};
const InputEvent Look{
    .kind = InputEvent::Kind::MouseMove, .position = {640.0f, 360.0f}, .motion = {-3.5f, 2.0f}};
const InputEvent Grenade{.kind = InputEvent::Kind::KeyDown, .key = Key::G};
const InputEvent Resize{.kind = InputEvent::Kind::ScreenSize, .size = {2400, 1080}};
const InputEvent Tilt{.kind = InputEvent::Kind::DeviceTurn, .motion = {1.5f, -0.25f}};
const InputEvent PadIn{.kind = InputEvent::Kind::PadConnected};
const InputEvent PadJump{.kind = InputEvent::Kind::PadButtonDown, .button = PadButton::A};
const InputEvent PadLook{
    .kind = InputEvent::Kind::PadAxisMoved, .axis = PadAxis::RightX, .value = -0.75f};
const InputEvent Notch{.kind = InputEvent::Kind::ScreenInsets,
                       .insets = {.left = 96.0f, .right = 0.5f, .cornerRadius = 64.0f}};

// Three frames of 1/60 s, one with a touch and a key before it, one with the pad, then a slower
// frame with the network gone and a video's end in it, a second's hash, and the end.
std::string sampleRecording() {
    ReplayEncoder encoder(sampleHeader());
    encoder.frame(10000);
    encoder.input(Down);
    encoder.input(Grenade);
    encoder.frame(10000);
    encoder.input(PadIn);
    encoder.input(PadJump);
    encoder.input(PadLook);
    encoder.frame(10000);
    encoder.input(Look);
    encoder.input(Resize);
    encoder.input(Tilt);
    encoder.input(Notch);
    encoder.network(true);
    encoder.frame(12345);
    encoder.advertReady(false);
    encoder.advertResult(ShowResult::Skipped);
    encoder.second(1, {.player = 1, .enemies = 0xdeadbeef, .counters = 3});
    encoder.end(ReplayEnd::Won);
    return encoder.take();
}

TEST(ReplayFile, ReadsBackEveryFieldAsWritten) {
    const Replay replay = readReplay(sampleRecording());
    const ReplayHeader& h = replay.header;
    const ReplayHeader want = sampleHeader();
    EXPECT_EQ(h.version, ReplayFormatVersion);
    EXPECT_EQ(h.build, want.build);
    EXPECT_EQ(h.seed, want.seed);
    EXPECT_TRUE(h.autoplay);
    EXPECT_FALSE(h.networkReachable);
    EXPECT_TRUE(h.advertReady);
    // Compared exactly, with no tolerance: the clock has to come back as the same doubles.
    EXPECT_EQ(h.clock.game, want.clock.game);
    EXPECT_EQ(h.clock.real, want.clock.real);
    EXPECT_EQ(h.clock.physicsOwed, want.clock.physicsOwed);
    EXPECT_EQ(h.clock.frames, want.clock.frames);
    EXPECT_EQ(h.screen, want.screen);
    EXPECT_EQ(h.store, want.store);

    ASSERT_EQ(replay.frames.size(), 4u);
    // 10000 ticks are exactly 1/60 s, which makes 600000 ticks a second. The equality is exact
    // because both sides round the same fraction.
    EXPECT_EQ(static_cast<double>(replay.frames[0].ticks) / TicksPerSecond, 1.0 / 60.0);
    EXPECT_TRUE(replay.frames[0].input.empty());
    EXPECT_EQ(replay.frames[1].input, (std::vector<InputEvent>{Down, Grenade}));
    EXPECT_EQ(replay.frames[2].input, (std::vector<InputEvent>{PadIn, PadJump, PadLook}));
    // This frame gathers what was recorded on both sides of its frame() call: the input and
    // network from before it, the adverts, second and hash from after it.
    const ReplayFrame& slow = replay.frames[3];
    EXPECT_EQ(slow.ticks, 12345u);
    EXPECT_EQ(slow.input, (std::vector<InputEvent>{Look, Resize, Tilt, Notch}));
    EXPECT_EQ(slow.networkReachable, true);
    EXPECT_EQ(slow.advertReady, false);
    EXPECT_EQ(slow.advertResult, ShowResult::Skipped);
    EXPECT_EQ(slow.second, 1u);
    EXPECT_EQ(slow.hash, (StateHash{1, 0xdeadbeef, 3}));
    EXPECT_EQ(replay.end, ReplayEnd::Won);
}

TEST(ReplayFile, ACutOffRecordingKeepsItsWholeSeconds) {
    ReplayEncoder encoder(sampleHeader());
    for (int i = 0; i < 60; ++i) encoder.frame(10000);
    encoder.second(1, {});
    // These 30 frames and the one after the touch follow the last second() record, so the reader
    // drops all 31 and returns 60. No end was written either, hence the empty replay.end.
    for (int i = 0; i < 30; ++i) encoder.frame(10000);
    encoder.input(Down);
    encoder.frame(10000);
    const std::string bytes = encoder.take();
    // Killed mid-second, and killed in the middle of a record.
    for (const std::size_t cut : {bytes.size(), bytes.size() - 3}) {
        const Replay replay = readReplay(std::string_view(bytes).substr(0, cut));
        EXPECT_EQ(replay.frames.size(), 60u) << cut;
        EXPECT_FALSE(replay.end.has_value());
    }
}

// A window's frames, each a whole number of paced ones, read back as they were, and an
// uneven minute of them costs about a quarter of a byte a frame.
TEST(ReplayFile, FrameLengthsReadBackAsTheyWereAndUnevenOnesCostAQuarterByte) {
    // Every case has at least three frames, because the touch is put before the third and looked
    // up there afterwards. In the last case 24690 is twice 12345, a multiple of a length other
    // than the first.
    const std::vector<std::vector<std::uint32_t>> cases = {
        {10000, 10000, 10000},                              // steady
        {10000, 20000, 10000, 30000, 10000, 10000, 40000},  // a window falling behind
        {20000, 10000, 10000, 20000},                       // half the first length
        {10000, 20000, 50000, 12345, 24690, 10000},         // a stall, a frame off the pace
    };
    for (const auto& lengths : cases) {
        ReplayEncoder encoder(sampleHeader());
        for (std::size_t i = 0; i < lengths.size(); ++i) {
            if (i == 2) encoder.input(Down);  // a record in the middle ends the run
            encoder.frame(lengths[i]);
        }
        encoder.end(ReplayEnd::Left);
        const Replay replay = readReplay(encoder.take());
        std::vector<std::uint32_t> read;
        for (const ReplayFrame& frame : replay.frames) read.push_back(frame.ticks);
        EXPECT_EQ(read, lengths);
        ASSERT_EQ(replay.frames.size(), lengths.size());
        EXPECT_EQ(replay.frames[2].input, std::vector<InputEvent>{Down});
    }

    ReplayEncoder encoder(sampleHeader());
    // take() also empties the encoder, so the size measured below leaves the header out.
    encoder.take();  // the header
    constexpr int Minute = 60 * 40;
    // i % 7 % 3 runs 0, 1, 2, 0, 1, 2, 0, so the lengths are 1, 2, 3, 1, 2, 3, 1 times 10000 and
    // then repeat. Neighbouring frames always differ here except where one group of seven meets
    // the next.
    for (int i = 0; i < Minute; ++i)
        encoder.frame(10000 * static_cast<std::uint32_t>(1 + i % 7 % 3));
    encoder.end(ReplayEnd::Left);
    // 2400 frames at a quarter of a byte are 600 bytes; the other 16 leave room for what is not
    // frame lengths, such as the end record.
    EXPECT_LT(encoder.take().size(), Minute / 4 + 16u);
}

// A recording of the first version (before Multiples) reads as ever.
TEST(ReplayFile, ReadsTheFirstVersion) {
    std::string first = sampleRecording();
    // Byte 8 holds the format version. Only that byte changes, so the frames and the end must read
    // the same under version 1.
    first[8] = 1;
    const Replay replay = readReplay(first);
    EXPECT_EQ(replay.header.version, 1);
    EXPECT_EQ(replay.frames.size(), 4u);
    EXPECT_EQ(replay.end, ReplayEnd::Won);
}

TEST(ReplayFile, RefusesWhatIsNoRecordingOfThisFormat) {
    const std::string good = sampleRecording();
    std::string otherVersion = good;
    otherVersion[8] = 9;
    std::string unknownRecord = good;
    // The end is the last thing written and its kind is the last byte, so the rest of the
    // recording stays valid and the reader gets as far as the end.
    unknownRecord.back() = 9;  // the end's kind
    struct Case {
        std::string bytes;
        const char* says;
    };
    const Case cases[] = {
        {"PNG image", "not a recording"},
        {otherVersion, "recording format 9"},
        {good.substr(0, 30), "ends inside its header"},
        {unknownRecord, "an unknown end"},
    };
    for (const Case& c : cases) {
        try {
            readReplay(c.bytes);
            // Reached only if readReplay returns without throwing. An exception of another type is
            // not caught here and fails the test as well.
            ADD_FAILURE() << c.says;
        } catch (const ReplayFormatError& error) {
            // Looks for part of the message, so its wording may grow around these phrases without
            // breaking the test.
            EXPECT_NE(std::string(error.what()).find(c.says), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace mg
