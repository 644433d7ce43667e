#pragma once
#include "platform/engine/component.hpp"

namespace mg {

class ReferenceList;
class AudioClip;
class AudioSource;
class Image;
class Text;

// The savings meter of the results screen: pours a copy of the mission's gold and SP into
// the bank, up to its capacity, over a fixed number of physics steps with a coin sound,
// stores the new contents, then brings up the results buttons. Runs once per mission, from
// the first time its panel is shown. The arithmetic is 32-bit float, in the order below,
// so that the fill ends on the step players have always seen.
class PiggyBank : public Component {
public:
    void listReferences(ReferenceList& list) const override;
    static constexpr int SPTHRESH = 500;
    static constexpr int GOLDTHRESH = 1000;
    static constexpr int Total = SPTHRESH + GOLDTHRESH;
    static constexpr int Steps = 60;

    Text* PigSPText = nullptr;
    Text* PigGoldText = nullptr;
    Text* filledText = nullptr;
    Image* PiggyGoldBar = nullptr;
    const AudioClip* feedChuching = nullptr;
    AudioSource* CommonSource = nullptr;

    float BankedSP = 0, BankedGold = 0;
    float ExtraSP = 0, ExtraGold = 0;
    float SPTarget = 0, GoldTarget = 0;
    float SPFactor = 0, GoldFactor = 0;

    // Physics steps run since the fill started; 0 before it starts.
    int stepsRun() const { return steps; }
    bool done() const { return finished; }

protected:
    void onStart() override;
    void onPhysicsStep() override;

private:
    void draw();  // bar and texts from the current contents

    int steps = 0;
    bool finished = false;
};

}  // namespace mg
