/*
 * Builds the store's full-canvas panel with the navigation and both stores as components of that
 * one object, and returns pointers to the parts.
 */
#include "content/store_panel.hpp"

#include "content/widget_factory.hpp"
#include "economy/gadget_store.hpp"
#include "economy/new_store_manager.hpp"
#include "economy/weapon_store.hpp"

namespace mg {

StorePanelParts buildStorePanel(SceneObject& canvas) {
    StorePanelParts parts;
    SceneObject& panel = widgets::rect(canvas, "storePanel", Place::fill());
    parts.storePanel = &panel;
    parts.navigation = &panel.add<NewStoreManager>();
    parts.weaponStore = &panel.add<WeaponStore>();
    parts.gadgetStore = &panel.add<GadgetStore>();
    // No action is attached here; the caller reaches the button through the returned parts.
    parts.closeStoreButton = &widgets::button(
        panel, "CloseStoreButton", Place::at({1.0f, 1.0f}, {-100, -100}, {120, 120}), "X", nullptr);
    panel.setActive(false);
    return parts;
}

}  // namespace mg
