#pragma once
#include <array>
#include <string>

namespace mg {

class Image;
class SceneObject;
struct Color;

// A glow along all four screen edges that fades toward the middle: the red of a hit taken
// and of low health. Only bands along the edges are drawn, never the untouched middle of
// the screen, which keeps it cheap on a software renderer.
struct EdgeGlow {
    SceneObject* root = nullptr;
    std::array<Image*, 4> sides{};

    // Under parent, hidden until shown; depth is how far the glow reaches in from the top and
    // bottom edges (reference pixels), a little further from the sides.
    static EdgeGlow build(SceneObject& parent, std::string name, Color colour, float depth);

    void show(bool shown) const;
    void setAlpha(float alpha) const;
};

}  // namespace mg
