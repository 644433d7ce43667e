#pragma once

namespace mg {

// How much of the world's finer look a quality draws, beyond its resolution: the shadows on
// the ground (a soft blob under what is small or moves, the sun's cast shadow under what
// stands) and an explosion's costlier parts (its debris, smoke and sparks; the flash, the
// fireball and the scorch always show).
struct WorldDetail {
    bool blobShadows = true;
    bool castShadows = true;
    bool richExplosions = true;

    bool operator==(const WorldDetail&) const = default;
};

}  // namespace mg
