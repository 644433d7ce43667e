/*
 * Walks the whole object tree, asks each component to list the references it needs, and turns the
 * empty ones into readable lines. Each component gets a fresh ReferenceList, which stores only the
 * names whose pointer was null, so a fully wired scene gives an empty result.
 */
#include "platform/engine/references.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "platform/engine/component.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/scene_object.hpp"

namespace mg {

namespace {

// The component's class as the code names it, without the game's namespace.
std::string className(const Component& component) {
    // Because Component has virtual methods, typeid gives the class of the actual object, not the
    // base. The demangled text is allocated with malloc, hence std::free as the deleter; if
    // demangling fails, the raw name is used.
    const char* mangled = typeid(component).name();
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 && readable ? readable.get() : mangled;
    constexpr std::string_view Namespace = "mg::";
    if (name.rfind(Namespace, 0) == 0) name.erase(0, Namespace.size());
    return name;
}

}  // namespace

void ReferenceList::note(const char* name, bool set) {
    if (!set) missing.emplace_back(name);
}

void ReferenceList::note(const char* name, std::size_t index, bool set) {
    if (!set) missing.push_back(std::string(name) + "[" + std::to_string(index) + "]");
}

std::vector<std::string> unsetReferences(const Engine& engine) {
    std::vector<std::string> unset;
    engine.forEachObject([&](SceneObject& object) {
        for (const auto& component : object.components()) {
            ReferenceList list;
            component->listReferences(list);
            for (const std::string& field : list.unset())
                unset.push_back(object.path() + ": " + className(*component) + "." + field);
        }
    });
    return unset;
}

}  // namespace mg
