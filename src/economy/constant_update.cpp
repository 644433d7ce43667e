/*
 * Copies four stored counts into the text widgets that show them. Prefs holds the balances and the
 * fields here are just the last reading, so a change must be stored before UpdateCurrency is
 * called. Instance is claimed in onCreate, checked in onStart and given up in onDestroy or the
 * destructor.
 */
#include "economy/constant_update.hpp"

#include <string>

#include "platform/engine/engine.hpp"
#include "platform/prefs/prefs.hpp"
#include "platform/ui/text.hpp"
#include "player_data/preference_keys.hpp"

namespace mg {

namespace {

// A widget the scene left out stays unwritten.
void show(Text* widget, const std::string& value) {
    if (widget) widget->text = value;
}

std::string youHave(int count, const char* gadget) {
    return "你有 <size=40><color=orange>" + std::to_string(count) + "</color></size> " + gadget;
}

}  // namespace

ConstantUpdate::~ConstantUpdate() {
    retire();
}

std::string ConstantUpdate::adrenalineSentence(int count) {
    return youHave(count, "肾上腺素");
}

std::string ConstantUpdate::grenadeSentence(int count) {
    return youHave(count, "手雷");
}

void ConstantUpdate::onCreate() {
    // A display of an unloaded scene has already given up Instance in its onDestroy.
    if (Instance && Instance != this) {
        // The duplicate leaves Instance untouched, and both onStart and retire compare against it,
        // so the duplicate neither draws nor ends the first display's claim.
        engine().destroy(object());
        return;
    }
    Instance = this;
}

void ConstantUpdate::onStart() {
    if (Instance == this) UpdateCurrency();
}

void ConstantUpdate::onDestroy() {
    retire();
}

void ConstantUpdate::retire() {
    // Reached from both onDestroy and the destructor: the comparison makes a second call do
    // nothing, even if another display has claimed Instance in between.
    if (Instance == this) Instance = nullptr;
}

void ConstantUpdate::UpdateCurrency() {
    // One reading feeds all the widgets of a count, so the screens cannot disagree with each
    // other.
    _gold = Prefs::getInt(keys::gold);
    _sp = Prefs::getInt(keys::secretPoints);
    _adrenaline_25 = Prefs::getInt(keys::injection);
    _explosive_G65 = Prefs::getInt(keys::grenade);

    const std::string gold = std::to_string(_gold);
    for (Text* widget : {mainMenuGold, levelSelectionGold, storeGold, fullSpecificationGold})
        show(widget, gold);
    const std::string sp = std::to_string(_sp);
    for (Text* widget : {mainMenuSP, levelSelectionSP, storeSP, fullSpecificationSP,
                         adrenaline_25SP, explosive_G65SP})
        show(widget, sp);
    for (Text* widget : {adrenaline_25, levelSelectionAdrenaline_25})
        show(widget, std::to_string(_adrenaline_25));
    for (Text* widget : {explosive_G65, levelSelectionExplosive_G65})
        show(widget, std::to_string(_explosive_G65));
    show(adrenaline_25Gadget, adrenalineSentence(_adrenaline_25));
    show(explosive_G65Gadget, grenadeSentence(_explosive_G65));
}

}  // namespace mg
