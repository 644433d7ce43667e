#pragma once
#include <array>
#include <string>
#include <string_view>

#include "platform/engine/component.hpp"

namespace mg {

class ReferenceList;
class SceneObject;

// The rating panel that the mission offers at some completed levels until the player has
// rated: five stars light up in turn until the player taps one, then the panel leads to
// the game's store page (4 or 5 stars) or to a feedback mail (1 to 3 stars), or closes
// for later. Rating or writing with a network sets "ISRATED", which stops the offers, once
// the system has opened the store page or the mail.
class RateUs : public Component {
public:
    void listReferences(ReferenceList& list) const override;
    static constexpr int StarCount = 5;
    static constexpr double StarStep = 0.25;  // seconds between the animation's steps
    static constexpr int LowestGoodRating = 4;

    SceneObject* rateUsPanel = nullptr;  // the rating part, hidden when rating finds no network
    SceneObject* noInternetPanel = nullptr;
    SceneObject* rateUsButton = nullptr;    // after 4 or 5 stars
    SceneObject* feedbackButton = nullptr;  // after 1 to 3 stars
    SceneObject* laterButton = nullptr;     // after any star
    SceneObject* good = nullptr;
    SceneObject* bad = nullptr;
    std::array<SceneObject*, StarCount> filledStars{};
    int number = 0;

    // The player taps star amount, 1 to 5.
    void _StarButton(int amount);
    void _NowButton();
    void _FeedbackButton();
    void _LaterButton();

    // Lights the first number stars, the others dark.
    void FillStar();
    void HideAllFilledStars();
    // Opens the feedback mail to the support address, titled with the feedback subject;
    // whether the system opened it.
    bool SendEmail();
    // Form-style escaping of the UTF-8 bytes of url, with every space as "%20".
    static std::string MyEscapeURL(std::string_view url);

protected:
    // Each time the panel shows: the stars go dark and the animation starts from star 1.
    void onEnable() override;

private:
    Sequence StarAnimation();
    bool networkReachable() const;
    bool openUrl(const std::string& url) const;
    static void recordRatingIf(bool opened);
};

}  // namespace mg
