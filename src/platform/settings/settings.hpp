#pragma once
#include <array>
#include <string>

namespace mg {

// Everything the game reads from assets/settings.toml (and an optional user file): the
// save pass phrase, the addresses it opens outside the game and the ad identifiers. The
// initialisers below are the defaults that a key missing from both files takes; the
// TOML key of each field is named in the comment and settings.toml documents them all.
// The pass phrase has no usable default on purpose: it lives in settings.toml only, and
// loadSettings refuses to return settings without one.
struct Settings {
    // [save] hash: the pass phrase whose MD5 digest keys the save record's cipher.
    std::string hash;

    // [app] id, name: the application's identifier (package name) and display name.
    std::string applicationId = "com.marrowgate.game";
    std::string applicationName = "Marrowgate";

    // [store] address: the store's web address in front of "/store/apps/details".
    std::string storeAddress = "https://apps.example.com";
    // [store] publisher_page: the store page that lists the publisher's games.
    std::string publisherPageUrl = "https://apps.example.com/store/apps/dev?id=marrowgate";

    // [feedback] mail, subject: where the rating panel's feedback mail goes, and its title.
    std::string supportMail = "support@marrowgate.example";
    std::string feedbackSubject = "Marrowgate";

    // [share] chooser_title: the title of the share sheet.
    std::string shareChooserTitle = "Share Via";

    // [links] privacy_policy, website, facebook, twitter, youtube, instagram: the main
    // menu's links to the publisher's pages.
    std::string privacyPolicyUrl = "https://marrowgate.example/privacy";
    std::string websiteUrl = "https://marrowgate.example";
    std::string facebookUrl = "https://facebook.example/marrowgate";
    std::string twitterUrl = "https://twitter.example/marrowgate";
    std::string youtubeUrl = "https://youtube.example/marrowgate";
    std::string instagramUrl = "https://instagram.example/marrowgate";
    // [links] games: the links panel's four buttons; an empty link opens nothing.
    std::array<std::string, 4> gameLinks;

    // [video_ads] game_id, placement, test_mode: the rewarded-video service's game
    // identifier, the rewarded placement's name and the service's test mode.
    std::string videoGameId = "0000000";
    std::string rewardedPlacement = "rewardedVideoZone";
    bool videoTestMode = false;

    // [banner_ads] app_id, banner_unit, interstitial_unit: the banner-and-interstitial
    // service's application identifier and its two ad units.
    std::string bannerAppId = "mg-test-app";
    std::string bannerUnitId = "mg-test-banner";
    std::string interstitialUnitId = "mg-test-interstitial";

    // [desktop] stand_in_ads: a build without an ad network shows the game's own adverts in
    // their place: each rewarded video is the house advert card (ready a few seconds after
    // start and after each video, watched to the end or skipped), and banners load as empty
    // boxes. Off, no video is ever ready and no banner loads.
    bool standInAds = true;
    // [desktop] house_banner: a loaded top banner shows as the game's own small banner that
    // tells of its game modes, placed along the top edge where it covers no button or text.
    // Off, a loaded banner shows nothing.
    bool houseBanner = true;

    // [replays] keep_cut_off: a mission's recording that never ended (the game stopped in
    // the middle of it: a crash, a kill) is moved to replays/cut-off/ of the data directory
    // and kept there for a bug report, instead of going with the older recordings.
    bool keepCutOffRecordings = true;

    // [ui] font_path: the font file for all texts; empty asks fontconfig for a CJK face.
    std::string fontPath;

    // [graphics] quality: "auto" (the world's render scale follows the frame time), "low",
    // "medium" or "high".
    std::string quality = "auto";
};

}  // namespace mg
