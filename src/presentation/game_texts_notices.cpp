/*
 * Supplies the texts of the house advert and banner, sharing, links and the notices about the
 * save, as a constant table returned through a span. Neighbouring string literals join into one
 * text at compile time, so a line breaks where \n is written and not where the source wraps, and a
 * space between two pieces has to be typed inside one of them. "关闭" has no context here and means
 * "Close"; menuTexts() lists it as "Off" for a settings choice.
 */
#include "presentation/game_texts.hpp"

namespace mg {

namespace {

// The desktop's house advert and banner, the share sheet, the links panel, the notice of a
// missing link opener and the save's notices.
constexpr Translation Notices[] = {
    // The house advert
    {"第一人称军事射击", "First-person military shooter"},
    {"30 张战场地图，一关比一关凶险", "30 battlefields, each deadlier than the last"},
    {"10 把枪，从突击步枪到狙击枪", "10 guns, from assault rifles to sniper rifles"},
    {"手雷与肾上腺素，随时扭转战局", "Grenades and adrenaline to turn any fight"},
    {"立即出击", "Play Now"},
    {"广告", "Ad"},
    {"看完广告即可领取奖励", "Watch to the end for your reward"},
    {"跳过", "Skip"},
    {"{} 秒后获得奖励", "Reward in {}s"},
    {"{} 秒后可跳过", "Skip in {}s"},
    // The house banner
    {"新玩法", "NEW"},
    {"狙击任务：远距离一枪爆头", "Sniper missions: headshots"},
    {"限时任务：倒计时结束前全歼敌人", "Timed missions: beat the clock"},
    {"精英关卡：三十关之后的随机战场", "Elite levels after level 30"},
    {"免费道具：看视频领手雷和肾上腺素", "Free gear for a video"},
    // Sharing and links
    {"分享", "Share"},
    {"复制链接", "Copy Link"},
    {"已复制", "Copied"},
    {"关闭", "Close"},
    {"更多游戏", "More Games"},
    {"前线突击 2", "Frontline Assault 2"},
    {"狙击精英", "Marksman Squad"},
    {"城市守卫", "City Guard"},
    {"沙漠风暴", "Desert Fury"},
    {"无法打开链接", "Can't Open Link"},
    {"这台设备上没有能打开链接的程序", "Nothing on this device can open links"},
    {"装上浏览器后，这些按钮就能打开网页", "Install a web browser and these buttons will work"},
    // The save's notices
    {"存档已修复", "Save Repaired"},
    {"存档文件已损坏，已找回全部 {} 项数据。\n损坏的文件已另存在存档文件夹中。",
     "Your save file was damaged. All {} entries were recovered.\n"
     "The damaged file was kept in the save folder."},
    {"存档文件已损坏：已找回 {} 项数据，其余已无法读取。\n损坏的文件已另存在存档文件夹中。",
     "Your save file was damaged: {} entries were recovered, the rest was unreadable.\n"
     "The damaged file was kept in the save folder."},
    {"进度暂未保存", "Progress Not Saved Yet"},
    {"设备存储空间已满或无法写入：进度暂未保存。\n释放空间后会自动保存；在此之前退出"
     "会丢失这些进度。",
     "The device's storage is full or can't be written: progress is not saved yet.\n"
     "It saves by itself once there is room; quitting before then loses it."},
    {"进度已保存", "Progress Saved"},
    {"存储已恢复，之前未保存的进度已全部保存。",
     "Storage is back. All unsaved progress is now saved."},
    {"进度无法保存", "Progress Can't Be Saved"},
    {"存档文件夹已被删除或移走：本次游戏的进度无法保存，\n重启游戏后将从头开始。",
     "The save folder was deleted or moved: this session's progress can't be saved,\n"
     "and the game will start over after a restart."},
};

}  // namespace

// The save's entries must agree with what SaveFailureNotice::fillIn() and salvageMessage() write,
// including the comma or colon after "已损坏". The count that fills {} arrives already wrapped in
// colour tags, so 12 recovered entries give "All 12 entries were recovered." with the 12 in
// orange.
std::span<const Translation> noticeTexts() {
    return Notices;
}

}  // namespace mg
