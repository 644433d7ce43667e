// Draws the store's pictures of the ten weapons from the game's own first-person models: a
// still picture for each grid row and the offer pop-up, and the frames of a full turn for the
// preview of the full specification. The front end draws the 3D world under every canvas, so
// a model cannot show over the store's panels; these pictures stand in for it.
//
//   marrowgate-weapon-pictures OUTPUT_DIR
//
// writes the pictures that content/store_pictures.hpp names, for weapon indices 0 to 9.

#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "box_rasterizer.hpp"
#include "content/store_pictures.hpp"
#include "content/weapon_models.hpp"
#include "economy/weapon.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/render_shape.hpp"

namespace mg::tools {
namespace {

constexpr int Supersampling = 3;
constexpr glm::ivec2 TurnSize{720, 360};
constexpr glm::ivec2 StillSize{236, 118};
constexpr glm::ivec2 LargeSize{720, 360};
// The still view: the muzzle to the right and a little toward the eye, seen from a little
// above; the turn starts there.
constexpr float StillYawDegrees = -115.0f;
constexpr float ElevationDegrees = 12.0f;
constexpr glm::vec3 Outline{0.05f, 0.06f, 0.07f};

const glm::vec3 KeyLight = glm::normalize(glm::vec3(-0.35f, 0.55f, 0.75f));
const glm::vec3 FillLight = glm::normalize(glm::vec3(0.6f, 0.2f, 0.4f));
const glm::vec3 RimLight = glm::normalize(glm::vec3(0.3f, 0.4f, -0.8f));

struct Face {
    std::array<glm::vec3, 4> corners;  // model frame, centred
    glm::vec3 normal;
    glm::vec3 color;
};

// The faces of a model's boxes, centred on the middle of its bounds. The first-person model
// ends with the glove that holds the handguard, which is not part of the weapon.
std::vector<Face> weaponFaces(int weaponIndex) {
    Engine engine;
    SceneObject& slot = engine.createObject("slot");
    std::vector<RenderPart> parts = addWeaponModel(slot, weaponIndex).get<RenderShape>()->parts;
    if (!parts.empty() && glm::all(glm::lessThan(parts.back().size, glm::vec3(0.09f))))
        parts.pop_back();

    std::vector<Face> faces;
    glm::vec3 low(1e9f), high(-1e9f);
    for (const RenderPart& part : parts) {
        if (part.kind != RenderPart::Kind::Box) continue;
        const glm::vec3 half = 0.5f * part.size;
        const auto corner = [&](float x, float y, float z) {
            return part.center + part.rotation * (half * glm::vec3(x, y, z));
        };
        // Each face: its outward axis, then its corners counter-clockwise seen from outside.
        const struct {
            glm::vec3 axis;
            glm::vec3 c[4];
        } sides[] = {
            {{1, 0, 0}, {{1, -1, -1}, {1, 1, -1}, {1, 1, 1}, {1, -1, 1}}},
            {{-1, 0, 0}, {{-1, -1, 1}, {-1, 1, 1}, {-1, 1, -1}, {-1, -1, -1}}},
            {{0, 1, 0}, {{-1, 1, -1}, {-1, 1, 1}, {1, 1, 1}, {1, 1, -1}}},
            {{0, -1, 0}, {{-1, -1, 1}, {-1, -1, -1}, {1, -1, -1}, {1, -1, 1}}},
            {{0, 0, 1}, {{-1, -1, 1}, {1, -1, 1}, {1, 1, 1}, {-1, 1, 1}}},
            {{0, 0, -1}, {{1, -1, -1}, {-1, -1, -1}, {-1, 1, -1}, {1, 1, -1}}},
        };
        for (const auto& side : sides) {
            Face face;
            for (int k = 0; k < 4; ++k) {
                face.corners[k] = corner(side.c[k].x, side.c[k].y, side.c[k].z);
                low = glm::min(low, face.corners[k]);
                high = glm::max(high, face.corners[k]);
            }
            face.normal = part.rotation * side.axis;
            face.color = glm::vec3(part.color.r, part.color.g, part.color.b);
            faces.push_back(face);
        }
    }
    const glm::vec3 middle = 0.5f * (low + high);
    for (Face& face : faces)
        for (glm::vec3& c : face.corners) c -= middle;
    return faces;
}

glm::mat3 viewRotation(float yawDegrees) {
    const glm::mat4 tilt =
        glm::rotate(glm::mat4(1.0f), glm::radians(ElevationDegrees), glm::vec3(1, 0, 0));
    const glm::mat4 yaw =
        glm::rotate(glm::mat4(1.0f), glm::radians(yawDegrees), glm::vec3(0, 1, 0));
    return glm::mat3(tilt * yaw);
}

// A studio light: a key from the upper left, a soft fill, a rim from behind and a little
// shine on faces turned between the key and the eye.
glm::vec3 lit(glm::vec3 color, glm::vec3 n) {
    const float diffuse = 0.45f + 0.1f * n.y + 0.55f * std::max(0.0f, glm::dot(n, KeyLight)) +
                          0.2f * std::max(0.0f, glm::dot(n, FillLight));
    const glm::vec3 half = glm::normalize(KeyLight + glm::vec3(0, 0, 1));
    const float shine = 0.22f * std::pow(std::max(0.0f, glm::dot(n, half)), 20.0f);
    const float rim = 0.18f * std::max(0.0f, glm::dot(n, RimLight));
    // Lifted a little, so that black parts keep their shape on a dark panel.
    return 1.1f * color * diffuse + glm::vec3(0.05f + shine + rim);
}

// Draws the faces turned by yaw; scale is picture pixels per metre.
void drawView(BoxRasterizer& raster, const std::vector<Face>& faces, float yawDegrees,
              float scale) {
    raster.clear();
    const glm::mat3 view = viewRotation(yawDegrees);
    const glm::vec2 centre(0.5f * static_cast<float>(raster.width()),
                           0.5f * static_cast<float>(raster.height()));
    for (const Face& face : faces) {
        const glm::vec3 n = view * face.normal;
        if (n.z <= 0.0f) continue;  // turned away from the eye
        std::array<glm::vec3, 4> p;
        for (int k = 0; k < 4; ++k) {
            const glm::vec3 v = view * face.corners[k];
            p[k] = {centre.x + scale * v.x, centre.y - scale * v.y, -v.z};
        }
        const glm::vec3 color = lit(face.color, n);
        raster.draw({p[0], p[1], p[2], color});
        raster.draw({p[0], p[2], p[3], color});
    }
}

// Pixels per metre that fit the faces, seen at every yaw of a full turn (turning) or at the
// one yaw, into the picture with a margin.
float fittingScale(const std::vector<Face>& faces, glm::ivec2 size, float yawDegrees,
                   bool turning) {
    float halfWidth = 0.0f, halfHeight = 0.0f;
    const glm::mat3 view = viewRotation(yawDegrees);
    const float tilt = glm::radians(ElevationDegrees);
    for (const Face& face : faces)
        for (const glm::vec3& c : face.corners) {
            if (turning) {
                const float reach = std::hypot(c.x, c.z);
                halfWidth = std::max(halfWidth, reach);
                halfHeight =
                    std::max(halfHeight, std::abs(c.y) * std::cos(tilt) + reach * std::sin(tilt));
            } else {
                const glm::vec3 v = view * c;
                halfWidth = std::max(halfWidth, std::abs(v.x));
                halfHeight = std::max(halfHeight, std::abs(v.y));
            }
        }
    constexpr float Margin = 0.92f;
    return Margin * std::min(0.5f * static_cast<float>(size.x) / halfWidth,
                             0.5f * static_cast<float>(size.y) / halfHeight);
}

bool writePng(const BoxRasterizer& raster, const std::filesystem::path& file) {
    std::vector<std::uint8_t> rgba = raster.resolve(Outline);
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), raster.width(), raster.height(), 32,
                                           raster.width() * 4, SDL_PIXELFORMAT_RGBA32);
    const bool written = surface && IMG_SavePNG(surface, file.c_str()) == 0;
    if (!written) std::fprintf(stderr, "weapon pictures: cannot write %s\n", file.c_str());
    SDL_FreeSurface(surface);
    return written;
}

bool drawStill(const std::vector<Face>& faces, glm::ivec2 size, const std::filesystem::path& file) {
    BoxRasterizer raster(size.x, size.y, Supersampling);
    drawView(raster, faces, StillYawDegrees, fittingScale(faces, size, StillYawDegrees, false));
    return writePng(raster, file);
}

bool drawTurn(const std::vector<Face>& faces, int weaponIndex, const std::filesystem::path& dir) {
    BoxRasterizer raster(TurnSize.x, TurnSize.y, Supersampling);
    const float scale = fittingScale(faces, TurnSize, StillYawDegrees, true);
    constexpr int frames = store_pictures::TurnFrames;
    for (int frame = 0; frame < frames; ++frame) {
        const float yaw = StillYawDegrees + 360.0f * static_cast<float>(frame) / frames;
        drawView(raster, faces, yaw, scale);
        if (!writePng(raster, dir / (store_pictures::weaponTurnFrame(weaponIndex, frame) + ".png")))
            return false;
    }
    return true;
}

}  // namespace
}  // namespace mg::tools

int main(int argc, char** argv) {
    using namespace mg::tools;
    if (argc != 2) {
        std::fprintf(stderr, "usage: marrowgate-weapon-pictures OUTPUT_DIR\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::filesystem::create_directories(
        (out / mg::store_pictures::weaponTurnFrame(0, 0)).parent_path());
    for (int i = 0; i < mg::WeaponCount; ++i) {
        const std::vector<Face> faces = weaponFaces(i);
        if (!drawStill(faces, StillSize, out / (mg::store_pictures::weaponStill(i) + ".png")) ||
            !drawStill(faces, LargeSize, out / (mg::store_pictures::weaponLarge(i) + ".png")) ||
            !drawTurn(faces, i, out))
            return 1;
    }
    return 0;
}
