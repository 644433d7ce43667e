/*
 * Holds the texts of the menus, dialogs, settings, level selection and rating panel as one
 * constant table, handed out as a span. The Chinese side is written just as the screens write it,
 * down to punctuation and spaces, so a wording changed in one place has to change in the other. A
 * {} stands for a part filled in at run time: with 7, "第 {} 关" reads "Level 7". Several Chinese
 * texts may share one English text, as "确定" and "好的" both give "OK", but one Chinese text with two
 * meanings needs a context to tell them apart.
 */
#include "presentation/game_texts.hpp"

namespace mg {

namespace {

// The main menu, its dialogs, level selection and the settings, shared with the mission's.
constexpr Translation Menus[] = {
    // The main menu
    {"指挥官", "Commander"},
    {"玩家{}", "Player {}"},  // the name of a player who gave none
    {"前 线 突 击 行 动", "OPERATION  FRONTLINE"},
    {"开始游戏", "Play"},
    {"点击这里开始你的第一个任务！", "Tap here to start your first mission!"},
    {"武器库", "Armory"},
    {"关于", "About"},
    {"精选武器", "Featured Weapons"},
    {"免费道具", "Free Gear"},
    {"观看视频，立即领取", "Watch a video to claim"},
    {"正在前往战场…", "Heading to the front..."},
    {"小提示：爆头能获得额外奖励，瞄准敌人的头部！", "Tip: headshots pay extra. Aim for the head!"},
    // Dialogs
    {"设置", "Settings"},
    {"返回", "Back"},
    {"确定", "OK"},
    {"好的", "OK"},
    {"知道了", "Got It"},
    {"关于我们", "About Us"},
    {"《MARROWGATE》是一款第一人称军事射击游戏。\n\n"
     "带领突击小队穿越三十个战场，从训练场一路打到敌军指挥总部。"
     "消灭敌人、爆头、快速完成任务都能赢得金币和秘密点数，"
     "在武器库里换来新的步枪、狙击枪、肾上腺素和手雷。\n\n"
     "感谢你的游玩！喜欢这款游戏的话，请给我们评分。",
     "MARROWGATE is a first-person military shooter.\n\n"
     "Lead an assault squad across thirty battlefields, from the training ground to the enemy's "
     "command HQ. Kills, headshots and fast missions earn gold and secret points to trade in "
     "the armory for new rifles, sniper rifles, adrenaline and grenades.\n\n"
     "Thanks for playing! If you enjoy the game, please rate us."},
    {"你叫什么名字？", "What's Your Name?"},
    {"指挥官，请输入你的代号", "Commander, enter your call sign"},
    {"输入名字", "Enter name"},
    {"退出游戏", "Quit Game"},
    {"确定要退出游戏吗？\n你的进度已经自动保存。",
     "Quit the game?\nYour progress is saved automatically."},
    {"退出", "Quit"},
    {"继续游戏", "Keep Playing"},
    // The settings rows
    {"音效", "Sound"},
    {"音乐", "Music"},
    {"灵敏度", "Sensitivity"},
    {"冲刺速度", "Sprint Speed"},
    {"自动射击:瞄准敌人时自动开火", "Auto-fire when aiming at an enemy"},
    {"帧率上限", "Frame Cap"},
    {"30 帧", "30 FPS"},
    {"60 帧", "60 FPS"},
    {"刷新率", "Display"},
    {"语言", "Language"},
    {"画面与操控", "Graphics & Controls"},
    {"画质", "Quality"},
    {"自动", "Auto"},
    {"低", "Low"},
    {"中", "Medium"},
    {"高", "High"},
    {"体感瞄准", "Gyro Aim"},
    {"关闭", "Off", ChoiceContext},
    {"开镜时", "Aiming"},
    {"始终", "Always"},
    {"体感灵敏度", "Gyro Sensitivity"},
    {"震动反馈:中弹、击杀和爆炸时震动", "Vibrate on hits, kills and blasts"},
    // The controls page and the mission's actions on it
    {"按键设置", "Key Bindings"},
    {"前进", "Forward"},
    {"后退", "Backward"},
    {"左移", "Strafe Left"},
    {"右移", "Strafe Right"},
    {"冲刺", "Sprint"},
    {"跳跃", "Jump"},
    {"换弹", "Reload"},
    {"切换武器", "Next Weapon"},
    {"请按键", "Press a key"},
    {"空格", "Space"},
    {"恢复默认", "Defaults"},
    // The mission's button hints for the mouse's buttons
    {"左键", "LMB"},
    {"右键", "RMB"},
    {"选择一项操作，再按下新的按键", "Pick an action, then press its new key"},
    {"请按下新的按键，按返回键取消", "Press the new key, or Back to cancel"},
    // Level selection
    {"选择关卡", "Select Level"},
    {"当前武器", "Weapon"},
    {"开始任务", "Deploy"},
    {"第一关已经选好，点击开始任务！", "Level 1 is picked. Tap Deploy!"},
    {"战役完成", "Campaign Complete"},
    {"恭喜！全部 {} 关都已完成", "Well done! All {} levels cleared"},
    {"每一关都可以随时重玩", "Replay any level, any time"},
    {"第 {} 关", "Level {}"},
    // The rating panel
    {"给我们评分", "Rate Us"},
    {"喜欢这个游戏吗？给它打个分吧", "Enjoying the game? Give it a rating!"},
    {"太棒了！请到商店给我们五星好评", "Great! Please give us five stars in the store"},
    {"很抱歉！告诉我们哪里可以做得更好", "Sorry! Tell us what we could do better"},
    {"立即评分", "Rate Now"},
    {"反馈意见", "Feedback"},
    {"以后再说", "Later"},
    {"没有网络连接，请稍后再试", "No connection. Please try again later."},
    // The widget gallery
    {"你的金币不够 <size=70><color=orange>40%</color></size> 充满",
     "Not enough gold <size=70><color=orange>40%</color></size> full"},
    {"按我", "Press Me"},
    {"自动射击", "Auto-fire"},
};

}  // namespace

// "关闭" carries ChoiceContext in this table because noticeTexts() lists the same Chinese without a
// context as "Close"; dropping it would leave two English texts for one Chinese text. A new text
// needs a change to Menus alone: the array takes its length from its entries and the span follows,
// so no count has to be kept in step.
std::span<const Translation> menuTexts() {
    // The array converts to a span that points at it without copying. The span stays valid after
    // the return because Menus has static storage; an array local to the function would leave it
    // dangling.
    return Menus;
}

}  // namespace mg
