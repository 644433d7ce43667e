#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/built_scene.hpp"
#include "menus/main_menu_manager.hpp"
#include "mission/game_manager.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/references.hpp"

namespace mg {
namespace {

std::string firstOf(const std::vector<std::string>& unset) {
    return unset.empty() ? "none" : unset.front();
}

// Each controller lists the references its scene's builder must hand it; in every real
// scene each one is set, so a builder that forgets an assignment fails here by name
// instead of crashing on the one path that uses the reference.
TEST(SceneWiring, EveryReferenceAControllerListsIsSetInEachScene) {
    for (const char* scene : {"Boot", "MainMenu", "Game", "WidgetGallery"}) {
        SCOPED_TRACE(scene);
        BuiltScene built(scene, "wiring");
        const std::vector<std::string> unset = unsetReferences(built.engine());
        EXPECT_TRUE(unset.empty())
            << "first unset: " << firstOf(unset) << " (" << unset.size() << " in all)";
    }
}

// The check reaches the controllers of the real scenes: a reference taken away from one is
// named with the object that holds it.
TEST(SceneWiring, AReferenceTakenAwayIsNamed) {
    struct Case {
        const char* scene;
        std::function<void(Engine&)> takeAway;
        const char* named;
    };
    const Case cases[] = {
        {"Game", [](Engine& e) { e.findFirst<GameManager>()->alertText = nullptr; },
         "GameManager.alertText"},
        {"MainMenu", [](Engine& e) { e.findFirst<MainMenuManager>()->loginPanel = nullptr; },
         "MainMenuManager.loginPanel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        BuiltScene built(c.scene, "wiring");
        c.takeAway(built.engine());
        const std::vector<std::string> unset = unsetReferences(built.engine());
        ASSERT_EQ(unset.size(), 1u) << firstOf(unset);
        EXPECT_NE(unset.front().find(std::string(": ") + c.named), std::string::npos)
            << unset.front();
    }
}

}  // namespace
}  // namespace mg
