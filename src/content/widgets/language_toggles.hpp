#pragma once
#include <array>

#include "platform/engine/component.hpp"
#include "platform/text/string_catalogue.hpp"

namespace mg {

class Toggle;

// The settings panel's language row: two exclusive toggles, Chinese and English, each named
// in its own language. Each opening of the panel shows the kept language; a choice is kept at
// once and every text is drawn in it from the next frame, the panel's own included.
class LanguageToggles : public Component {
public:
    static constexpr std::array<Language, 2> Languages{Language::Chinese, Language::English};
    // In the order of Languages.
    std::array<Toggle*, 2> choices{};

    void _LanguageToggle(Language language, bool on);

protected:
    void onEnable() override;
};

}  // namespace mg
