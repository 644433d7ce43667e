#pragma once

namespace mg {

class Button;
class GadgetStore;
class NewStoreManager;
class SceneObject;
class Text;
class WeaponStore;

// The main menu's store panel as its builder leaves it: the panel with its three
// components, the currency texts that the scene's currency display writes, and the close
// button that the main menu binds.
struct StorePanelParts {
    SceneObject* storePanel = nullptr;
    NewStoreManager* navigation = nullptr;
    WeaponStore* weaponStore = nullptr;
    GadgetStore* gadgetStore = nullptr;
    Text* storeGold = nullptr;
    Text* storeSP = nullptr;
    Text* fullSpecificationGold = nullptr;
    Text* fullSpecificationSP = nullptr;
    Text* adrenaline_25SP = nullptr;
    Text* explosive_G65SP = nullptr;
    Text* adrenaline_25 = nullptr;
    Text* explosive_G65 = nullptr;
    Text* adrenaline_25Gadget = nullptr;
    Text* explosive_G65Gadget = nullptr;
    Button* closeStoreButton = nullptr;
};

// Builds the store panel, inactive, under canvas.
StorePanelParts buildStorePanel(SceneObject& canvas);

}  // namespace mg
