#pragma once
#include <optional>
#include <vector>

#include "platform/engine/component.hpp"
#include "platform/ui/text_run.hpp"
#include "platform/ui/ui_box.hpp"

namespace mg {

class Engine;
class LocalBannerAds;
class RectTransform;
class SceneObject;
class Text;

// How the desktop shows a loaded top banner: the game's own small banner along the top
// edge, telling of its game modes one line at a time, its plate as wide as the line it
// shows. It stands at the top centre or, where a button, a text or a picture of the screen
// is in the way, as near the centre along the top edge as it can without covering one; with
// no such place it is not shown that frame. Backdrops and shades (a picture over half the
// screen or more) and what is not seen do not count. It takes no touches, so that nothing
// under it stops working.
class HouseBanner : public Component {
public:
    static constexpr int SortOrder = 800;  // over the scenes, under the share sheet
    static constexpr const char* ObjectName = "HouseBanner";
    static constexpr float ReferencePixelsPerDp = 1.0f;
    static constexpr double LineSeconds = 4.0;  // real time each line stays
    static constexpr float SearchStep = 20.0f;  // reference pixels between the places tried
    static constexpr float FontSize = 20.0f;
    // The plate: the tag at its left, then the line, in reference pixels.
    static constexpr float TagWidth = 84.0f;
    static constexpr float LineFrom = 96.0f;    // the line's left edge
    static constexpr float LineMargin = 16.0f;  // after the line, to the plate's right edge
    // A picture over this share of the screen's area or more is a backdrop, not in the way.
    static constexpr float BackdropShare = 0.5f;

    // How wide the plate is for a line of these runs: the tag, the line, its margins. A
    // wide character (Chinese, full-width punctuation) takes its whole size, another a little
    // over half; the line shrinks to fit should a face draw it wider still.
    static float plateWidth(const std::vector<TextRun>& runs);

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
    // The widget's rectangle where it meets the box, unless it is the banner's own.
    std::optional<UiBox> inTheWay(const Component& widget, const UiBox& box) const;
    glm::vec2 screen() const;  // pixels

    const LocalBannerAds* ads = nullptr;
    SceneObject* face = nullptr;
    RectTransform* rect = nullptr;
    Text* line = nullptr;
    std::optional<UiBox> shownAt;
};

}  // namespace mg
