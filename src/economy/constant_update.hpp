#pragma once
#include "platform/engine/component.hpp"

namespace mg {

class Text;

// The gold, SP and gadget counters of the main-menu scene's screens, redrawn from the
// store when the scene starts and whenever a balance changes there.
class ConstantUpdate : public Component {
public:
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

    ~ConstantUpdate() override;

    void UpdateCurrency();

protected:
    void onCreate() override;
    void onDestroy() override;

private:
    void retire();
};

}  // namespace mg
