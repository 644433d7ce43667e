#pragma once
#include <array>
#include <string>

#include "platform/engine/component.hpp"

namespace mg {

// The links panel's controller: four buttons, each opening one link of the settings
// outside the game. An empty link opens nothing.
class InHouseAds : public Component {
public:
    static constexpr int LinkCount = 4;

    std::array<std::string, LinkCount> gameLinks;

    // gameIndex 0 to 3.
    void _OpenLink(int gameIndex);

protected:
    void onCreate() override;  // the links from the settings
};

}  // namespace mg
