#pragma once

namespace mg {

class GadgetStore;
class SceneObject;
class WeaponStore;
struct StorePanelParts;

// The two tabs of the store panel and the screens they open, built under the panel by
// buildStorePanel: each wires its store component and fills its currency texts in parts.
namespace store_tabs {

// weaponsPanel: the category buttons and the grid, the full specification, the buy
// confirmation and the locked-weapon offer.
SceneObject& buildWeaponsTab(SceneObject& storePanel, WeaponStore& store, StorePanelParts& parts);
// The weapons tab's screens over the grid: the full specification, the buy confirmation and
// the locked-weapon offer.
void buildWeaponScreens(SceneObject& weaponsPanel, WeaponStore& store, StorePanelParts& parts);
// gadgetsPanel (the overview), then the two offer screens and the buy confirmation, which
// sit beside the tabs so that level selection can open an offer screen on either tab.
SceneObject& buildGadgetsTab(SceneObject& storePanel, GadgetStore& store, StorePanelParts& parts);

}  // namespace store_tabs
}  // namespace mg
