/*
 * Setting a trigger stops the component's running sequences and starts one that waits through the
 * new clip's events in time order, calling the handler registered under each event's name. The
 * clip stays current after its last event, so clipTime keeps growing until another clip starts or
 * the component is disabled.
 */
#include "platform/engine/animator.hpp"

#include <algorithm>

#include "platform/engine/engine.hpp"

namespace mg {

void Animator::addClip(std::string trigger, Clip clip) {
    clips[std::move(trigger)] = std::move(clip);
}

void Animator::setEventHandler(std::string handler, std::function<void()> action) {
    handlers[std::move(handler)] = std::move(action);
}

void Animator::setTrigger(const std::string& trigger) {
    triggerLog.push_back(trigger);
    const auto clip = clips.find(trigger);
    if (clip == clips.end() || !object().activeInScene()) return;
    stopAllSequences();  // a new clip replaces the one playing
    playing = clip->second.name;
    playingSince = engine().clock().gameTime();
    startSequence(play(clip->second));
}

double Animator::clipTime() const {
    return playing.empty() ? 0.0 : engine().clock().gameTime() - playingSince;
}

void Animator::onDisable() {
    playing.clear();
}

Sequence Animator::play(Clip clip) {
    std::vector<Event> events = clip.events;
    // End-of-clip events need their real time before the sort, or they would come first.
    for (auto& e : events)
        if (e.at < 0.0) e.at = clip.length;
    std::sort(events.begin(), events.end(),
              [](const Event& a, const Event& b) { return a.at < b.at; });
    double elapsed = 0.0;
    for (const Event& e : events) {
        // Events at 0.5 and 1.25 wait 0.5 and then 0.75 seconds.
        co_await wait(e.at - elapsed);
        elapsed = e.at;
        if (auto h = handlers.find(e.handler); h != handlers.end() && h->second) h->second();
    }
}

}  // namespace mg
