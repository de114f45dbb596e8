/*
 * Holds the fixed table of playable characters and looks entries up by exact name. The table is
 * built on the first call of Characters() and stays constant afterwards, so pointers and
 * references into it remain valid until static teardown. FindCharacter searches that same table
 * and returns a pointer into it, which the caller must not delete.
 */
#include "game/title/characters.hpp"

#include <algorithm>

namespace dw {

namespace {

// Most characters bring the same deck and text to either side; `rightDeck`, when given, is the right
// side's own order of the deck.
Character Same(std::string name, std::string pic, std::vector<std::string> deck, std::string des, bool lockable,
               std::vector<std::string> rightDeck = {}) {
  // The copy has to be made before the next line moves `deck` away.
  if (rightDeck.empty()) rightDeck = deck;
  return {std::move(name), std::move(pic), std::move(deck), std::move(rightDeck), des, des, lockable};
}

}  // namespace

const std::vector<Character>& Characters() {
  // Same gives one description to both sides, so a character whose two texts differ is written out
  // in full. 朽坏 passes its own right deck, which moves 血肉装甲 from fourth place to second.
  static const std::vector<Character> characters = {
      Same("狂想", "s_003", {"喃喃", "喃喃", "懊悔", "扭曲壁障"},
           "[过牌][高频输出][自伤]\n\n[于夕]\n\n·在卡组中置入[癫狂]来快速过牌\n·控制血量，在过牌中输出\n·转[癫狂]为资源，强化卡牌",
           false),
      Same("太阳", "Fire_5", {"火墙", "火墙", "阳炎猛击", "日珥"},
           "[残血强化][燃烧][濒死重生]\n\n[阳]\n\n·通过连续施加[燃烧]控制伤害\n·濒死使用[太阳碎片]实现重生\n·低血量时获得卡牌强化",
           false),
      {"梦行", "Z15", {"沉眠之歌", "精神入侵", "灵魂出窍", "杀戮之梦"}, {"沉眠之歌", "精神入侵", "灵魂出窍", "杀戮之梦"},
       "[攻防转换][特殊形态][施加状态]\n\n[喰莺]\n\n·施加[迷茫][弱点]限制敌人\n·进行[编织]准备进入噩梦\n·进入噩梦后获得强大输出能力",
       "[攻防转换][特殊形态][施加状态]\n\n[喰莺]\n\n·通过施加[迷茫][弱点]限制敌人\n·进行[编织]准备进入噩梦\n·进入噩梦后获得强大输出能力",
       false},
      Same("青蛇", "s_080", {"毒液注入", "毒牙撕咬", "鳞显", "毒液注入"},
           "[中毒效果][施加妖术][毒发翻倍]\n\n[青玖]\n\n·通过施加[中毒]持续造成伤害\n·激发与翻倍[中毒]效果\n·释放无消耗的[妖术]效果",
           true),
      Same("时空", "Z50", {"强化波动", "涟漪", "时空冲击", "预支"},
           "[延时生效][属性延续][能量控制]\n\n[空]\n\n·部分卡牌效果在下回合时生效\n·多种手段对能量进行控制\n·延续临时状态至下一回合",
           true),
      Same("朽坏", "s_097", {"生命操纵", "溃烂", "抽脊为剑", "血肉装甲"},
           "[属性转换][召唤强化][极限攻防]\n\n[朽木幽]\n\n·使用卡牌实现属性转化\n·不断强化召唤物\n·用极限属性攻击或防御",
           true, {"生命操纵", "血肉装甲", "溃烂", "抽脊为剑"}),
  };
  return characters;
}

const Character* FindCharacter(const std::string& name) {
  const auto& all = Characters();
  auto it = std::find_if(all.begin(), all.end(), [&](const Character& c) { return c.Name == name; });
  return it == all.end() ? nullptr : &*it;
}

}  // namespace dw
