#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/component.hpp"

namespace mg {

// Plays named clips when their trigger is set. A clip may carry animation events: named
// handlers called once the clip has run for the event's time (its length by default).
class Animator : public Component {
public:
    struct Event {
        std::string handler;
        double at = -1.0;  // seconds into the clip; negative = at the clip's end
    };
    struct Clip {
        std::string name;
        double length = 1.0;
        std::vector<Event> events;
    };

    // The clip that a trigger starts.
    void addClip(std::string trigger, Clip clip);
    // What an event name calls.
    void setEventHandler(std::string handler, std::function<void()> action);

    void setTrigger(const std::string& trigger);
    const std::vector<std::string>& triggersSet() const { return triggerLog; }
    const std::string& currentClip() const { return playing; }
    // Seconds of game time into the current clip.
    double clipTime() const;

protected:
    void onDisable() override;

private:
    Sequence play(Clip clip);

    std::map<std::string, Clip> clips;
    std::map<std::string, std::function<void()>> handlers;
    std::vector<std::string> triggerLog;
    std::string playing;
    double playingSince = 0.0;
};

}  // namespace mg
