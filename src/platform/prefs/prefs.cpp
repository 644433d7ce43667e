/*
 * Forwards game code's preference calls to a single store pointer that bind() sets, testing it for
 * null on each call. The pointer is borrowed: rebinding or unbinding deletes nothing, so whoever
 * binds a store keeps it alive while it is bound.
 */
#include "platform/prefs/prefs.hpp"

namespace mg {

namespace {

// The store that the application bound; it outlives every scene.
PreferenceStore* bound = nullptr;

}  // namespace

void Prefs::bind(PreferenceStore* store) {
    bound = store;
}

PreferenceStore* Prefs::store() {
    return bound;
}

int Prefs::getInt(std::string_view key) {
    return bound ? bound->getInt(key) : 0;
}

void Prefs::setInt(std::string_view key, int value) {
    if (bound) bound->setInt(key, value);
}

float Prefs::getFloat(std::string_view key) {
    return bound ? bound->getFloat(key) : 0.0f;
}

void Prefs::setFloat(std::string_view key, float value) {
    if (bound) bound->setFloat(key, value);
}

std::string Prefs::getText(std::string_view key) {
    return bound ? bound->getText(key) : std::string();
}

void Prefs::setText(std::string_view key, std::string_view value) {
    if (bound) bound->setText(key, value);
}

bool Prefs::hasKey(std::string_view key) {
    return bound && bound->hasKey(key);
}

void Prefs::deleteKey(std::string_view key) {
    if (bound) bound->deleteKey(key);
}

bool Prefs::writesLost() {
    return bound && bound->writesLost();
}

bool Prefs::fileTakenAway() {
    return bound && bound->fileTakenAway();
}

// Keeps its own copy of the pointer, so the begin and the end reach the same store even if bind()
// runs in between; that store must outlive the group.
Prefs::WriteGroup::WriteGroup() : store(bound) {
    if (store) store->beginGroup();
}

Prefs::WriteGroup::~WriteGroup() {
    if (store) store->endGroup();
}

}  // namespace mg
