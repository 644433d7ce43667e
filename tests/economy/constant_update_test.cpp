/*
 * Checks that the currency display copies the stored gold, SP and gadget counts into its texts,
 * and that one display at a time is the shared instance. The fixture binds a memory store to Prefs
 * and registers a menu scene that builds a wired display and a mission scene that builds nothing.
 * Tests load a scene through start, change the store directly and compare the texts. The display
 * pointer is set by loading the menu, so that has to come before the texts are read.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "economy/constant_update.hpp"
#include "platform/engine/engine.hpp"
#include "platform/prefs/memory_preference_store.hpp"
#include "platform/prefs/prefs.hpp"
#include "platform/ui/text.hpp"

namespace mg {
namespace {

constexpr double Frame = 1.0 / 60.0;

// A display wired to fourteen texts of its own, on a memory store.
class CurrencyDisplay : public ::testing::Test {
protected:
    CurrencyDisplay() {
        Prefs::bind(&store);
        // The callback runs at each load of the menu, not here, so display then points to the
        // newest component.
        engine.registerScene("MainMenu",
                             [this](Engine& e) { display = &addDisplay(e, "Display"); });
        engine.registerScene("Game", [](Engine&) {});
    }
    // Unbinds in the destructor body, before the store member is destroyed, so Prefs is not left
    // pointing at a dead store.
    ~CurrencyDisplay() override { Prefs::bind(nullptr); }

    // Gives the new component fourteen child objects, "text0" to "text13", each with a Text. The
    // fields are filled before start runs its frame, so an update in that frame finds them set.
    ConstantUpdate& addDisplay(Engine& e, std::string name) {
        SceneObject& object = e.createObject(std::move(name));
        auto& shown = object.add<ConstantUpdate>();
        // Pointers to members let one loop fill the fields. Their order here only decides the
        // child names; shown() lists the fields in its own order, which the expected arrays must
        // match.
        Text* ConstantUpdate::*const fields[] = {
            &ConstantUpdate::mainMenuGold,
            &ConstantUpdate::levelSelectionGold,
            &ConstantUpdate::storeGold,
            &ConstantUpdate::fullSpecificationGold,
            &ConstantUpdate::mainMenuSP,
            &ConstantUpdate::levelSelectionSP,
            &ConstantUpdate::storeSP,
            &ConstantUpdate::fullSpecificationSP,
            &ConstantUpdate::adrenaline_25SP,
            &ConstantUpdate::explosive_G65SP,
            &ConstantUpdate::adrenaline_25,
            &ConstantUpdate::explosive_G65,
            &ConstantUpdate::adrenaline_25Gadget,
            &ConstantUpdate::explosive_G65Gadget,
        };
        int i = 0;
        for (auto field : fields)
            shown.*field = &object.createChild("text" + std::to_string(i++)).add<Text>();
        return shown;
    }

    void start(const char* scene) {
        engine.loadScene(scene);
        engine.frame(Frame);
    }

    // The fourteen texts in the order: four gold, six SP, two counts, two sentences.
    std::array<std::string, 14> shown() const {
        return {display->mainMenuGold->text,
                display->levelSelectionGold->text,
                display->storeGold->text,
                display->fullSpecificationGold->text,
                display->mainMenuSP->text,
                display->levelSelectionSP->text,
                display->storeSP->text,
                display->fullSpecificationSP->text,
                display->adrenaline_25SP->text,
                display->explosive_G65SP->text,
                display->adrenaline_25->text,
                display->explosive_G65->text,
                display->adrenaline_25Gadget->text,
                display->explosive_G65Gadget->text};
    }

    MemoryPreferenceStore store;
    Engine engine;
    // Null until the menu is first loaded. Loading the mission does not reset it, so read it only
    // while a menu scene is loaded.
    ConstantUpdate* display = nullptr;
};

TEST_F(CurrencyDisplay, ShowsTheStoredCountsWhenTheSceneStartsAndOnEveryUpdate) {
    // The markup around the count in the two sentences: A + "3" + B puts an orange 3 at size 40
    // between the opening words and the gadget's name.
    const std::string A = "你有 <size=40><color=orange>", B = "</color></size> ";
    start("MainMenu");
    // Nothing has been stored yet, so this also fixes that a missing key shows as "0" and not as
    // an empty text.
    const std::array<std::string, 14> empty{"0",
                                            "0",
                                            "0",
                                            "0",
                                            "0",
                                            "0",
                                            "0",
                                            "0",
                                            "0",
                                            "0",
                                            "0",
                                            "0",
                                            A + "0" + B + "肾上腺素",
                                            A + "0" + B + "手雷"};
    EXPECT_EQ(shown(), empty);

    // Four different values, so a text that reads the wrong key shows up: 1250 belongs in four
    // texts, 86 in six, and 3 and 12 each in a bare count and a sentence.
    store.setInt("gold", 1250);
    store.setInt("secretPoints", 86);
    store.setInt("Injection", 3);
    store.setInt("Grenade", 12);
    EXPECT_EQ(shown(), empty) << "the display reads the store only when asked";
    // Goes through the static instance, which shows that it leads to the display whose texts are
    // compared.
    ConstantUpdate::Instance->UpdateCurrency();
    const std::array<std::string, 14> updated{"1250",
                                              "1250",
                                              "1250",
                                              "1250",
                                              "86",
                                              "86",
                                              "86",
                                              "86",
                                              "86",
                                              "86",
                                              "3",
                                              "12",
                                              A + "3" + B + "肾上腺素",
                                              A + "12" + B + "手雷"};
    EXPECT_EQ(shown(), updated);
}

TEST_F(CurrencyDisplay, ASecondDisplayRemovesItselfAndTheFirstStays) {
    start("MainMenu");
    ConstantUpdate* first = display;
    ASSERT_EQ(ConstantUpdate::Instance, first);
    addDisplay(engine, "Second");
    // The lookups come after a frame, so the test asks only that the second display is gone by
    // then, not at the moment it is added.
    engine.frame(Frame);
    EXPECT_EQ(ConstantUpdate::Instance, first);
    EXPECT_EQ(engine.findPath("Second"), nullptr);
    EXPECT_EQ(engine.findAll<ConstantUpdate>().size(), 1u);
}

TEST_F(CurrencyDisplay, EachLoadOfTheMenuBringsItsOwnDisplayAndTheMissionHasNone) {
    start("MainMenu");
    start("Game");
    // Leaving the menu has to clear the instance, or it would still name a component of the scene
    // that was left.
    EXPECT_EQ(ConstantUpdate::Instance, nullptr);
    // Stored while no display exists, so the "5" below can only come from the new display reading
    // the store as it starts.
    store.setInt("gold", 5);

    start("MainMenu");
    ASSERT_NE(ConstantUpdate::Instance, nullptr);
    // The second load has reassigned display, so equality means the instance is the new component.
    EXPECT_EQ(ConstantUpdate::Instance, display);
    EXPECT_EQ(display->storeGold->text, "5");
}

}  // namespace
}  // namespace mg
