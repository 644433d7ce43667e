/*
 * Exercises the rating panel on a small scene of its own, and the escaping used for links.
 * RatingPanel registers and loads that scene in SetUp and keeps a pointer to the RateUs it built;
 * tests call show, press a star, then press one of the buttons the star count brings up. Results
 * are read from the scene, from the ISRATED key and from the links the scripted device recorded.
 */
#include <gtest/gtest.h>

#include "content/scenes/audio_manager_object.hpp"
#include "content/scenes/mission_panels.hpp"
#include "menu_run.hpp"
#include "menus/rate_us.hpp"
#include "platform/ui/widget_factory.hpp"
#include "presentation/sound_names.hpp"

namespace mg {
namespace {

// The id at the end is the one MenuRun gives its ScriptedDevice, so changing it there changes this
// expected link too.
constexpr const char* StorePage =
    "https://apps.example.com/store/apps/details?id=com.marrowgate.test";

// The mission's rating panel on a scene of its own, hidden until a test shows it.
class RatingPanel : public testing::Test {
protected:
    void SetUp() override {
        // The builder sets rate when the scene is built, so rate is usable only after loadScene
        // and points into that scene. MenuRun::start is not used, as it would load the main menu
        // instead.
        run.engine.registerScene("RatePanel", [this](Engine& engine) {
            addAudioManager(engine, sounds::musicMainMenu);
            rate = &buildRateUsPanel(widgets::canvas(engine, "Canvas"));
        });
        run.engine.loadScene("RatePanel");
        run.frame();
    }

    void show() {
        rate->object().setActive(true);
        run.frame();
    }
    // How many stars are lit, after checking that they are the first ones.
    int litStars() const {
        int lit = 0;
        for (const SceneObject* star : rate->filledStars)
            if (star->activeSelf()) ++lit;
        // With three lit, entries 0, 1 and 2 must be the active ones. A gap is reported here, and
        // the count is still returned.
        for (int i = 0; i < lit; ++i)
            EXPECT_TRUE(rate->filledStars[static_cast<std::size_t>(i)]->activeSelf()) << i;
        return lit;
    }
    bool shown(std::string_view path) const { return run.activeInScene(path); }

    MenuRun run;
    RateUs* rate = nullptr;
};

TEST_F(RatingPanel, StarsLightOneByOneThenGoDarkAndStartOver) {
    show();
    struct Step {
        double until;  // seconds since the panel showed
        int lit;
    };
    // The samples lie 0.25 s apart and each finds the next state: one to five stars, then none,
    // then one again. A full round is six states, or 1.5 s.
    const Step steps[] = {{0.1, 1}, {0.35, 2}, {0.6, 3}, {0.85, 4},
                          {1.1, 5}, {1.35, 0}, {1.6, 1}, {1.85, 2}};
    // show has already run one frame, so the first wait is 0.1 s less that frame. Later waits are
    // the differences between steps, such as 0.35 - 0.1 = 0.25 s.
    double at = MenuRun::Frame;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.until);
        run.runFor(step.until - at);
        at = step.until;
        EXPECT_EQ(litStars(), step.lit);
    }
}

TEST_F(RatingPanel, ThreeStarsAskForFeedbackAndFourForARating) {
    struct Case {
        int stars;
        bool good;
    };
    for (const Case c : {Case{1, false}, Case{3, false}, Case{4, true}, Case{5, true}}) {
        SCOPED_TRACE(c.stars);
        show();
        run.press("StarButton" + std::to_string(c.stars));
        EXPECT_EQ(rate->number, c.stars);
        EXPECT_EQ(litStars(), c.stars);
        EXPECT_EQ(shown("rateUsPanel/rateUsPanel/good"), c.good);
        EXPECT_EQ(shown("rateUsButton"), c.good);
        EXPECT_EQ(shown("rateUsPanel/rateUsPanel/bad"), !c.good);
        EXPECT_EQ(shown("feedbackButton"), !c.good);
        EXPECT_TRUE(shown("laterButton"));
        // Closes the panel, so that the next case shows it afresh and does not inherit this one's
        // stars.
        run.press("laterButton");
    }
    // Totals over the four cases: a star press plays the click and the later button plays the back
    // sound, once per case.
    EXPECT_EQ(run.playsOf(sounds::buttonClick), 4);
    EXPECT_EQ(run.playsOf(sounds::backButtonClick), 4);
}

TEST_F(RatingPanel, AStarTapStopsTheAnimationAndReopeningStartsItFromStarOne) {
    show();
    run.runFor(0.3);
    run.press("StarButton2");
    run.runFor(3.0);
    EXPECT_EQ(litStars(), 2);

    run.press("laterButton");
    EXPECT_FALSE(shown("rateUsPanel"));
    // Reopening must not resume at the two chosen stars: one star is lit after the first frame,
    // and the second follows 0.25 s later.
    show();
    EXPECT_EQ(litStars(), 1);
    run.runFor(0.25);
    EXPECT_EQ(litStars(), 2);
}

TEST_F(RatingPanel, LaterKeepsTheOffersComingAndRateNowStopsThem) {
    show();
    run.press("StarButton5");
    run.press("laterButton");
    EXPECT_EQ(run.store.getInt("ISRATED"), 0);
    EXPECT_TRUE(run.device.openedUrls().empty());

    show();
    run.press("StarButton5");
    run.press("rateUsButton");
    EXPECT_FALSE(shown("rateUsPanel"));
    EXPECT_EQ(run.store.getInt("ISRATED"), 1);
    ASSERT_EQ(run.device.openedUrls().size(), 1u);
    EXPECT_EQ(run.device.openedUrls()[0], StorePage);
}

TEST_F(RatingPanel, FeedbackWritesAMailTitledMarrowgateWithAnEmptyBody) {
    show();
    run.press("StarButton2");
    run.press("feedbackButton");
    EXPECT_FALSE(shown("rateUsPanel"));
    EXPECT_EQ(run.store.getInt("ISRATED"), 1);
    ASSERT_EQ(run.device.openedUrls().size(), 1u);
    EXPECT_EQ(run.device.openedUrls()[0],
              "mailto:support@marrowgate.example?subject=Marrowgate&body=");
}

// The address goes into the link escaped: a plus of the address's name stays a plus.
TEST_F(RatingPanel, FeedbackMailAddressIsEscaped) {
    // Changed after SetUp has built the panel, so the address has to be read when the button is
    // pressed.
    run.settings.supportMail = "help+game@mail.example";
    show();
    run.press("StarButton2");
    run.press("feedbackButton");
    ASSERT_EQ(run.device.openedUrls().size(), 1u);
    // The plus becomes %2b but the @ stays as it is. MyEscapeURL turns an @ into %40, so passing
    // the whole address through it would not give this link.
    EXPECT_EQ(run.device.openedUrls()[0],
              "mailto:help%2bgame@mail.example?subject=Marrowgate&body=");
}

TEST_F(RatingPanel, ALinkTheSystemTurnsDownRecordsNoRating) {
    struct Case {
        const char* why;
        bool openerPresent;
        const char* storeAddress;
        const char* supportMail;
    };
    const Case cases[] = {
        {"no opener on the system", false, "https://apps.example.com", "support@example.com"},
        {"addresses the allow-list refuses", true, "javascript:alert(1)//", "a b\n@example"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        run.device.setOpenerPresent(c.openerPresent);
        run.settings.storeAddress = c.storeAddress;
        run.settings.supportMail = c.supportMail;
        for (const char* choice : {"rateUsButton", "feedbackButton"}) {
            SCOPED_TRACE(choice);
            show();
            // Five stars bring up the rate button and one star the feedback button, so both ways
            // out are tried against both kinds of refusal.
            run.press(std::string_view(choice) == "rateUsButton" ? "StarButton5" : "StarButton1");
            run.press(choice);
            EXPECT_FALSE(shown("rateUsPanel"));
            // The key must not exist at all, not merely read as 0, although the panel closes as it
            // does after a link that opened.
            EXPECT_FALSE(run.store.hasKey("ISRATED"));
        }
    }
    EXPECT_TRUE(run.device.openedUrls().empty());
}

TEST_F(RatingPanel, WithoutANetworkNothingIsStoredOrOpened) {
    run.device.setNetworkReachable(false);
    show();
    run.press("StarButton4");
    run.press("rateUsButton");
    EXPECT_TRUE(shown("rateUsPanel"));
    // The two names are nested: the outer panel stays active while the inner one with the stars is
    // hidden. Feedback differs, as its notice leaves the inner panel showing.
    EXPECT_FALSE(shown("rateUsPanel/rateUsPanel"));
    EXPECT_TRUE(shown("noInternetPanel"));

    run.press("CloseNoInternetButton");
    EXPECT_FALSE(shown("noInternetPanel"));
    run.press("StarButton1");
    run.press("feedbackButton");
    EXPECT_TRUE(shown("noInternetPanel"));
    EXPECT_TRUE(shown("rateUsPanel/rateUsPanel")) << "the stars stay under the notice";

    EXPECT_FALSE(run.store.hasKey("ISRATED"));
    EXPECT_TRUE(run.device.openedUrls().empty());
}

TEST(MyEscapeURL, FormEscapingWithSpacesAsPercentTwenty) {
    struct Case {
        const char* in;
        const char* out;
    };
    // A space becomes %20 and not a plus, hex digits are lower case, and - _ . ~ * ( ) pass
    // unchanged. Text outside ASCII is escaped byte by byte in UTF-8, so one Chinese character
    // gives three escapes.
    const Case cases[] = {
        {"Marrowgate", "Marrowgate"},
        {"", ""},
        {"Marrow gate 2", "Marrow%20gate%202"},
        {"a+b", "a%2bb"},
        {"a/b?c=d&e#f", "a%2fb%3fc%3dd%26e%23f"},
        {"@;:<>\"'\\!%$,{}|^[]`", "%40%3b%3a%3c%3e%22%27%5c%21%25%24%2c%7b%7d%7c%5e%5b%5d%60"},
        {"-_.~*()", "-_.~*()"},
        {"枪\n", "%e6%9e%aa%0a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(RateUs::MyEscapeURL(c.in), c.out);
    }
}

}  // namespace
}  // namespace mg
