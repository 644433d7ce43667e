#include "content/widgets/watch_again_button.hpp"

#include "content/widgets/panel_widgets.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/service_set.hpp"
#include "platform/services/replay_viewing.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/theme.hpp"

namespace mg {

namespace {

// On the screen, so that it looks again each time the screen opens: a run that records
// nothing (a replay of its own) has nothing to show.
class ShownWhenReplayable : public Component {
public:
    explicit ShownWhenReplayable(SceneObject& shown) : button(shown) {}

    void onEnable() override {
        const ReplayViewing* replays = services().replays;
        button.setActive(replays && replays->canWatchMission());
    }

private:
    SceneObject& button;
};

}  // namespace

Button& watchAgainButton(SceneObject& screen) {
    using namespace panels;
    const Place place = Place::at({0.5f, 0.5f}, {0, -470}, {400, 100});
    Button& watch =
        button(screen, "WatchAgainButton", place, "观看回放", "icon_play", theme::Blue, [&screen] {
            if (ReplayViewing* replays = screen.engine().services().replays)
                replays->watchMission();
        });
    screen.add<ShownWhenReplayable>(watch.object());
    return watch;
}

}  // namespace mg
