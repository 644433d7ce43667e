#pragma once
#include "platform/engine/color.hpp"

namespace mg {

// What the first-person and enemy layers report to the mission in progress. The mission
// controller implements it and registers itself for as long as it is the live controller;
// with none registered (a test scene, the tutorial) the reports go nowhere.
class MissionHooks {
public:
    static MissionHooks* live() { return current; }
    static void setLive(MissionHooks* hooks) { current = hooks; }

    virtual void OnEnemyKilled() = 0;
    virtual void ShowScope() = 0;
    virtual void HideScope() = 0;
    virtual void UpdateText() = 0;
    virtual void ShowHeadShotText() = 0;
    virtual void HideHeadShotText() = 0;
    virtual void AddHeadShot() = 0;  // one more head-shot hit in this mission
    virtual void ShowAlert(bool isMedicKitButton) = 0;
    virtual void ToggleFireButtons() = 0;
    virtual void SetCrossHairColor(Color color) = 0;
    virtual void ReviveFinished() = 0;  // the failure is over: play goes on

protected:
    ~MissionHooks() = default;

private:
    static inline MissionHooks* current = nullptr;
};

}  // namespace mg
