/*
 * Builds every level layout once, each under its own root object, and returns the roots in layout
 * order. The table's position decides both a root's name and its place in the result, so layout 1
 * is "levels[0]".
 */
#include "content/world/level_layouts.hpp"

#include <string>

#include "content/world/layout_builder.hpp"
#include "platform/engine/engine.hpp"

namespace mg {

namespace {

using LayoutFunction = void (*)(LayoutBuilder&);

// Layout number i + 1 at position i.
constexpr LayoutFunction Layouts[] = {
    layouts::trainingYard,
    layouts::walledCompound,
    layouts::village,
    layouts::warehouse,
    layouts::checkpoint,
    layouts::fuelDepot,
    layouts::ridge,
    layouts::port,
    layouts::radarOutpost,
    layouts::farm,
    layouts::railYard,
    layouts::marketSquare,
    layouts::bridgeCrossing,
    layouts::airfield,
    layouts::bunkerLine,
    layouts::refinery,
    layouts::sniperValley,
    layouts::motorPool,
    layouts::ruinedTown,
    layouts::fortressGate,
    layouts::supplyCamp,
    layouts::industrialPlant,
    layouts::docksideWarehouses,
    layouts::highwayAmbush,
    layouts::mountainPass,
    layouts::militaryBase,
    layouts::cityBlock,
    layouts::powerStation,
    layouts::harbourFortress,
    layouts::commandHeadquarters,
};

}  // namespace

std::vector<SceneObject*> buildLevelLayouts(Engine& engine) {
    std::vector<SceneObject*> levels;
    levels.reserve(std::size(Layouts));
    for (const LayoutFunction build : Layouts) {
        // The name is made before the root is pushed, so size() is still this layout's position.
        SceneObject& root = engine.createObject("levels[" + std::to_string(levels.size()) + "]");
        // Inactive before anything is added, so that no part of it joins the scene until
        // the mission picks it.
        root.setActive(false);
        // A fresh builder for each layout restarts the squad colours, so one layout's squads do
        // not change another's. It is only needed while building; the objects stay under the root.
        LayoutBuilder builder(root);
        build(builder);
        levels.push_back(&root);
    }
    return levels;
}

}  // namespace mg
