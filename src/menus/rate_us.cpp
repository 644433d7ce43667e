/*
 * Drives the rating panel from its star animation to the store page or the feedback mail. Showing
 * the panel starts the animation; a tap ends it, stores the rating in number and picks which
 * buttons appear. Those buttons check the network, hide the panel and record the rating only if
 * the link opened.
 */
#include "menus/rate_us.hpp"

#include "menus/store_page_url.hpp"
#include "platform/engine/scene_object.hpp"
#include "platform/engine/service_set.hpp"
#include "platform/prefs/prefs.hpp"
#include "platform/services/device.hpp"
#include "platform/settings/settings.hpp"
#include "player_data/preference_keys.hpp"
#include "presentation/audio_manager.hpp"

namespace mg {

namespace {

void setActive(SceneObject* object, bool active) {
    if (object) object->setActive(active);
}

}  // namespace

void RateUs::onEnable() {
    HideAllFilledStars();
    // Without this a second loop could run beside an earlier one, each clearing stars the other
    // has just lit.
    stopAllSequences();
    startSequence(StarAnimation());
}

// Runs until the panel hides or the player taps a star, either of which stops it.
Sequence RateUs::StarAnimation() {
    // One round takes 1.5 seconds: five stars at 0.25 each, then 0.25 with all of them dark.
    for (;;) {
        for (SceneObject* star : filledStars) {
            setActive(star, true);
            co_await wait(StarStep);
        }
        HideAllFilledStars();
        co_await wait(StarStep);
    }
}

void RateUs::_StarButton(int amount) {
    // The animation has to end before FillStar, or its next step would overwrite the rating shown.
    stopAllSequences();
    if (AudioManager* audio = AudioManager::find(engine())) audio->ButtonClick();
    number = amount;
    FillStar();
    // Both sides are set on every tap, so a changed rating swaps them: 3 shows bad and the
    // feedback button, a later 4 shows good and the rate button.
    const bool goodRating = amount >= LowestGoodRating;
    setActive(good, goodRating);
    setActive(rateUsButton, goodRating);
    setActive(bad, !goodRating);
    setActive(feedbackButton, !goodRating);
    setActive(laterButton, true);
}

void RateUs::_NowButton() {
    if (!networkReachable()) {
        setActive(rateUsPanel, false);
        setActive(noInternetPanel, true);
        return;
    }
    object().setActive(false);
    const Device* device = services().device;
    if (!device || !services().settings) return;
    recordRatingIf(
        openUrl(storePageUrl(services().settings->storeAddress, device->applicationId())));
}

void RateUs::_FeedbackButton() {
    if (!networkReachable()) {
        setActive(noInternetPanel, true);
        return;
    }
    object().setActive(false);
    recordRatingIf(SendEmail());
}

void RateUs::_LaterButton() {
    if (AudioManager* audio = AudioManager::find(engine())) audio->BackButtonClick();
    object().setActive(false);
}

void RateUs::FillStar() {
    // Going dark first lets a lower second tap take stars away: 5 and then 2 leaves two lit.
    HideAllFilledStars();
    for (int i = 0; i < number && i < StarCount; ++i)
        setActive(filledStars[static_cast<std::size_t>(i)], true);
}

void RateUs::HideAllFilledStars() {
    for (SceneObject* star : filledStars) setActive(star, false);
}

bool RateUs::networkReachable() const {
    // A missing device counts as no network, so both link buttons then show noInternetPanel.
    const Device* device = services().device;
    return device && device->networkReachable();
}

bool RateUs::openUrl(const std::string& url) const {
    Device* device = services().device;
    return device && device->openUrl(url);
}

// The player has rated only once the page or the mail is open: a link the system turned
// down leaves the offers coming.
void RateUs::recordRatingIf(bool opened) {
    if (opened) Prefs::setInt(keys::isRated, 1);
}

}  // namespace mg
