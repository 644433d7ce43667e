#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/built_scene.hpp"
#include "content/world/level_descriptions.hpp"
#include "economy/constant_update.hpp"
#include "economy/gadget_store.hpp"
#include "economy/new_store_manager.hpp"
#include "platform/engine/service_set.hpp"
#include "platform/text/string_catalogue.hpp"
#include "platform/ui/text.hpp"
#include "presentation/game_texts.hpp"

namespace mg {
namespace {

std::string joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines) all += "\n  " + line;
    return all;
}

// The labels of a scene, those of its closed panels included, that read with a Chinese
// character once drawn in English; a label drawn as written in every language (the player's
// own name) aside.
std::vector<std::string> chineseLabels(Engine& engine) {
    const StringCatalogue* strings = engine.services().strings;
    std::vector<std::string> found;
    engine.forEachObject([&](SceneObject& object) {
        for (const auto& component : object.components()) {
            const auto* label = dynamic_cast<const Text*>(component.get());
            if (!label || !label->richText) continue;
            std::string shown;
            for (const TextRun& run : label->runs(strings)) shown += run.text;
            if (containsCjk(shown)) found.push_back(object.path() + " \"" + shown + "\"");
        }
    });
    return found;
}

// Every screen of every scene, the panels that are closed until play opens them included,
// draws no Chinese once the player has chosen English: a text left out of the catalogue
// fails here with the label that shows it.
TEST(EnglishScreens, EveryLabelOfEverySceneReadsInEnglish) {
    for (const char* scene : {"Boot", "MainMenu", "Game", "WidgetGallery"}) {
        SCOPED_TRACE(scene);
        BuiltScene built(scene, "english");
        ASSERT_NE(built.engine().services().strings, nullptr);
        built.engine().services().strings->setLanguage(Language::English);
        built.step();
        const std::vector<std::string> chinese = chineseLabels(built.engine());
        EXPECT_TRUE(chinese.empty()) << chinese.size() << " labels:" << joined(chinese);
    }
}

// The texts the game puts together as it is played, which no label holds until then.
TEST(EnglishScreens, TextsMadeInPlayHaveTheirEnglish) {
    StringCatalogue catalogue;
    addGameTexts(catalogue);
    std::vector<std::string> made = levelDescriptions();
    for (int offer = 0; offer < GadgetStore::OfferCount; ++offer)
        made.push_back(GadgetStore::offerText(offer, 5));
    for (const int count : {1, 12}) {
        made.push_back(ConstantUpdate::adrenalineSentence(count));
        made.push_back(ConstantUpdate::grenadeSentence(count));
    }
    for (const char* message :
         {NewStoreManager::NotEnoughGoldMessage, NewStoreManager::NotEnoughSpMessage,
          NewStoreManager::AdrenalineFullMessage, NewStoreManager::GrenadesFullMessage,
          NewStoreManager::EarnMoreHint, NewStoreManager::UseSomeHint})
        made.emplace_back(message);
    std::vector<std::string> missing;
    for (const std::string& text : made) {
        const auto english = catalogue.english(text);
        if (!english || containsCjk(*english)) missing.push_back(text);
    }
    EXPECT_TRUE(missing.empty()) << missing.size() << " texts:" << joined(missing);
}

// Each text of the catalogue has an English that reads as English.
TEST(EnglishScreens, EveryTextOfTheCatalogueHasItsEnglish) {
    StringCatalogue catalogue;
    addGameTexts(catalogue);
    ASSERT_FALSE(catalogue.entries().empty());
    for (const Translation& entry : catalogue.entries()) {
        EXPECT_FALSE(entry.english.empty()) << entry.chinese;
        EXPECT_FALSE(containsCjk(entry.english)) << entry.chinese;
    }
}

}  // namespace
}  // namespace mg
