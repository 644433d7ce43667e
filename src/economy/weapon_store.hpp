#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/engine/component.hpp"
#include "player_data/weapon.hpp"

namespace mg {

class ReferenceList;
class Image;
class NewStoreManager;
class Slider;
class Text;

// The store's weapons tab: the grid of the ten weapons by category, one weapon's full
// specification with its turning preview, buying and equipping. Ownership and the choice of
// weapon live in the preference store and are read again at every refresh, which runs each
// time the store panel is shown.
class WeaponStore : public Component {
public:
    void listReferences(ReferenceList& list) const override;
    template <class T>
    using PerWeapon = std::array<T, WeaponCount>;

    // Category markers: the highlighted state of the three category buttons.
    SceneObject* allPressedButton = nullptr;
    SceneObject* assaultPressedButton = nullptr;
    SceneObject* sniperPressedButton = nullptr;

    SceneObject* fullSpecificationPanel = nullptr;
    SceneObject* permissionPanel = nullptr;  // buy confirmation
    SceneObject* popup = nullptr;            // the locked-weapon offer
    Image* popupImage = nullptr;
    PerWeapon<std::string> popupSprites;
    Text* popupNameText = nullptr;

    // The full specification.
    Text* weaponNameText = nullptr;
    Image* priceIcon = nullptr;
    std::string goldSprite;
    std::string secretPointSprite;
    Text* priceText = nullptr;
    SceneObject* buyButton = nullptr;
    SceneObject* ownedButton = nullptr;
    Slider* damageSlider = nullptr;
    Slider* fireRateSlider = nullptr;
    Slider* accuracySlider = nullptr;
    Slider* reloadTimeSlider = nullptr;
    Slider* zoomSlider = nullptr;
    Slider* rangeSlider = nullptr;
    Slider* magSizeSlider = nullptr;
    Text* damageText = nullptr;
    Text* fireRateText = nullptr;
    Text* accuracyText = nullptr;
    Text* reloadTimeText = nullptr;
    Text* zoomText = nullptr;
    Text* rangeText = nullptr;
    Text* magSizeText = nullptr;

    // What the confirmation panel says is being bought: name, price and currency icon.
    Text* permissionNameText = nullptr;
    Text* permissionPriceText = nullptr;
    Image* permissionPriceIcon = nullptr;

    // The grid: always ten rows, one per weapon index.
    PerWeapon<SceneObject*> weaponPanels{};
    PerWeapon<Text*> priceTexts{};
    PerWeapon<SceneObject*> buyButtons{};
    PerWeapon<SceneObject*> equipButtons{};
    PerWeapon<SceneObject*> equippedButtons{};

    PerWeapon<SceneObject*> weaponModels{};  // the preview of each weapon
    std::vector<Weapon> weapons;             // in catalogue order; see checkRecords

    NewStoreManager* _newStoreManager = nullptr;
    int currentIndex = 0;  // the weapon in the full specification and the one being bought
    int currentPopupIndex = 0;

    // The store indexes ten records by weapon index everywhere; throws a clear error at
    // scene set-up when the records are not ten, rather than reading past them later.
    static void checkRecords(const std::vector<Weapon>& records);

    void _AllButton();
    void _AssaultButton();
    void _SniperButton();
    void _SelectWeaponButton(int index);
    void _LeftButton();
    void _RightButton();
    void _BuyButton(int index);  // a grid row's
    void _BuyButton();           // the full specification's, for currentIndex
    void _GrantPermission();
    void _ClosePermissionPanelButton();
    void _EquipButton(int index);
    void _CloseFullSpecificationPanelButton();
    // Back to the grid: the full specification and the offer pop-up closed, as the main
    // menu's ways into the weapons tab want them.
    void ShowGrid();
    // The locked-weapon offer of the main menu's loadout button.
    void ShowPopup(int index);
    void _SelectWeaponPopupButton();
    void _ClosePopup();

    void UpdateButtonsState();
    void ProcessPayment();
    void EnableWeaponTypeButton(SceneObject* marker);
    // Shows grid rows startIndex to endIndex inclusive, and hides the others.
    void EnableWeaponPanel(int startIndex, int endIndex);
    void HideAllWeaponPanels();
    void HideAllWeapons();
    void ShowSelectedWeapon();

protected:
    void onEnable() override;
    // A confirmation does not wait behind another screen: it closes with the store.
    void onDisable() override;

private:
    // An index from outside (the main menu passes stored values) held to a weapon that exists.
    int validIndex(int index) const;
    // The price check shared by both buy buttons; hideModels clears the preview first.
    void offerPurchase(bool hideModels);
    // Both balances pay for weapon currentIndex, gold tested first.
    bool affordable() const;
    // Closes the confirmation without its sound, the preview model shown again.
    void closePermission();
};

}  // namespace mg
