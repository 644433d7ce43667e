/*
 * Checks the game's own model files, and the reading and posing code behind them, without opening
 * a front end. A table of wanted clips and parts is held against the loaded library in both
 * directions, so models and table must change together. The pose tests read one file with
 * readModel, sample a clip or a blended look into a ModelPose, let jointFrames turn that into one
 * matrix per joint, and judge the result by joint heights. The last test feeds broken files to the
 * same reader and expects errors that name them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "frontend/models/model_animation.hpp"
#include "frontend/models/model_library.hpp"
#include "frontend/models/model_pose.hpp"
#include "frontend/models/model_reader.hpp"
#include "platform/engine/animated_model.hpp"

namespace mg {
namespace {

namespace fs = std::filesystem;

// MG_SOURCE_DIR comes from the build, so the tests find the real assets whatever directory they
// are run from.
const fs::path ModelsFolder = fs::path(MG_SOURCE_DIR) / "assets" / "models";

using ClipsAndParts = std::pair<std::vector<std::string>, std::vector<std::string>>;
// Must stay above Expected, which copies it while being built: globals of one source file are
// initialised from top to bottom.
const ClipsAndParts HeldWeapon{{"idle", "aim", "fire", "reload", "switch"}, {"weapon", "arms"}};

// What the game asks of each model: the clips it plays and the parts it shows by name.
const std::map<std::string, std::pair<std::vector<std::string>, std::vector<std::string>>> Expected{
    {"soldier",
     {{"idle", "walk", "run", "aim", "fire", "hit", "death1", "death2", "death3"},
      {"body", "helmet", "cap", "vest", "rifle"}}},
    // The layouts' props: still, one part each.
    {"sandbag", {{}, {"sandbag"}}},
    {"crate", {{}, {"crate"}}},
    {"barrel", {{}, {"barrel"}}},
    {"fence_post", {{}, {"fence_post"}}},
    {"wreck", {{}, {"wreck"}}},
    {"held_assault_1", HeldWeapon},
    {"held_assault_2", HeldWeapon},
    {"held_assault_3", HeldWeapon},
    {"held_assault_4", HeldWeapon},
    {"held_assault_5", HeldWeapon},
    {"held_assault_6", HeldWeapon},
    {"held_sniper_1", HeldWeapon},
    {"held_sniper_2", HeldWeapon},
    {"held_sniper_1_Updated", HeldWeapon},
    {"held_sniper_2_Updated", HeldWeapon},
};

// A joint's height above the model's feet in a clip at `seconds`.
float heightAt(const ModelData& model, const std::string& clip, float seconds,
               const std::string& joint) {
    // The clip and the joint must both exist in the model: the clip pointer is dereferenced and
    // the joint's number used as an index, neither of them checked. The height is the y of the
    // matrix's fourth column, its translation.
    ModelPose pose;
    sampleClip(model, *model.clip(clip), seconds, pose);
    std::vector<glm::mat4> frames;
    jointFrames(model, pose, frames);
    return frames[static_cast<std::size_t>(model.joint(joint))][3].y;
}

TEST(ModelLibrary, EveryModelLoadsWithItsClipsAndParts) {
    const ModelLibrary library(ModelsFolder);
    for (const auto& [name, wanted] : Expected) {
        SCOPED_TRACE(name);
        const ModelData& model = library.get(name);
        for (const std::string& clip : wanted.first) {
            // ASSERT rather than EXPECT, since the next line dereferences the pointer; the first
            // missing clip therefore ends the whole test, later models included.
            ASSERT_NE(model.clip(clip), nullptr) << clip;
            EXPECT_GT(model.clip(clip)->length, 0.0f) << clip;
        }
        for (const std::string& part : wanted.second) {
            ASSERT_NE(model.part(part), nullptr) << part;
            EXPECT_GT(model.part(part)->indexCount, 0u) << part;
        }
        EXPECT_LE(model.joints.size(), static_cast<std::size_t>(MaxModelJoints));
        // Four whole-number weights share out exactly 255: 128, 127, 0, 0 passes, while 128, 128,
        // 0, 0 fails. ASSERT stops at the first bad vertex instead of reporting thousands.
        for (const ModelData::Vertex& v : model.vertices)
            ASSERT_EQ(v.weights[0] + v.weights[1] + v.weights[2] + v.weights[3], 255);
    }
    // The other direction: a model added to the folder without an entry in Expected fails here.
    for (const ModelData& model : library.all())
        EXPECT_TRUE(Expected.contains(model.name)) << model.name << " is asked for by no look";
    EXPECT_THROW((void)library.get("tank"), std::runtime_error);
}

// The soldier stands with his rifle in his hands while he fights and lies with it on the
// ground once dead: his head near the ground and the rifle beside him, whichever death.
TEST(ModelLibrary, SoldierStandsToFightAndLiesDead) {
    const ModelData model = readModel(ModelsFolder / "soldier.glb");
    for (const std::string clip : {"idle", "walk", "run", "aim", "fire", "hit"}) {
        SCOPED_TRACE(clip);
        EXPECT_GT(heightAt(model, clip, 0.0f, "head"), 1.4f);
        EXPECT_GT(heightAt(model, clip, 0.0f, "rifle"), 0.9f);
    }
    EXPECT_GT(heightAt(model, "aim", 0.0f, "rifle"), 1.3f) << "the rifle at the shoulder";
    for (const std::string clip : {"death1", "death2", "death3"}) {
        SCOPED_TRACE(clip);
        // Sampling at the clip's full length gives its final pose, where the body has come to
        // rest.
        const float end = model.clip(clip)->length;
        EXPECT_LT(heightAt(model, clip, end, "head"), 0.45f);
        EXPECT_LT(heightAt(model, clip, end, "hips"), 0.4f);
        EXPECT_LT(heightAt(model, clip, end, "rifle"), 0.1f) << "the rifle dropped";
        EXPECT_GT(heightAt(model, clip, end, "head"), 0.0f) << "not under the ground";
    }
}

// A change of clip eases from the old pose to the new over the blend, and a clip that does
// not loop holds its last pose.
TEST(ModelLibrary, LooksBlendBetweenClipsAndHoldTheirEnd) {
    const ModelData model = readModel(ModelsFolder / "soldier.glb");
    AnimatedModel look;
    look.play("idle", 0.0);
    // The death starts at 10 s, does not loop and blends in over 0.5 s. At 10.0 the head is thus
    // still at idle height, at 10.25 the blend is half done, and at 30.0 it is long over.
    look.play("death1", 10.0, false, 0.5);
    ModelPose pose, scratch;
    std::vector<glm::mat4> frames;
    const auto head = [&](double now) {
        lookPose(model, look, now, pose, scratch);
        jointFrames(model, pose, frames);
        return frames[static_cast<std::size_t>(model.joint("head"))][3].y;
    };
    const float standing = head(10.0);
    EXPECT_GT(standing, 1.4f);
    EXPECT_LT(head(10.25), standing);
    // Twenty seconds after the start the look must match the clip sampled directly at its end; a
    // looping clip would have started over.
    EXPECT_NEAR(head(30.0), heightAt(model, "death1", model.clip("death1")->length, "head"), 1e-4f);
    AnimatedModel unknown;
    // play takes a name no model has; the error comes only once lookPose looks for the clip in a
    // model.
    unknown.play("dance", 0.0);
    EXPECT_THROW(lookPose(model, unknown, 0.0, pose, scratch), std::runtime_error);
}

// A file that cannot be read stops the start with its name, never a model of nothing.
TEST(ModelLibrary, UnreadableFilesAreNamedInTheError) {
    const fs::path folder = fs::temp_directory_path() / "mg_model_library_test";
    // The folder's name is fixed, so whatever an interrupted run left there has to go first.
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path good = ModelsFolder / "soldier.glb";
    const auto size = fs::file_size(good);
    std::vector<char> bytes(size);
    std::ifstream(good, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size));
    // The truncated file is the first half of a real model: it starts correctly and then ends too
    // early, unlike the other two, which are wrong from the first byte.
    const std::vector<std::pair<std::string, std::vector<char>>> broken{
        {"empty.glb", {}},
        {"truncated.glb", {bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(size / 2)}},
        {"text.glb", {'h', 'e', 'l', 'l', 'o'}},
    };
    for (const auto& [name, content] : broken) {
        SCOPED_TRACE(name);
        const fs::path file = folder / name;
        // The stream is a temporary, closed at the end of this statement, so the bytes are in the
        // file before readModel opens it.
        std::ofstream(file, std::ios::binary)
            .write(content.data(), static_cast<std::streamsize>(content.size()));
        try {
            (void)readModel(file);
            ADD_FAILURE() << "read";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(file.string()), std::string::npos)
                << error.what();
        }
        // One bad file is enough to make the whole library throw. The braces matter: with
        // parentheses the statement would declare a variable called folder.
        EXPECT_THROW(ModelLibrary{folder}, std::runtime_error);
        // Removed before the next round, so that each library meets only the broken file under
        // test.
        fs::remove(file);
    }
    EXPECT_THROW((void)readModel(folder / "absent.glb"), std::runtime_error);
    fs::remove_all(folder);
}

}  // namespace
}  // namespace mg
