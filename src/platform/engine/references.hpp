#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace mg {

class Engine;

// The references a component needs from whoever builds its scene: the objects and
// components a scene builder hands it before its first frame. A component names them in its
// listReferences; unsetReferences then finds every one a scene left empty, so that an
// assignment forgotten in a builder shows by name in a test rather than as a crash on the
// one path that uses it. A reference the component finds or fills itself is not listed.
class ReferenceList {
public:
    template <class T>
    void operator()(const char* name, const T* field) {
        note(name, field != nullptr);
    }
    template <class T, std::size_t N>
    void operator()(const char* name, const std::array<T*, N>& fields) {
        for (std::size_t i = 0; i < N; ++i) note(name, i, fields[i] != nullptr);
    }
    template <class T>
    void operator()(const char* name, const std::vector<T*>& fields) {
        for (std::size_t i = 0; i < fields.size(); ++i) note(name, i, fields[i] != nullptr);
    }

    // The names of the references left empty, in the order they were listed.
    const std::vector<std::string>& unset() const { return missing; }

private:
    void note(const char* name, bool set);
    void note(const char* name, std::size_t index, bool set);

    std::vector<std::string> missing;
};

// Every reference left empty that a component of the scene lists, active or not, in scene
// order, each as "object/path: Class.field" (an element of an array as "Class.field[2]").
std::vector<std::string> unsetReferences(const Engine& engine);

}  // namespace mg
