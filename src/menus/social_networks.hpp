#pragma once
#include <string>

#include "platform/engine/component.hpp"

namespace mg {

// The share button's controller: hands the link to the game's store page, with the game's
// name as the subject, to the platform's share sheet. Without a network it does nothing.
class SocialNetworks : public Component {
public:
    std::string gameName;  // the application's display name
    std::string gameURL;   // the game's store page

    void _ShareURLButton();

protected:
    void onStart() override;

private:
    // Hands the share over once the frame that asked for it has been drawn.
    Sequence ShareSequence();
};

}  // namespace mg
