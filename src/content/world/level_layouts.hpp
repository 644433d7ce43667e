#pragma once
#include <vector>

namespace mg {

class Engine;
class LayoutBuilder;
class SceneObject;

// Builds the thirty level layouts of the game scene, each an inactive root object named
// "levels[i]" that holds layout number i + 1, and returns them in order. The mission
// activates the one it plays.
std::vector<SceneObject*> buildLevelLayouts(Engine& engine);

// The battlefield of each layout, one function per layout number.
namespace layouts {

void trainingYard(LayoutBuilder& b);         // 1
void walledCompound(LayoutBuilder& b);       // 2
void village(LayoutBuilder& b);              // 3
void warehouse(LayoutBuilder& b);            // 4
void checkpoint(LayoutBuilder& b);           // 5
void fuelDepot(LayoutBuilder& b);            // 6
void ridge(LayoutBuilder& b);                // 7
void port(LayoutBuilder& b);                 // 8
void radarOutpost(LayoutBuilder& b);         // 9
void farm(LayoutBuilder& b);                 // 10
void railYard(LayoutBuilder& b);             // 11
void marketSquare(LayoutBuilder& b);         // 12
void bridgeCrossing(LayoutBuilder& b);       // 13
void airfield(LayoutBuilder& b);             // 14
void bunkerLine(LayoutBuilder& b);           // 15
void refinery(LayoutBuilder& b);             // 16
void sniperValley(LayoutBuilder& b);         // 17
void motorPool(LayoutBuilder& b);            // 18
void ruinedTown(LayoutBuilder& b);           // 19
void fortressGate(LayoutBuilder& b);         // 20
void supplyCamp(LayoutBuilder& b);           // 21
void industrialPlant(LayoutBuilder& b);      // 22
void docksideWarehouses(LayoutBuilder& b);   // 23
void highwayAmbush(LayoutBuilder& b);        // 24
void mountainPass(LayoutBuilder& b);         // 25
void militaryBase(LayoutBuilder& b);         // 26
void cityBlock(LayoutBuilder& b);            // 27
void powerStation(LayoutBuilder& b);         // 28
void harbourFortress(LayoutBuilder& b);      // 29
void commandHeadquarters(LayoutBuilder& b);  // 30

}  // namespace layouts
}  // namespace mg
