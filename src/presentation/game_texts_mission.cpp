/*
 * Supplies the mission's texts, from HUD calls and the pause and failure panels to results, replay
 * and the button layout editor. They form one constant table seen through a span, which
 * addGameTexts() passes to the catalogue. Size and colour tags belong to the text and stand on
 * both sides, so the English keeps the same styling around its value. A percent sign after {} is
 * plain text: with 50, "你的健康低于{}%" reads "Your health fell below 50%."
 */
#include "presentation/game_texts.hpp"

namespace mg {

namespace {

// The mission: its HUD calls, pause, failure, results, rewards, the free-gadget offers and
// the HUD's editor.
constexpr Translation Mission[] = {
    {"加载中...", "Loading..."},
    {"提示:爆头可以获得额外奖励", "Tip: headshots pay extra"},
    {"爆头!", "Headshot!"},
    {"你没有足够的肾上腺素", "No adrenaline left"},
    {"你没有足够的手雷", "No grenades left"},
    // Pause
    {"暂停", "Paused"},
    {"继续", "Continue"},
    {"重新开始", "Restart"},
    {"主菜单", "Menu"},
    // Failure
    {"任务失败", "Mission Failed"},
    {"免费复活", "Free Revive"},
    {"观看视频,满血复活并继续任务", "Watch a video to revive at full health"},
    {"新武器", "New Weapon"},
    {"换一把更强的武器再战!", "Get a stronger gun and try again!"},
    {"前往商店", "Go to Store"},
    {"时间已经结束了。", "Time's up."},
    {"及时杀死所有敌人。", "Kill every enemy before the clock runs out."},
    {"你已阵亡。", "You were killed."},
    {"在生命耗尽前杀死所有敌人。", "Kill every enemy before your health runs out."},
    {"你的健康低于{}%", "Your health fell below {}%."},
    {"以{}%的生命杀死所有敌人", "Kill every enemy with {}% health or more."},
    {"以{}%的生命杀死所有敌人。", "Kill every enemy with {}% health or more."},
    {"以{}%生命值杀死所有敌人。", "Kill every enemy with {}% health or more."},
    {"以{}%的生命值杀死所有敌人。", "Kill every enemy with {}% health or more."},
    {"观看回放", "Watch Again"},
    // Watching a mission again
    {"回放", "Replay"},
    {"回放结束", "Replay Over"},
    {"播放", "Play"},
    {"暂停", "Pause", ActionContext},
    {"重新播放", "Play Again"},
    {"自由视角", "Free Camera"},
    {"跟随视角", "Player View"},
    {"退出回放", "Exit Replay"},
    // Results
    {"任务完成", "Mission Complete"},
    {"击杀", "Kills"},
    {"爆头", "Headshots"},
    {"关卡奖励", "Level Bonus"},
    {"总奖励", "Total"},
    {"免费奖励", "Free Bonus"},
    {"观看视频,随机获得双倍奖励", "Watch a video for a chance to double up"},
    {"下一关", "Next"},
    {"存钱罐", "Piggy Bank"},
    {"{}% 充满", "{}% full"},
    {"玩家等级", "Player Level"},
    {"您已获得<size=70><color=orange>{}</color></size>",
     "You got <size=70><color=orange>{}</color></size>"},
    {"双倍金币!", "Double Gold!"},
    {"双倍硬币!", "Double Coins!"},
    {"{} 手雷", "{} Grenades"},
    {"{} 肾上腺素", "{} Adrenaline"},
    // Level up and the special levels' rewards
    {"升级!", "Level Up!"},
    {"你的等级提升了", "You reached a new level"},
    {"你获得了", "You got"},
    {"领取", "Collect"},
    // The free-gadget offers
    {"观看视频", "Watch Video"},
    {"领取成功", "Claimed!"},
    {"观看一段视频，即可免费领取", "Watch a short video to get it free"},
    {"视频加载中，请稍候…", "Loading the video, please wait..."},
    // The editor of the HUD's buttons
    {"按键布局", "Button Layout"},
    {"拖动按键调整位置", "Drag a button to move it"},
    {"大小", "Size"},
    {"透明度", "Opacity"},
    {"左手", "Left-Handed"},
    {"重置", "Reset"},
    {"完成", "Done"},
    {"右开火键", "Right Fire"},
    {"左开火键", "Left Fire"},
    {"瞄准", "Aim"},
};

}  // namespace

// "暂停" stands twice in the table: without a context it is "Paused", with ActionContext it is the
// button's "Pause". The four wordings of killing every enemy with a given health differ by a few
// characters or the final full stop, yet each has its own entry because the Chinese is listed as
// the code writes it. In the same way "爆头!" and "爆头" are two texts, "Headshot!" and "Headshots".
std::span<const Translation> missionTexts() {
    return Mission;
}

}  // namespace mg
