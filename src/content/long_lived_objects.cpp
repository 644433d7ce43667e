#include "content/long_lived_objects.hpp"

#include "platform/engine/engine.hpp"
#include "player_data/save_manager.hpp"

namespace mg {

void ensureLongLivedObjects(Engine& engine) {
    // A manager created earlier in this scene load is not live until its onCreate runs,
    // after the builders: the search finds it all the same.
    if (!SaveManager::Instance && !engine.findFirst<SaveManager>())
        engine.createObject("SaveManager").add<SaveManager>();
}

}  // namespace mg
