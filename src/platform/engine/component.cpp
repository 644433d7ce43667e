/*
 * Passes a component's requests on to the engine of its owning object, so owner must be set before
 * engine() is used. Sequences and timers are started in this component's name, which lets the
 * engine stop them by owner.
 */
#include "platform/engine/component.hpp"

#include "platform/engine/engine.hpp"

namespace mg {

Engine& Component::engine() const {
    return owner->engine();
}

Services& Component::services() const {
    return engine().services();
}

bool Component::isActiveAndEnabled() const {
    return isEnabled && owner->activeInScene();
}

void Component::setEnabled(bool value) {
    if (isEnabled == value) return;
    isEnabled = value;
    // Before creation only the flag changes; Engine::enable reads it once the component has been
    // created.
    if (!created || !owner->activeInScene()) return;
    engine().componentEnabledChanged(*this);
}

void Component::startSequence(Sequence sequence) {
    // An inactive owner could never stop it, so the sequence is dropped.
    if (!owner->activeInScene()) return;
    engine().sequences().start(*this, std::move(sequence));
}

void Component::stopAllSequences() {
    engine().sequences().stopOwnedBy(*this);
}

int Component::startRepeating(std::function<void()> action, double firstDelay, double interval) {
    return engine().sequences().startRepeating(*this, std::move(action), firstDelay, interval);
}

void Component::stopRepeating(int timerId) {
    engine().sequences().stopRepeating(timerId);
}

}  // namespace mg
