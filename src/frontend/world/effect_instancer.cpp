/*
 * Rebuilds the picture of each short-lived effect from scratch for the moment asked, appending
 * instances to the sphere, cylinder, box and sprite lists. append() drops an effect that is not
 * live, works out its progress from 0 to 1 and hands it to the builder for its kind;
 * appendMuzzleFlash() does the like for a shape's last shot. Nothing is stored between frames:
 * positions come from closed formulas of time, and the scatter of pieces from draw(), which hashes
 * the effect's start time. A piece therefore keeps its path from frame to frame as long as its
 * index and salt stay the same.
 */
#include "frontend/world/effect_instancer.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "frontend/world/world_instance.hpp"
#include "frontend/world/world_textures.hpp"
#include "frontend/world/world_view.hpp"
#include "platform/engine/render_shape.hpp"
#include "platform/engine/visual_effects.hpp"

namespace mg {

namespace {

constexpr std::uint8_t Full = 255;
const Color FlashWhite{1.0f, 0.95f, 0.8f, 1.0f};
const Color MuzzleYellow{1.0f, 0.8f, 0.35f, 1.0f};
const Color Smoke{0.32f, 0.31f, 0.3f, 1.0f};
const Color FireHot{1.0f, 0.92f, 0.7f, 1.0f};
const Color FireOrange{1.0f, 0.55f, 0.18f, 1.0f};
const Color FireDark{0.45f, 0.1f, 0.03f, 1.0f};
const Color Spark{1.0f, 0.8f, 0.4f, 1.0f};
const Color Scorch{0.06f, 0.05f, 0.04f, 0.7f};
constexpr float MuzzleFlashSize = 0.09f;
constexpr float TracerStreak = 2.5f;   // metres of a tracer seen at once
constexpr float PixelAngle = 0.0018f;  // radians: about a pixel of a phone's view
constexpr glm::vec3 Gravity{0.0f, -9.8f, 0.0f};
// These bound what one rich explosion adds in a frame: 4 + 6 sprites, 16 rods and 12 boxes,
// besides the spheres of the scorch and the flash.
constexpr int Fireballs = 4, Sparks = 16, Debris = 12, SmokePuffs = 6;
constexpr float SparkLife = 0.6f;  // seconds
// Where a bullet lands: a puff of dust thrown off the surface and a few chips, over the
// puff's time, and the hole it leaves, which stays.
const Color Dust{0.72f, 0.67f, 0.58f, 1.0f};
const Color BulletHole{0.9f, 0.87f, 0.82f, 1.0f};
constexpr float PuffSeconds = 0.5f;
constexpr int PuffSprites = 3, Chips = 4;
constexpr float HoleSpread = 4.0f;  // the mark's side against the impact's radius

// The last four bytes choose the look: glowing by itself instead of lit, soft-edged, adding light
// instead of covering, and a texture code. Zero leaves a trait off.
WorldInstance glow(glm::mat4 model, Color colour, bool additive) {
    return {model, WorldInstance::pack(colour), {Full, 0, additive ? Full : std::uint8_t{0}, 0}};
}

WorldInstance soft(glm::mat4 model, Color colour) {
    return {model, WorldInstance::pack(colour), {Full, Full, 0, 0}};
}

WorldInstance sprite(glm::mat4 model, Color colour, int layer, bool additive) {
    return {model,
            WorldInstance::pack(colour),
            {Full, 0, additive ? Full : std::uint8_t{0}, WorldInstance::textureCode(layer, false)}};
}

glm::mat4 at(glm::vec3 position, glm::vec3 size) {
    return glm::scale(glm::translate(glm::mat4(1.0f), position), size);
}

// A turn that takes +y onto the unit direction.
glm::quat upTo(glm::vec3 direction) {
    // The quaternion made from two vectors is the shortest turn between them, and it also copes
    // with a direction straight down, where the axis is not unique.
    return glm::quat(glm::vec3(0.0f, 1.0f, 0.0f), direction);
}

// Fast at first, slowing to a stop: t = 0.5 already gives 0.75.
float easeOut(float t) {
    return 1.0f - (1.0f - t) * (1.0f - t);
}

Color mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

// A repeatable draw in 0 to 1 for the k-th piece of one effect.
float draw(const VisualEffect& e, int k, int salt) {
    // The start time's bits are the seed, so the result needs no stored random state. k separates
    // the pieces of an effect and salt the uses within a piece; changing either moves that piece
    // to another look. Effects that start at the same time share their draws.
    std::uint32_t seed = 0;
    const float t = static_cast<float>(e.startTime);
    std::memcpy(&seed, &t, sizeof seed);
    std::uint32_t h = seed ^ (static_cast<std::uint32_t>(k) * 2654435761u) ^
                      (static_cast<std::uint32_t>(salt) * 2246822519u);
    h = (h ^ (h >> 15)) * 2246822519u;
    h = (h ^ (h >> 13)) * 3266489917u;
    h ^= h >> 16;
    // Sixteen bits divided by 65535 reach both ends, 0 and 1 included.
    return static_cast<float>(h & 0xffffu) / 65535.0f;
}

// A unit direction thrown outward and upward.
glm::vec3 thrown(const VisualEffect& e, int k, int salt, float lift) {
    // Uses two draws, salt for the heading and salt + 1 for the height. The height runs from lift
    // to 1, so 0.45 keeps pieces well above the horizontal, while -1 allows directions over the
    // whole sphere.
    const float around = 6.2831853f * draw(e, k, salt);
    const float rise = lift + (1.0f - lift) * draw(e, k, salt + 1);
    // The flat part makes the length 1; the max keeps a rounding error from reaching the square
    // root as a negative number.
    const float flat = std::sqrt(std::max(0.0f, 1.0f - rise * rise));
    return {flat * std::cos(around), rise, flat * std::sin(around)};
}

// A square of side `size` facing the eye, turned by `spin` radians within the view.
glm::mat4 billboard(const WorldView& view, glm::vec3 position, float size, float spin) {
    // The rows of the view's rotation are the eye's right and up axes in the world, hence the
    // fixed second index with the column running.
    const glm::vec3 right(view.view[0][0], view.view[1][0], view.view[2][0]);
    const glm::vec3 up(view.view[0][1], view.view[1][1], view.view[2][1]);
    const float c = std::cos(spin), s = std::sin(spin);
    return {glm::vec4((c * right + s * up) * size, 0.0f),
            glm::vec4((c * up - s * right) * size, 0.0f), glm::vec4(glm::cross(right, up), 0.0f),
            glm::vec4(position, 1.0f)};
}

// A glowing rod from a to b, at least about a pixel wide where it is seen.
WorldInstance rod(const WorldView& view, glm::vec3 a, glm::vec3 b, float width, Color colour) {
    const glm::vec3 span = b - a;
    // The floor keeps the division by length below defined when both ends meet.
    const float length = std::max(glm::length(span), 1e-4f);
    // The width grows with distance from the rod's middle: at 100 m it is at least 0.18 m, so a
    // 0.02 m spark is widened from about 11 m on.
    const float seen = std::max(width, PixelAngle * glm::distance(view.eye, 0.5f * (a + b)));
    return glow(glm::translate(glm::mat4(1.0f), a + 0.5f * span) *
                    glm::mat4_cast(upTo(span / length)) *
                    glm::scale(glm::mat4(1.0f), {seen, length, seen}),
                colour, true);
}

void tracer(const VisualEffect& e, float p, const WorldView& view, InstanceLists& out) {
    const glm::vec3 span = e.end - e.position;
    const float length = glm::length(span);
    if (length < 1e-3f) return;
    const glm::vec3 along = span / length;
    // The streak flies from the muzzle to where the shot ends, always whole in view.
    const float streak = std::min(TracerStreak, length);
    // The head starts one streak out, so the tail begins at the muzzle and the head ends at the
    // hit. For a 50 m shot at p = 0.5 the head is at 2.5 + 0.5 * 47.5 = 26.25 m and the tail at
    // 23.75 m. A shot shorter than the streak shows its whole line, standing still.
    const float head = streak + p * (length - streak);
    out.cylinders.push_back(rod(view, e.position + along * (head - streak),
                                e.position + along * head, e.size, e.color));
}

void fireballs(const VisualEffect& e, float p, const WorldView& view, InstanceLists& out) {
    const float r = e.size;
    // The flash lasts the first 6% of the effect, doubling in size as it fades out.
    if (p < 0.06f) {
        const float f = p / 0.06f;
        out.spheres.push_back(glow(at(e.position, glm::vec3(1.6f * r * (0.5f + 0.5f * f))),
                                   FlashWhite.withAlpha(1.0f - f), true));
    }
    for (int i = 0; i < Fireballs; ++i) {
        const float start = 0.02f * static_cast<float>(i);
        // Each ball has its own clock f, started 0.02 after the one before and running for 0.42 of
        // the effect, so the last is gone at p = 0.48.
        const float f = (p - start) / 0.42f;
        if (f < 0.0f || f >= 1.0f) continue;
        const glm::vec3 drift = thrown(e, i, 1, 0.2f) * (0.45f * r * (0.4f + easeOut(f)));
        const glm::vec3 centre = e.position + drift + glm::vec3(0.0f, 0.35f * r * f, 0.0f);
        const float size = 2.1f * r * (0.4f + 0.7f * easeOut(f));
        // White-hot to orange over the first 35% of the ball's life, then orange to dark red. At f
        // = 0.5 it is 0.15 / 0.65, about 23%, of the way to dark.
        const Color heat = f < 0.35f ? mix(FireHot, FireOrange, f / 0.35f)
                                     : mix(FireOrange, FireDark, (f - 0.35f) / 0.65f);
        const float spin = 6.2831853f * draw(e, i, 2) + 0.8f * f;
        // A young ball adds light; from f = 0.3 it covers what is behind it, since its dark late
        // colours would hardly show if added.
        out.sprites.push_back(sprite(billboard(view, centre, size, spin),
                                     heat.withAlpha(std::pow(1.0f - f, 1.3f)),
                                     world_textures::FireballLayer, f < 0.3f));
    }
}

void sparks(const VisualEffect& e, float seconds, const WorldView& view, InstanceLists& out) {
    for (int i = 0; i < Sparks; ++i) {
        // Lives differ from 0.3 to 0.6 s, so the sparks do not all go out together.
        const float life = SparkLife * (0.5f + 0.5f * draw(e, i, 10));
        if (seconds >= life) continue;
        const glm::vec3 v = thrown(e, i, 11, 0.1f) * (7.0f + 9.0f * draw(e, i, 12));
        const auto place = [&](float t) { return e.position + v * t + 0.5f * Gravity * t * t; };
        const float fade = 1.0f - seconds / life;
        // The rod joins the spark's place now to its place 0.04 s ago, so faster sparks draw
        // longer. The clamp keeps the tail from running back before the blast.
        out.cylinders.push_back(rod(view, place(std::max(0.0f, seconds - 0.04f)), place(seconds),
                                    0.02f, Spark.withAlpha(fade)));
    }
}

void debris(const VisualEffect& e, float seconds, float p, InstanceLists& out) {
    // The ground is taken as flat, 0.08 m under the blast's centre, whatever the terrain is.
    const float ground = e.position.y - 0.08f;
    const float fade = std::clamp((1.0f - p) * 6.0f, 0.0f, 1.0f);
    for (int i = 0; i < Debris; ++i) {
        const float size = 0.05f + 0.1f * draw(e, i, 20);
        const glm::vec3 v = thrown(e, i, 21, 0.45f) * (3.0f + 5.0f * draw(e, i, 22));
        // Flies until it meets the ground, then lies where it fell.
        const float rest = ground + 0.5f * size;
        // The later root of the fall equation, the time when the piece's centre comes down to
        // rest. With size 0.1 and v.y = 4.9 it is (4.9 + sqrt(24.01 + 0.588)) / 9.8, about 1.01 s.
        // Pieces are at most 0.15 m, so rest stays below the start and the root is real.
        const float landing =
            (v.y + std::sqrt(v.y * v.y + 2.0f * 9.8f * (e.position.y - rest))) / 9.8f;
        // Stopping t at the landing freezes both the flight and the tumble, as turn is computed
        // from t too.
        const float t = std::min(seconds, landing);
        glm::vec3 place = e.position + v * t + 0.5f * Gravity * t * t;
        place.y = std::max(place.y, rest);
        const glm::vec3 axis = thrown(e, i, 23, -1.0f);
        const float turn = 12.0f * t * (0.5f + draw(e, i, 24));
        const Color colour =
            mix(Color::bytes(40, 36, 30), Color::bytes(95, 85, 70), draw(e, i, 25));
        const glm::mat4 model = glm::translate(glm::mat4(1.0f), place) *
                                glm::mat4_cast(glm::angleAxis(turn, axis)) *
                                glm::scale(glm::mat4(1.0f), glm::vec3(size, 0.6f * size, size));
        out.boxes.push_back({model, WorldInstance::pack(colour.withAlpha(fade)), {0, 0, 0, 0}});
    }
}

void smoke(const VisualEffect& e, float p, const WorldView& view, InstanceLists& out) {
    const float r = e.size;
    for (int i = 0; i < SmokePuffs; ++i) {
        // Puffs start one after another, from p = 0.08 to 0.33, and f is scaled so that they all
        // finish at p = 1.
        const float start = 0.08f + 0.05f * static_cast<float>(i);
        if (p < start) continue;
        const float f = (p - start) / (1.0f - start);
        // The throw is flattened to the horizontal; the climb comes from the second term alone,
        // from 0.3 to 1.6 radii.
        const glm::vec3 drift = thrown(e, i, 30, 0.0f) * (0.5f * r) * glm::vec3(1.0f, 0.0f, 1.0f) +
                                glm::vec3(0.0f, (0.3f + 1.3f * f) * r, 0.0f);
        const float size = 2.0f * r * (0.6f + 0.8f * f);
        // Thickens as the fire dies, then thins away.
        const float alpha = 0.8f * std::min(1.0f, 4.0f * f) * (1.0f - f);
        // The alpha peaks at f = 0.25, where it is 0.8 * 1 * 0.75 = 0.6.
        out.sprites.push_back(sprite(
            billboard(view, e.position + drift, size, 6.2831853f * draw(e, i, 31) + 0.5f * f),
            Smoke.withAlpha(alpha), world_textures::SmokeLayer, false));
    }
}

// Two directions across the surface that faces along `normal`, turned by `spin` radians,
// such that the first crossed with the second is the normal.
std::pair<glm::vec3, glm::vec3> across(glm::vec3 normal, float spin) {
    const glm::vec3 n = glm::normalize(normal);
    // The helper must not be parallel to the normal, or the cross product would vanish: for a
    // floor or ceiling the x axis replaces the vertical.
    const glm::vec3 helper =
        std::abs(n.y) < 0.9f ? glm::vec3(0.0f, 1.0f, 0.0f) : glm::vec3(1.0f, 0.0f, 0.0f);
    const glm::vec3 a = glm::normalize(glm::cross(helper, n));
    const glm::vec3 b = glm::cross(n, a);
    const float c = std::cos(spin), s = std::sin(spin);
    return {c * a + s * b, c * b - s * a};
}

void impact(const VisualEffect& e, double now, const WorldView& view, InstanceLists& out,
            bool rich) {
    const glm::vec3 n = glm::normalize(e.normal);
    // The puff and chips run on seconds, while the hole runs on the effect's own progress, so a
    // longer-lasting hole does not slow the dust.
    const float seconds = static_cast<float>(now - e.startTime);
    // The hole holds, then fades over its last fifth; lit as the wall it is on.
    const float fade = std::clamp((1.0f - e.progressAt(now)) * 5.0f, 0.0f, 1.0f);
    const auto [u, v] = across(n, 6.2831853f * draw(e, 0, 40));
    const float side = HoleSpread * e.size * (0.8f + 0.4f * draw(e, 0, 41));
    // The hole lies in the surface's plane instead of facing the eye, and its drawn spin and side
    // keep neighbouring holes from looking alike.
    const glm::mat4 hole(glm::vec4(u * side, 0.0f), glm::vec4(v * side, 0.0f), glm::vec4(n, 0.0f),
                         glm::vec4(e.position, 1.0f));
    out.sprites.push_back(
        {hole,
         WorldInstance::pack(BulletHole.withAlpha(fade)),
         {0, 0, 0, WorldInstance::textureCode(world_textures::BulletHoleLayer, false)}});
    // The hole is already in the list here, so a plain or older impact still shows it.
    if (!rich || seconds >= PuffSeconds) return;
    const float f = seconds / PuffSeconds;
    for (int i = 0; i < PuffSprites; ++i) {
        // Thrown off the surface, a little to the side, slowing as it spreads.
        const glm::vec3 off = n * (0.12f + 0.25f * draw(e, i, 42)) +
                              (u * (draw(e, i, 43) - 0.5f) + v * (draw(e, i, 44) - 0.5f)) * 0.2f;
        const float size = (0.2f + 0.15f * draw(e, i, 45)) * (0.5f + 1.2f * easeOut(f));
        out.sprites.push_back(
            sprite(billboard(view, e.position + off * easeOut(f) + glm::vec3(0.0f, 0.1f * f, 0.0f),
                             size, 6.2831853f * draw(e, i, 46)),
                   Dust.withAlpha(0.85f * (1.0f - f)), world_textures::SmokeLayer, false));
    }
    for (int i = 0; i < Chips; ++i) {
        // Chips leave along the normal at 1.5 to 3 m/s with some sideways scatter. No landing is
        // computed for them: they fade out within the half second of the puff.
        const glm::vec3 velocity =
            (n * 1.5f + (u * (draw(e, i, 47) - 0.5f) + v * (draw(e, i, 48) - 0.5f)) * 2.0f) *
            (1.0f + draw(e, i, 49));
        const glm::vec3 at = e.position + velocity * seconds + 0.5f * Gravity * seconds * seconds;
        const float chip = 0.015f + 0.01f * draw(e, i, 50);
        out.boxes.push_back(
            {glm::translate(glm::mat4(1.0f), at) *
                 glm::mat4_cast(glm::angleAxis(14.0f * seconds, thrown(e, i, 51, -1.0f))) *
                 glm::scale(glm::mat4(1.0f), glm::vec3(chip)),
             WorldInstance::pack(Dust.withAlpha(1.0f - f)),
             {0, 0, 0, 0}});
    }
}

void explosion(const VisualEffect& e, float p, const WorldView& view, InstanceLists& out,
               bool rich) {
    // Progress is turned back into seconds so that sparks and debris keep real speeds and gravity
    // whatever the effect's duration.
    const float seconds = p * static_cast<float>(e.duration);
    const float fade = std::clamp((1.0f - p) * 5.0f, 0.0f, 1.0f);
    // A sphere squashed to a thin disc, 0.07 m under the centre and so just above the level where
    // debris() lands its pieces.
    const glm::mat4 mark =
        glm::translate(glm::mat4(1.0f), {e.position.x, e.position.y - 0.07f, e.position.z}) *
        glm::scale(glm::mat4(1.0f), {1.4f * e.size, 0.004f, 1.4f * e.size});
    out.spheres.push_back(soft(mark, Scorch.withAlpha(Scorch.a * fade)));
    if (rich) {
        debris(e, seconds, p, out);
        smoke(e, p, view, out);
    }
    fireballs(e, p, view, out);
    if (rich) sparks(e, seconds, view, out);
}

}  // namespace

void EffectInstancer::append(const VisualEffect& e, double now, const WorldView& view,
                             InstanceLists& out, bool rich) {
    // The builders take p as a fraction and do not check it themselves, so this test must come
    // before them.
    if (!e.liveAt(now)) return;
    const float p = e.progressAt(now);
    switch (e.kind) {
        case VisualEffect::Kind::Tracer:
            tracer(e, p, view, out);
            return;
        case VisualEffect::Kind::Impact:
            impact(e, now, view, out, rich);
            return;
        case VisualEffect::Kind::Explosion:
            explosion(e, p, view, out, rich);
            return;
        case VisualEffect::Kind::HitPuff:
            // The puff swells from 0.6 to 2 times e.size, quickly at first, while its own alpha
            // runs down to nothing.
            out.spheres.push_back(
                soft(at(e.position, glm::vec3(2.0f * e.size * (0.3f + 0.7f * easeOut(p)))),
                     e.color.withAlpha(e.color.a * (1.0f - p))));
            return;
    }
}

void EffectInstancer::appendMuzzleFlash(const RenderShape& shape, const glm::mat4& frame,
                                        double now, InstanceLists& out) {
    // When this holds, shape.muzzle must have a value, as it is dereferenced below.
    if (!shape.muzzleFlashShownAt(now)) return;
    const float age =
        static_cast<float>((now - shape.muzzleFlashTime) / RenderShape::MuzzleFlashSeconds);
    const glm::mat4 base = frame * glm::translate(glm::mat4(1.0f), *shape.muzzle);
    // Every part is sized from s, so the whole flash shrinks together, to 60% at age 1: 0.09
    // becomes 0.054 at scale 1.
    const float s = MuzzleFlashSize * shape.muzzleFlashScale * (1.0f - 0.4f * age);
    // A bright core, a longer flame along the barrel (-z) and a cross of short side jets,
    // all adding light.
    out.spheres.push_back(glow(base * glm::scale(glm::mat4(1.0f), glm::vec3(s)), FlashWhite, true));
    // The shift stands before the stretch in the product, so it is measured in the muzzle's frame
    // and is not stretched with the flame.
    out.spheres.push_back(glow(base * glm::translate(glm::mat4(1.0f), {0.0f, 0.0f, -0.7f * s}) *
                                   glm::scale(glm::mat4(1.0f), {0.7f * s, 0.7f * s, 2.4f * s}),
                               MuzzleYellow.withAlpha(0.8f), true));
    out.spheres.push_back(glow(base * glm::translate(glm::mat4(1.0f), {0.0f, 0.0f, -0.3f * s}) *
                                   glm::scale(glm::mat4(1.0f), {2.2f * s, 0.35f * s, 0.35f * s}),
                               MuzzleYellow.withAlpha(0.6f), true));
    out.spheres.push_back(glow(base * glm::translate(glm::mat4(1.0f), {0.0f, 0.0f, -0.3f * s}) *
                                   glm::scale(glm::mat4(1.0f), {0.35f * s, 2.2f * s, 0.35f * s}),
                               MuzzleYellow.withAlpha(0.6f), true));
}

}  // namespace mg
