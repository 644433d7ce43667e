#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <variant>

#include "player_data/setting_checks.hpp"

namespace mg {
namespace {

constexpr float Inf = std::numeric_limits<float>::infinity();

TEST(SettingChecks, AValueOutsideItsRangeOrNotFiniteFallsBack) {
    struct Case {
        float value;
        float expected;
    };
    const SettingRange range = settingRanges::sprintSpeed;  // 5 to 12
    const Case cases[] = {
        {9.0f, 9.0f},   {5.0f, 5.0f}, {12.0f, 12.0f},        {4.99f, 7.5f},
        {12.01f, 7.5f}, {0.1f, 7.5f}, {1.0e8f, 7.5f},        {-1.0e8f, 7.5f},
        {Inf, 7.5f},    {-Inf, 7.5f}, {std::nanf(""), 7.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(settingOrDefault(c.value, range, 7.5f), c.expected);
    }
}

// Each float field of the record, whichever it is, falls back to its default when broken
// and keeps a value its slider can give; the int fields are left alone.
TEST(SettingChecks, EveryFloatFieldOfTheRecordIsChecked) {
    SaveState expected;
    expected.cash = 1234;
    for (const auto& field : SaveState::fields()) {
        const auto* member = std::get_if<float SaveState::*>(&field.member);
        if (!member) continue;
        SCOPED_TRACE(field.name);
        for (const float broken : {std::nanf(""), Inf, -Inf, 1.0e8f, -1.0e8f}) {
            SaveState record = expected;
            record.*(*member) = broken;
            replaceUncheckedSettings(record);
            EXPECT_EQ(record, expected);
        }
    }

    SaveState inRange;
    inRange.soundFxVolume = 0.0f;
    inRange.backgroundVolume = 1.0f;
    inRange.controlSensitivity = 0.5f;
    inRange.sprintSpeed = 12.0f;
    SaveState checked = inRange;
    replaceUncheckedSettings(checked);
    EXPECT_EQ(checked, inRange);
}

}  // namespace
}  // namespace mg
