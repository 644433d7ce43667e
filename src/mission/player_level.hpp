#pragma once
#include "platform/engine/component.hpp"

namespace mg {

class ReferenceList;
class Image;
class Text;

// The player-level badge: the level, the experience inside it and a progress bar, read
// from the stored values once, when the badge starts.
class PlayerLevel : public Component {
public:
    void listReferences(ReferenceList& list) const override;
    Text* level = nullptr;
    Text* experience = nullptr;
    Image* fillImage = nullptr;

protected:
    void onStart() override;
};

}  // namespace mg
