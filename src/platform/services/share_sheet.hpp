#pragma once
#include <string>
#include <string_view>

#include "platform/engine/component.hpp"

namespace mg {

class Device;
class Engine;
class Text;

// The desktop's share facility, drawn by the game itself over every scene: a card with the
// chooser's title, the subject and the shared text, a button that puts the text on the
// system clipboard and a button that closes the card.
class ShareSheet : public Component {
public:
    static constexpr int SortOrder = 900;  // over the scenes, under the house advert
    static constexpr const char* ObjectName = "ShareSheet";

    // The sheet of the engine, built hidden as a root object kept across scenes the first
    // time it is asked for.
    static ShareSheet& of(Engine& engine, Device& device);

    void show(std::string_view subject, std::string_view text, std::string_view chooserTitle);
    void copyLink();
    void close();

private:
    Device* device = nullptr;
    Text* title = nullptr;
    Text* subject = nullptr;
    Text* link = nullptr;
    Text* copyLabel = nullptr;
};

}  // namespace mg
