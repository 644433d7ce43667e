/*
 * Composes the briefing text of each layout from a fixed table and the mission's own rules.
 * levelDescriptions() walks the layout numbers from 1, and describe() joins the place, the story
 * and the objectives for each. Enemy counts, time limits and health floors are asked of
 * GameManager rather than written in the table, so the text follows the rules when they change.
 */
#include "content/world/level_descriptions.hpp"

#include <array>
#include <string>
#include <string_view>

#include "mission/game_manager.hpp"

namespace mg {

namespace {

struct Briefing {
    const char* place;
    const char* story;  // {enemies} stands for the layout's enemy count, in words
};

constexpr std::string_view EnemiesMark = "{enemies}";

// Layout n is at position n - 1, so the order must follow the layout numbers. The array's size is
// fixed by LayoutCount: an extra entry does not compile, but a forgotten one does, leaving null
// texts at the end that std::string cannot be built from.
constexpr std::array<Briefing, GameManager::LayoutCount> Briefings{{
    {"训练场", "新兵的第一课：清除训练场上的两名入侵者。"},
    {"围墙大院", "敌人占据了大院，南门是唯一的入口。"},
    {"山村", "武装分子藏身在村舍之间，小心屋角。"},
    {"仓库", "两座仓库里各有一支小队，中间隔着一条小巷。"},
    {"检查站", "夺回公路检查站，重新打通补给线。"},
    {"燃料库", "油罐之间火力交错，别让敌人包抄你。"},
    {"山脊", "敌人控制着制高点，沿着岩石掩护推进。"},
    {"港口", "码头起重机下埋伏着敌人，清理整个港区。"},
    {"雷达前哨", "摧毁前哨的守卫，让我们的飞机安全通过。"},
    {"农场", "谷仓和草垛后面都可能藏着敌人。"},
    {"铁路货场", "货车车厢是最好的掩体，也是敌人的。"},
    {"集市广场", "广场四周的摊位挤满了敌人，速战速决。"},
    {"大桥渡口", "守住大桥之前，先清除对岸的火力点。"},
    {"机场", "跑道开阔无遮挡，利用机库和油车掩护。"},
    {"地堡防线", "一道道地堡连成防线，逐个拔除。"},
    {"炼油厂", "{enemies}名敌人守卫着炼油厂，管道间要当心。"},
    {"狙击山谷", "山谷两侧都有狙击手，一旦受伤就很难撑住。"},
    {"车辆场", "敌人正在转移车辆，必须在他们撤离前完成任务。"},
    {"废墟小镇", "断壁残垣中敌人四处出没，保持移动。"},
    {"要塞大门", "正面强攻要塞大门，承受的伤害有限。"},
    {"补给营地", "敌人的增援即将到达，抓紧时间。"},
    {"工业厂区", "厂房与烟囱之间的枪战，注意高处。"},
    {"码头仓库", "仓库群里的守卫训练有素，一步也不能失误。"},
    {"公路伏击", "车队遭到伏击，在敌人封锁公路前突围。"},
    {"山口", "狭窄的山口里有{enemies}名敌人等着你。"},
    {"军事基地", "潜入敌军基地：时间充裕，但容错极低。"},
    {"城市街区", "逐街逐楼清剿{enemies}名敌人，时间紧迫。"},
    {"发电站", "切断敌人的电力供应，保持足够的生命值。"},
    {"海港要塞", "海港要塞的守军兵力雄厚，小心推进。"},
    {"指挥总部", "最终决战：攻入敌军指挥总部，消灭所有{enemies}名敌人。"},
}};

// A count of 1 to 99 in Chinese numerals, as a story tells it: "十", "十五", "二十".
std::string inWords(int count) {
    static constexpr std::array<const char*, 10> Digits{"",   "一", "二", "三", "四",
                                                        "五", "六", "七", "八", "九"};
    const int tens = count / 10;
    const int units = count % 10;
    // Below ten the digit stands alone; zero gives an empty text.
    if (tens == 0) return Digits[static_cast<std::size_t>(units)];
    // A single ten drops its leading digit, and a zero unit adds nothing because Digits[0] is
    // empty: 23 gives "二十三". From 100 on, tens would index past the table.
    return std::string(tens == 1 ? "" : Digits[static_cast<std::size_t>(tens)]) + "十" +
           Digits[static_cast<std::size_t>(units)];
}

std::string story(int layout, const char* text) {
    std::string told = text;
    // Only the first mark is replaced, so a story can hold one; a story without it comes back
    // unchanged.
    if (const auto at = told.find(EnemiesMark); at != std::string::npos)
        told.replace(at, EnemiesMark.size(), inWords(GameManager::enemiesInLayout(layout)));
    return told;
}

std::string highlighted(int number) {
    return "<color=orange>" + std::to_string(number) + "</color>";
}

std::string describe(int layout) {
    const Briefing& b = Briefings[static_cast<std::size_t>(layout - 1)];
    std::string text = "<size=56><color=orange>" + std::string(b.place) + "</color></size>\n" +
                       story(layout, b.story) + "\n\n任务目标\n· 消灭全部 " +
                       highlighted(GameManager::enemiesInLayout(layout)) + " 名敌人";
    // A countdown of zero or less means no time limit, and the line is left out.
    if (const int seconds = GameManager::countdownOfLayout(layout); seconds > 0)
        text += "\n· 限时 " + highlighted(seconds) + " 秒";
    if (GameManager::hasHealthFloor(layout)) {
        // The cast drops any fraction, so a floor of 29.5 would read 29%.
        const int floor = static_cast<int>(GameManager::healthFloorOfLayout(layout));
        text += "\n· 生命值不得低于 <color=orange>" + std::to_string(floor) + "%</color>";
    }
    return text;
}

}  // namespace

std::vector<std::string> levelDescriptions() {
    std::vector<std::string> all;
    for (int layout = 1; layout <= GameManager::LayoutCount; ++layout)
        all.push_back(describe(layout));
    return all;
}

}  // namespace mg
