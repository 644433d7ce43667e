#pragma once
#include <glm/glm.hpp>

namespace mg {

// Where a finger is in its life, as the game sees it during one frame.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen. Positions are in screen pixels with the origin at the top left
// and y growing downwards.
struct Touch {
    int id = 0;
    glm::vec2 position{0.0f};
    glm::vec2 delta{0.0f};  // movement since the position the game saw last frame
    TouchPhase phase = TouchPhase::Began;

    // Lifted or cancelled: this is the last frame that shows it.
    bool finished() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

}  // namespace mg
