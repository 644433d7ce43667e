#include "platform/services/house_advert_art.hpp"

#include <cmath>
#include <string>

#include "platform/engine/scene_object.hpp"
#include "platform/services/advert_widgets.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"

namespace mg {

namespace {

constexpr float Horizon = 0.22f;  // the ground's top, as a fraction of the screen height
constexpr float SoldierX = 0.8f;  // the soldier's building, as a fraction of the width
constexpr float RoofHeight = 380.0f;
const Color Silhouette = Color::bytes(6, 5, 10);
const Color Ruins = Color::bytes(24, 16, 30);
const Color LitWindow = Color::bytes(255, 170, 70, 210);
// The rifle's muzzle in the soldier's frame (his feet at 0,0), and a tracer's length.
constexpr glm::vec2 Muzzle{-285, 302};
constexpr float TracerLength = 140.0f;

// A filled circle drawn as horizontal strips, in the blocky look of the whole picture.
void disc(SceneObject& parent, std::string name, glm::vec2 centre, float radius, int strips,
          Color colour) {
    SceneObject& holder =
        widgets::rect(parent, std::move(name), Place::at({0.5f, 0.5f}, centre, {0, 0}));
    const float strip = 2.0f * radius / static_cast<float>(strips);
    for (int i = 0; i < strips; ++i) {
        const float y = -radius + strip * (static_cast<float>(i) + 0.5f);
        const float width = 2.0f * std::sqrt(radius * radius - y * y);
        advert::block(holder, "Strip", Place::at({0.5f, 0.5f}, {0, y}, {width, strip + 1}), colour);
    }
}

// Horizontal bands from the night at the top to the glow at the horizon.
void sky(SceneObject& art) {
    const Color bands[] = {
        Color::bytes(11, 16, 38),   Color::bytes(26, 26, 64),   Color::bytes(59, 35, 82),
        Color::bytes(107, 47, 85),  Color::bytes(161, 61, 79),  Color::bytes(212, 90, 63),
        Color::bytes(240, 138, 60), Color::bytes(247, 178, 74),
    };
    constexpr int Count = static_cast<int>(std::size(bands));
    for (int i = 0; i < Count; ++i) {
        const float top = 1.0f - (1.0f - Horizon) * static_cast<float>(i) / Count;
        const float bottom = 1.0f - (1.0f - Horizon) * static_cast<float>(i + 1) / Count;
        advert::block(art, "Sky", Place::spanning({0.0f, bottom}, {1.0f, top}), bands[i]);
    }
}

RectTransform& sunAtDusk(SceneObject& art) {
    SceneObject& sun = widgets::rect(art, "Sun", Place::at({0.6f, Horizon}, {0, 250}, {0, 0}));
    disc(sun, "Glow", {0, 0}, 260, 13, Color::bytes(255, 200, 110, 45));
    disc(sun, "Halo", {0, 0}, 190, 11, Color::bytes(255, 210, 120, 80));
    disc(sun, "Disc", {0, 0}, 140, 14, Color::bytes(255, 222, 140));
    return *sun.get<RectTransform>();
}

// The grid of a tower's windows, in reference pixels from its lower left corner.
constexpr float windowY(int row) {
    return 40.0f + 46.0f * static_cast<float>(row);
}
constexpr float windowX(int column) {
    return 24.0f + 36.0f * static_cast<float>(column);
}

// Far hills, then the broken towers of the city; the city is wider than the screen so that
// it can drift.
RectTransform& city(SceneObject& art) {
    struct Shape {
        float x;  // fraction of the screen's width
        float width, height;
    };
    constexpr Shape Hills[] = {
        {0.05f, 620, 90}, {0.3f, 540, 140}, {0.55f, 700, 70}, {0.82f, 520, 120}, {1.05f, 600, 100}};
    for (const Shape& hill : Hills)
        advert::block(art, "Hill",
                      Place::at({hill.x, Horizon}, {0, hill.height / 2}, {hill.width, hill.height}),
                      Color::bytes(58, 30, 66));

    SceneObject& skyline =
        widgets::rect(art, "Skyline", Place::spanning({0, Horizon}, {1, Horizon}));
    constexpr Shape Towers[] = {
        {0.02f, 150, 300}, {0.1f, 110, 420},  {0.17f, 170, 250}, {0.26f, 90, 360},
        {0.33f, 200, 200}, {0.42f, 120, 470}, {0.5f, 160, 290},  {0.58f, 100, 380},
        {0.66f, 180, 230}, {0.9f, 140, 330},  {0.99f, 120, 400}, {1.07f, 170, 260},
        {1.15f, 110, 350},
    };
    int window = 0;
    for (const Shape& tower : Towers) {
        SceneObject& body = advert::block(skyline, "Tower",
                                          Place::at({tower.x, 0.0f}, {0, tower.height / 2},
                                                    {tower.width, tower.height}),
                                          Ruins)
                                .object();
        // A broken top: one corner stands higher than the rest.
        advert::block(body, "Ruin", Place::at({0.25f, 1.0f}, {0, 22}, {tower.width * 0.35f, 44}),
                      Ruins);
        // A few lit windows, scattered by a fixed pattern.
        for (int row = 0; windowY(row) < tower.height - 40; ++row)
            for (int column = 0; windowX(column) < tower.width - 24; ++column)
                if (++window % 7 == 0)
                    advert::block(body, "Window",
                                  Place::at({0, 0}, {windowX(column), windowY(row)}, {14, 18}),
                                  LitWindow);
    }
    return *skyline.get<RectTransform>();
}

// The ground, and the near building that the soldier holds, its roof above the city's
// streets.
void ground(SceneObject& art) {
    advert::block(art, "Ground", Place::spanning({0, 0}, {1, Horizon}), Color::bytes(10, 8, 16));
    advert::block(art, "Building", Place::at({SoldierX, 0}, {0, RoofHeight / 2}, {660, RoofHeight}),
                  Silhouette);
    advert::block(art, "Parapet", Place::at({SoldierX, 0}, {-300, RoofHeight + 30}, {60, 60}),
                  Silhouette);
    advert::block(art, "Antenna", Place::at({SoldierX, 0}, {280, RoofHeight + 90}, {8, 180}),
                  Silhouette);
    // Windows of the near building, dark but for a few.
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 6; ++column)
            advert::block(art, "Window",
                          Place::at({SoldierX, 0},
                                    {-250.0f + 100.0f * static_cast<float>(column),
                                     RoofHeight - 70.0f - 70.0f * static_cast<float>(row)},
                                    {40, 36}),
                          (row * 6 + column) % 5 == 2 ? LitWindow : Color::bytes(20, 16, 28));
}

// Text reads on the left: the picture darkens towards that edge.
void shade(SceneObject& art) {
    constexpr int Strips = 16;
    constexpr float Width = 0.035f;
    for (int i = 0; i < Strips; ++i) {
        const float left = Width * static_cast<float>(i);
        const float alpha = 0.7f * (1.0f - static_cast<float>(i) / Strips);
        advert::block(art, "Shade", Place::spanning({left, 0}, {left + Width, 1}),
                      Color{0, 0, 0, alpha});
    }
}

}  // namespace

HouseAdvertArt& HouseAdvertArt::build(SceneObject& parent) {
    SceneObject& art = widgets::rect(parent, "Art", Place::spanning({0, 0}, {1, 1}));
    auto& self = art.add<HouseAdvertArt>();
    sky(art);
    self.sun = &sunAtDusk(art);
    self.skyline = &city(art);
    ground(art);

    // The soldier, facing left, his feet on the roof: each part is a centre and a size.
    SceneObject& soldier =
        widgets::rect(art, "Soldier", Place::at({SoldierX, 0}, {60, RoofHeight}, {0, 0}));
    struct Part {
        glm::vec2 centre, size;
    };
    constexpr Part Body[] = {
        {{28, 70}, {34, 140}},   {{-32, 70}, {36, 140}}, {{36, 10}, {56, 20}},
        {{-44, 10}, {58, 20}},   {{0, 150}, {92, 40}},   {{4, 235}, {96, 150}},
        {{62, 240}, {42, 112}},  {{-2, 318}, {30, 22}},  {{0, 380}, {84, 26}},
        {{-30, 368}, {34, 8}},   {{30, 272}, {62, 26}},  {{-62, 284}, {112, 24}},
        {{-70, 298}, {210, 26}}, {{52, 294}, {60, 34}},  {{-215, 302}, {90, 10}},
        {{-40, 264}, {24, 44}},  {{-70, 322}, {80, 16}}, {{-150, 298}, {60, 20}},
    };
    for (const Part& part : Body)
        advert::block(soldier, "Part", Place::at({0.5f, 0.5f}, part.centre, part.size), Silhouette);
    disc(soldier, "Head", {-4, 350}, 32, 8, Silhouette);

    const Color tracer = Color::bytes(255, 236, 170);
    for (RectTransform*& t : self.tracers) {
        t = advert::block(soldier, "Tracer", Place::at({0.5f, 0.5f}, Muzzle, {TracerLength, 4}),
                          tracer)
                .object()
                .get<RectTransform>();
        t->object().setActive(false);
    }
    SceneObject& flash =
        widgets::rect(soldier, "MuzzleFlash", Place::at({0.5f, 0.5f}, Muzzle, {0, 0}));
    advert::block(flash, "Glow", Place::at({0.5f, 0.5f}, {0, 0}, {130, 76}),
                  Color::bytes(255, 170, 60, 90));
    advert::block(flash, "Streak", Place::at({0.5f, 0.5f}, {-30, 0}, {120, 12}), tracer);
    advert::block(flash, "Spike", Place::at({0.5f, 0.5f}, {0, 0}, {12, 64}), tracer);
    advert::block(flash, "Core", Place::at({0.5f, 0.5f}, {0, 0}, {44, 28}),
                  Color::bytes(255, 250, 230));
    flash.setActive(false);
    self.muzzleFlash = &flash;

    shade(art);
    return self;
}

void HouseAdvertArt::pose(double seconds) {
    constexpr float DriftPerSecond = 7.0f;
    constexpr float SinkPerSecond = 4.0f;
    constexpr float TracerSpeed = 2600.0f;
    skyline->anchoredPosition.x = -DriftPerSecond * static_cast<float>(seconds);
    sun->anchoredPosition.y = 250.0f - SinkPerSecond * static_cast<float>(seconds);

    const double intoBurst = std::fmod(seconds, BurstPeriod);
    bool flashing = false;
    for (int shot = 0; shot < ShotsPerBurst; ++shot) {
        const double age = intoBurst - shot * ShotGap;
        flashing = flashing || (age >= 0.0 && age < FlashTime);
        RectTransform& tracer = *tracers[static_cast<std::size_t>(shot)];
        const bool flying = age >= 0.0 && age < TracerLife;
        tracer.object().setActive(flying);
        if (flying) {
            // Leaving the muzzle, each shot of a burst a little higher than the last.
            tracer.anchoredPosition.x =
                Muzzle.x - TracerLength / 2 - TracerSpeed * static_cast<float>(age);
            tracer.anchoredPosition.y = Muzzle.y + 6.0f * static_cast<float>(shot - 1);
        }
    }
    muzzleFlash->setActive(flashing);
}

}  // namespace mg
