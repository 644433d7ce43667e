/*
 * Marks the catalogue's current language on its toggle whenever the component is enabled, and
 * passes a newly chosen language first to the catalogue, then to the kept choice.
 */
#include "content/widgets/language_toggles.hpp"

#include <cstddef>

#include "platform/engine/service_set.hpp"
#include "platform/ui/toggle.hpp"
#include "player_data/language_choice.hpp"

namespace mg {

void LanguageToggles::onEnable() {
    const StringCatalogue* strings = services().strings;
    const Language shown = strings ? strings->language() : Language::Chinese;
    for (std::size_t i = 0; i < Languages.size(); ++i)
        if (choices[i] && Languages[i] == shown) choices[i]->setIsOnWithoutNotify(true);
}

void LanguageToggles::_LanguageToggle(Language language, bool on) {
    StringCatalogue* strings = services().strings;
    // A call with on false, or for the language already in use, changes and keeps nothing.
    if (!on || !strings || strings->language() == language) return;
    strings->setLanguage(language);
    LanguageChoice::keep(language);
}

}  // namespace mg
