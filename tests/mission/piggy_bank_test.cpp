#include <gtest/gtest.h>

#include <string>

#include "economy/piggy_bank.hpp"
#include "mission/game_manager.hpp"
#include "mission_run.hpp"
#include "platform/engine/scene_object.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace mg {

namespace {

// A bank with its own texts and bar in a live mission whose earnings are gold and sp.
struct BankRun {
    MissionRun run;
    PiggyBank* bank = nullptr;
    SceneObject* object = nullptr;

    BankRun(int gold, int sp) {
        run.store.setInt("currentLevel", 4);
        run.startGame();
        run.game().gold = gold;
        run.game().sp = sp;
        object = &run.engine.createObject("bank");
        object->setActive(false);
        bank = &object->add<PiggyBank>();
        bank->PigGoldText = &child("PigGoldText").add<Text>();
        bank->PigSPText = &child("PigSPText").add<Text>();
        bank->filledText = &child("filledText").add<Text>();
        bank->PiggyGoldBar = &child("PiggyGoldBar").add<Image>();
    }
    SceneObject& child(const char* name) { return object->createChild(name); }
    // Shows the bank and runs physics steps until it is done, at most limit.
    int fill(int limit = 100) {
        object->setActive(true);
        run.engine.frame(0.0);
        while (!bank->done() && bank->stepsRun() < limit) run.physicsSteps(1);
        return bank->stepsRun();
    }
};

}  // namespace

// The fill, step by step in 32-bit floats: where it ends, what the texts show at the end
// (what is stored, though the last step may overshoot) and what is stored.
TEST(PiggyBank, FillsToItsTargets) {
    struct Case {
        int bankedGold, bankedSp;  // -1: never stored
        int gold, sp;
        int steps;
        const char *goldText, *spText, *filled;
        int storedGold, storedSp;
    };
    const Case cases[] = {
        {-1, -1, 8, 2, 61, "8/1000", "2/500", "0% 充满", 8, 2},
        {990, 495, 40, 10, 60, "1000/1000", "500/500", "100% 充满", 1000, 500},
        {-1, -1, 200, 60, 61, "200/1000", "60/500", "17% 充满", 200, 60},
        {1000, 500, 30, 9, 1, "1000/1000", "500/500", "100% 充满", 1000, 500},
        {0, 0, 0, 0, 1, "0/1000", "0/500", "0% 充满", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.gold) + "/" + std::to_string(c.sp));
        BankRun b(c.gold, c.sp);
        if (c.bankedGold >= 0) {
            b.run.store.setInt("BankedGold", c.bankedGold);
            b.run.store.setInt("BankedSP", c.bankedSp);
        }
        EXPECT_EQ(b.fill(), c.steps);
        EXPECT_TRUE(b.bank->done());
        EXPECT_EQ(b.bank->PigGoldText->text, c.goldText);
        EXPECT_EQ(b.bank->PigSPText->text, c.spText);
        EXPECT_EQ(b.bank->filledText->text, c.filled);
        EXPECT_EQ(b.run.store.getInt("BankedGold"), c.storedGold);
        EXPECT_EQ(b.run.store.getInt("BankedSP"), c.storedSp);
        // The bank hands over to the results buttons.
        EXPECT_TRUE(b.run.game().nextButton->activeSelf());
    }
}

// Until the fill completes the results screen has no buttons; a bank that was never
// stored ignores a stray gold value.
TEST(PiggyBank, ButtonsWaitForTheFill) {
    BankRun b(200, 60);
    b.run.store.setInt("BankedGold", 700);
    b.run.game().DisableLevelCompleteButtons();
    b.object->setActive(true);
    b.run.engine.frame(0.0);
    EXPECT_EQ(b.bank->PigGoldText->text, "0/1000");
    b.run.physicsSteps(30);
    EXPECT_FALSE(b.bank->done());
    EXPECT_FALSE(b.run.game().homeButton->activeSelf());
    b.run.physicsSteps(31);
    EXPECT_TRUE(b.bank->done());
    EXPECT_TRUE(b.run.game().homeButton->activeSelf());
}

}  // namespace mg
