#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "frontend/frontend.hpp"

namespace mg::test {

// A front end in one window for a whole render suite, on SDL's offscreen driver unless the
// environment names another, with a fresh assets folder (and its "pictures" folder) at
// assets. Null, with the reason in whyNot, where no GL ES context can be made: the suite
// then skips.
std::unique_ptr<Frontend> openOffscreenFrontend(glm::ivec2 screen,
                                                const std::filesystem::path& assets,
                                                std::string& whyNot);

// A pixel as "r,g,b" for failure messages.
std::string showPixel(glm::u8vec4 pixel);

}  // namespace mg::test
