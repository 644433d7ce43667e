#pragma once
#include <optional>

#include "platform/engine/component.hpp"
#include "platform/ui/ui_box.hpp"

namespace mg {

class Engine;
class LocalBannerAds;
class RectTransform;
class SceneObject;
class Text;

// How the desktop shows a loaded top banner: the game's own small banner along the top
// edge, telling of its game modes one line at a time. It stands at the top centre or, where
// a button or a text of the screen is in the way, as near the centre along the top edge as
// it can without covering one; with no such place it is not shown that frame. It takes no
// touches, so that nothing under it stops working.
class HouseBanner : public Component {
public:
    static constexpr int SortOrder = 800;  // over the scenes, under the share sheet
    static constexpr const char* ObjectName = "HouseBanner";
    static constexpr float ReferencePixelsPerDp = 1.0f;
    static constexpr double LineSeconds = 4.0;  // real time each line stays
    static constexpr float SearchStep = 20.0f;  // reference pixels between the places tried

    // Builds the banner as a root object kept across scenes.
    static HouseBanner& build(Engine& engine, const LocalBannerAds& ads);

    // Where the banner stands this frame in reference space; nullopt while it is not shown.
    std::optional<UiBox> standing() const { return shownAt; }

protected:
    void onLateFrame() override;

private:
    // The first place along the top edge, from the centre outwards, that covers nothing.
    std::optional<UiBox> freePlace(glm::vec2 size) const;
    bool covers(const UiBox& box) const;
    glm::vec2 screen() const;  // pixels

    const LocalBannerAds* ads = nullptr;
    SceneObject* face = nullptr;
    RectTransform* rect = nullptr;
    Text* line = nullptr;
    std::optional<UiBox> shownAt;
};

}  // namespace mg
