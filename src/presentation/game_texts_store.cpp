/*
 * Supplies the texts of the weapon and gadget stores, with their messages for too little money or
 * a full load, and the ten weapon names. They form one constant table that storeTexts() returns as
 * a span and addGameTexts() adds to the catalogue. Weapon names are translated like the other
 * texts, so a renamed weapon needs its entry changed here as well.
 */
#include "presentation/game_texts.hpp"

namespace mg {

namespace {

// The weapon and gadget stores, their messages and the weapons' names.
constexpr Translation Store[] = {
    {"商店", "Store"},
    {"武器", "Guns"},
    {"道具", "Gear"},
    {"全部", "All"},
    {"突击步枪", "Assault"},
    {"狙击步枪", "Sniper"},
    {"装备", "Equip"},
    {"已装备", "Equipped"},
    {"购买", "Buy"},
    {"已拥有", "Owned"},
    {"取消", "Cancel"},
    {"确认购买", "Confirm Purchase"},
    {"武器属性", "Weapon Stats"},
    {"伤害", "Damage"},
    {"射速", "Fire Rate"},
    {"精准度", "Accuracy"},
    {"换弹时间", "Reload"},
    {"瞄准倍率", "Zoom"},
    {"射程", "Range"},
    {"弹匣容量", "Magazine"},
    {"解锁新武器", "Unlock a New Weapon"},
    {"更强的火力, 更快的胜利", "More firepower, faster wins"},
    {"去看看", "Take a Look"},
    {"选购", "Shop"},
    {"超值", "Best Value"},
    {"肾上腺素", "Adrenaline"},
    {"手雷", "Grenades"},
    {"在任务中迅速恢复生命值", "Restores health fast in a mission"},
    {"一颗就能炸倒成群的敌人", "One throw takes out a whole group"},
    {"买 <size=40><color=orange>{}</color></size> {}",
     "Buy <size=40><color=orange>{1}</color></size> {2}"},
    {"你有 <size=40><color=orange>{}</color></size> {}",
     "You have <size=40><color=orange>{1}</color></size> {2}"},
    {"你的金币不够", "Not enough gold"},
    {"你的硬币不够", "Not enough coins"},
    {"你的肾上腺素已经带不下了", "You can't carry more adrenaline"},
    {"你的手雷已经带不下了", "You can't carry more grenades"},
    {"完成任务就能赚到更多", "Complete missions to earn more"},
    {"先在任务中用掉一些吧", "Use some in a mission first"},
    // The weapons' names, as the store keeps them
    {"枪1", "Rifle 1"},
    {"枪2", "Rifle 2"},
    {"枪3", "Rifle 3"},
    {"枪4", "Rifle 4"},
    {"枪5", "Rifle 5"},
    {"枪6", "Rifle 6"},
    {"狙击枪1", "Sniper 1"},
    {"狙击枪2", "Sniper 2"},
    {"狙击枪3", "Sniper 3"},
    {"狙击枪4", "Sniper 4"},
};

}  // namespace

// In the "买" and "你有" lines the English numbers its places from 1: {1} takes the value of the
// first {} in the Chinese and {2} that of the second, which leaves a translation free to change
// their order.
std::span<const Translation> storeTexts() {
    return Store;
}

}  // namespace mg
