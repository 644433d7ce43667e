#pragma once

namespace mg {

// The device's vibration: a phone's vibrator, or a game controller's rumble. A pulse asked
// of a device that has none does nothing. All calls come from the main thread.
class Haptics {
public:
    // One short pulse: strength 0 to 1, length in milliseconds of real time.
    struct Pulse {
        float strength = 0.5f;
        int milliseconds = 60;

        bool operator==(const Pulse&) const = default;
    };

    virtual ~Haptics() = default;
    // Plays the pulse, cutting short one still playing; false where there is nothing to
    // vibrate.
    virtual bool vibrate(Pulse pulse) = 0;
};

// A device with nothing to vibrate that counts what it was asked to play (headless runs
// and QA scripts).
class CountingHaptics final : public Haptics {
public:
    bool vibrate(Pulse pulse) override {
        ++asked;
        last = pulse;
        return false;
    }
    int pulses() const { return asked; }
    Pulse lastPulse() const { return last; }

private:
    int asked = 0;
    Pulse last{};
};

}  // namespace mg
