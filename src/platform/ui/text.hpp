#pragma once
#include <string>
#include <vector>

#include "platform/ui/graphic.hpp"
#include "platform/ui/text_run.hpp"

namespace mg {

class StringCatalogue;

// A label. With richText on, the markup that RichText reads styles the runs and the text is
// drawn in the player's language through the string catalogue; with it off (text typed by the
// player, or taken from the settings) every character shows as written, in every language. Not a
// raycast target unless asked, so that HUD labels over the game view do not swallow touches.
class Text : public Graphic {
public:
    enum class Alignment {
        UpperLeft,
        UpperCenter,
        UpperRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        LowerLeft,
        LowerCenter,
        LowerRight,
    };
    enum class Overflow { Wrap, Overflow };  // lines wider than the rectangle

    Text() { raycastTarget = false; }

    std::string text;  // UTF-8
    float fontSize = 40.0f;
    Alignment alignment = Alignment::UpperLeft;
    bool richText = true;
    bool bold = false;
    Overflow horizontalOverflow = Overflow::Wrap;
    // One line, drawn smaller when it is wider than the rectangle: for counters, which hold
    // whatever number the store has, however long.
    bool shrinkToFit = false;
    // A ring of this colour about every glyph (none while its alpha is 0), so that text over
    // the world reads on any ground, bright sand or dark shade.
    Color outline{0.0f, 0.0f, 0.0f, 0.0f};

    // Which meaning the text has here, for a Chinese text that has two (see Translation).
    std::string context;

    // The text as the front end draws it: styled runs in reading order, in the catalogue's
    // language when one is given.
    std::vector<TextRun> runs(const StringCatalogue* strings = nullptr) const;
};

}  // namespace mg
