#pragma once
#include "platform/engine/component.hpp"

namespace mg {

class Image;
class Text;

// The loading panel's progress display: from the moment the panel is shown the bar fills
// over the loading manager's wait and the percentage counts up with it. It follows game
// time, as the wait does, so a stopped clock stops the bar too.
class LoadingProgress : public Component {
public:
    Image* bar = nullptr;
    Text* percent = nullptr;

protected:
    void onEnable() override;
    void onFrame() override;

private:
    void show(double fraction);
    double shownAt = 0.0;
};

}  // namespace mg
