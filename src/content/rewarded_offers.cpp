/*
 * Assembles the free-gadget screens: a root with the RewardedAds and RewardedOffersPanel
 * components, and two hidden full-screen panels under it, one for the offers and one for the
 * reward message. The buttons only forward: watching a video and dismissing the message go to
 * RewardedAds, opening and closing the offers to RewardedOffersPanel. Both components get their
 * panels by pointer during the build. The HUD must exist beforehand, because its button is hooked
 * up last.
 */
#include "content/rewarded_offers.hpp"

#include <functional>
#include <string>

#include "adverts/rewarded_ads.hpp"
#include "content/rewarded_offers_panel.hpp"
#include "content/widget_factory.hpp"
#include "mission/game_manager.hpp"

namespace mg {

namespace {

const Color Dim = Color::bytes(10, 14, 18, 215);
const Color Card = Color::bytes(34, 44, 38, 245);
const Color Offer = Color::bytes(214, 150, 40);
const Color Gold = Color::bytes(255, 200, 70);
const Color Grey = Color::bytes(190, 195, 200);

struct Piece {
    glm::vec2 centre, size;
    Color colour;
};

// A picture made of plain rectangles, centred in its parent.
void drawIcon(SceneObject& parent, std::initializer_list<Piece> pieces) {
    // Made in list order, so the lists run from back to front: the grenade's dark bands come after
    // the body they cross.
    for (const Piece& piece : pieces)
        widgets::image(parent, "Icon", Place::at({0.5f, 0.5f}, piece.centre, piece.size),
                       piece.colour)
            .raycastTarget = false;
}

// Two overlapping bodies, 96 by 120 and 120 by 84, give an outline with corners notched 12 by 18.
// The neck starts at 62 - 12 = 50, exactly the body's top at -10 + 60.
void grenadeIcon(SceneObject& parent) {
    const Color body = Color::bytes(84, 104, 60);
    const Color dark = Color::bytes(50, 62, 36);
    const Color metal = Color::bytes(170, 170, 160);
    drawIcon(parent, {{{0, -10}, {96, 120}, body},
                      {{0, -10}, {120, 84}, body},
                      {{0, -10}, {96, 8}, dark},
                      {{0, 20}, {96, 8}, dark},
                      {{0, -40}, {96, 8}, dark},
                      {{0, 62}, {44, 24}, metal},
                      {{30, 48}, {16, 64}, metal},
                      {{-34, 74}, {22, 22}, metal}});
}

// The needle's tip lies at -96 - 20 = -116, just inside the 240-high picture, whose lower edge is
// at -120.
void adrenalineIcon(SceneObject& parent) {
    const Color glass = Color::bytes(220, 235, 240);
    const Color dose = Color::bytes(220, 60, 60);
    const Color steel = Color::bytes(150, 160, 170);
    drawIcon(parent, {{{0, 0}, {52, 130}, glass},
                      {{0, -20}, {40, 80}, dose},
                      {{0, 78}, {16, 30}, steel},
                      {{0, 96}, {64, 10}, steel},
                      {{0, -70}, {24, 12}, steel},
                      {{0, -96}, {5, 40}, steel},
                      {{0, 40}, {80, 10}, steel}});
}

// One offer: its picture, what it gives, and the button that plays the video for it.
void offerCard(SceneObject& panel, std::string cardName, float x, std::string prize,
               void (*icon)(SceneObject&), std::string buttonName, std::function<void()> onWatch) {
    SceneObject& card = widgets::image(panel, std::move(cardName),
                                       Place::at({0.5f, 0.5f}, {x, 10}, {560, 560}), Card)
                            .object();
    SceneObject& picture =
        widgets::rect(card, "Picture", Place::at({0.5f, 1.0f}, {0, -150}, {240, 240}));
    icon(picture);
    // Measured from the card's top, the picture covers 30 to 270, this text 285 to 375 and the
    // button 400 to 520, so nothing overlaps in the 560-high card.
    widgets::text(card, "Prize", Place::at({0.5f, 0.5f}, {0, -50}, {520, 90}), std::move(prize),
                  60.0f, Text::Alignment::MiddleCenter, Gold);
    widgets::button(card, std::move(buttonName), Place::at({0.5f, 0.0f}, {0, 100}, {440, 120}),
                    "▶ 观看视频", std::move(onWatch), Offer);
}

// The message that tells what a finished video gave, over the offers.
void rewardMessage(SceneObject& root, RewardedAds& ads) {
    SceneObject& panel = widgets::image(root, "rewardPanel", Place::fill(), Dim).object();
    SceneObject& box =
        widgets::image(panel, "Box", Place::at({0.5f, 0.5f}, {0, 0}, {1000, 520}), Card).object();
    ads.rewardText =
        &widgets::text(box, "rewardText", Place::at({0.5f, 0.5f}, {0, 80}, {920, 240}), "", 56.0f);
    // The lambda refers to the component itself, not to the local parameter, so it stays valid
    // after this function returns for as long as the component exists.
    widgets::button(box, "CloseButton", Place::at({0.5f, 0.0f}, {0, 110}, {360, 120}), "好的",
                    [&ads] { ads._CloseButton(); });
    panel.setActive(false);
    ads.rewardPanel = &panel;
}

}  // namespace

void buildRewardedOffers(SceneObject& canvas, GameManager& game) {
    SceneObject& root = widgets::rect(canvas, "RewardedAds", Place::fill());
    auto& ads = root.add<RewardedAds>();
    // Sits on the root, which is left active, since it must still notice the B key while both
    // panels are hidden.
    auto& control = root.add<RewardedOffersPanel>();
    control.game = &game;
    control.offers = &ads;

    SceneObject& panel = widgets::image(root, "gadgetOfferPanel", Place::fill(), Dim).object();
    widgets::text(panel, "Title", Place::at({0.5f, 1.0f}, {0, -110}, {1400, 120}), "免费道具",
                  80.0f);
    // Cards 560 wide centred at -320 and 320 cover -600 to -40 and 40 to 600, leaving a gap of 80.
    offerCard(panel, "GrenadeOffer", -320, "2 手雷", grenadeIcon, "FreeExplosive_G65Button",
              [&ads] { ads._FreeExplosive_G65Button(); });
    offerCard(panel, "AdrenalineOffer", 320, "2 肾上腺素", adrenalineIcon,
              "FreeAdrenaline_25Button", [&ads] { ads._FreeAdrenaline_25Button(); });
    control.statusText =
        &widgets::text(panel, "statusText", Place::at({0.5f, 0.0f}, {0, 150}, {1400, 70}), "",
                       40.0f, Text::Alignment::MiddleCenter, Grey);
    widgets::button(panel, "CloseOffersButton", Place::at({1.0f, 1.0f}, {-190, -110}, {200, 120}),
                    "返回", [&control] { control.close(); });
    panel.setActive(false);
    // onLateFrame reads offersPanel without a null check, so it must be set before frames run.
    control.offersPanel = &panel;

    rewardMessage(root, ads);

    // The HUD, built before, holds the button that opens the offers.
    game.fpsUICanvasPanel->child("FreeGadgetsButton")
        ->get<Button>()
        ->onClick.addListener([&control] { control.open(); });
}

}  // namespace mg
