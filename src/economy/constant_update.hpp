#pragma once
#include <cstdint>
#include <string>

#include "platform/engine/component.hpp"

namespace mg {

class ReferenceList;
class Text;

// The gold, SP and gadget counters of the main-menu scene's screens, redrawn from the
// store when the scene starts and whenever a balance changes there. One per scene: a
// second display removes itself and the first stays Instance.
class ConstantUpdate : public Component {
public:
    void listReferences(ReferenceList& list) const override;
    static inline ConstantUpdate* Instance = nullptr;

    Text* mainMenuGold = nullptr;
    Text* mainMenuSP = nullptr;
    Text* levelSelectionGold = nullptr;
    Text* levelSelectionSP = nullptr;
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
    // Level selection's own gadget counts, which it also draws when it opens: a sale made
    // through its shortcut to the store shows there as soon as the store closes.
    Text* levelSelectionAdrenaline_25 = nullptr;
    Text* levelSelectionExplosive_G65 = nullptr;

    ~ConstantUpdate() override;

    // Re-reads the four counts and rewrites all the widgets. Callers go through
    // Instance, which is null where no main menu is loaded.
    void UpdateCurrency();

    // "你有 N 肾上腺素" and "你有 N 手雷", the count large and orange.
    static std::string adrenalineSentence(int count);
    static std::string grenadeSentence(int count);

protected:
    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

private:
    void retire();

    std::int32_t _gold = 0;
    std::int32_t _sp = 0;
    std::int32_t _adrenaline_25 = 0;
    std::int32_t _explosive_G65 = 0;
};

}  // namespace mg
