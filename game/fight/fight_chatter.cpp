// The main enemy's chatter at the end of a player turn: each story enemy has its own lines, and the
// fox of the guessing battle hints at the side where its true soul hides.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/random.hpp"
#include "game/fight/fight_con.hpp"
#include "game/run/control.hpp"

namespace dw {

namespace {

// One set of lines and the names that may say them. Both lists hold views, so the text must
// outlive the table, as the string literals below do.
struct ChatterRow {
  std::vector<std::string_view> speakers;  // middle-enemy names that share the lines
  std::vector<std::string_view> lines;
};

// Names are compared whole with the middle slot's name, so renaming an enemy without changing its
// row here silences it. The row count is written out: one more row needs 25 raised, or the table
// no longer compiles.
const std::array<ChatterRow, 25> kChatter = {{
    {{"命运魔女"},
     {"司命：我必须...避免这世界被毁灭的宿命！", "司命：命运的丝线，早已为你织好了结局。",
      "司命：你每一次挣扎，都只是让终点来得更早。", "司命：就算被你憎恨...我也不会停手。",
      "司命：这一页，我已经读过无数遍了。", "司命：放弃吧，医生...这是为了所有人。"}},
    {{"失去的抉择"},
     {"你：你还不明白吗？我就是你！", "你：那一天你没有选的路...一直都在等你。", "你：伤害我，就是在伤害你自己。",
      "你：逃了这么久，不累吗？", "你：我记得你忘掉的一切。", "你：留下来吧，这里才是你的归宿。"}},
    {{"剑盾魔女"},
     {"战争魔女：来吧！面对初始的勇气！", "战争魔女：剑与盾，是战争最初的模样！", "战争魔女：退缩者，不配站在战场上！"}},
    {{"枪炮魔女"},
     {"战争魔女：战争——在进化。", "战争魔女：刀剑的时代，已经结束了。", "战争魔女：火药的味道，很好闻吧？",
      "战争魔女：装填完毕...开火！"}},
    {{"战争魔女"},
     {"战争魔女：杀...更高效的杀戮。", "战争魔女：所有的战争，都在我的身体里。", "战争魔女：和平？那只是两场战争的间隙。",
      "战争魔女：你的挣扎，会成为我下一次进化的养料。"}},
    {{"青叁"},
     {"青叁：能请你...投降吗？", "青叁：我并不想伤害你...真的。", "青叁：打扫完这里，我就走。请别让我为难。",
      "青叁：请不要再往前走了。", "青叁：对不起...我只能这样做。"}},
    {{"识海", "识海之主"}, {"[......]", "[无数的低语在耳边回荡]", "[思绪正被一点点吞没]", "[眼前的景象开始扭曲]", "[它在注视你的内心]"}},
    {{"老爷子"},
     {"老爷子：来吧！使出你的全力！", "老爷子：哈哈哈！这一剑还算有点样子！", "老爷子：年轻人，脚步太乱了！",
      "老爷子：老夫的剑，可还没有生锈！", "老爷子：再来！让老夫看看你的觉悟！"}},
    {{"朽坏魔女"},
     {"朽坏魔女：为什么...为什么......", "朽坏魔女：一切都会腐朽...你也一样...", "朽坏魔女：墓碑上...该刻上谁的名字呢...",
      "朽坏魔女：好冷...这里一直都好冷...", "朽坏魔女：不要...不要丢下我......"}},
    {{"朔夜的忍者"},
     {"（忍者从黑暗中一闪而过...）", "（刀光在身后一闪...）", "（黑暗里传来细微的脚步声...）", "（一枚苦无钉在了脚边...）",
      "（忍者的身影融进了夜色...）"}},
    {{"某公务员"},
     {"某公务员：又得加班...", "某公务员：这份表格，请一式三份。", "某公务员：不好意思，今天已经下班了。",
      "某公务员：材料不齐，下次再来吧。", "某公务员：这事不归我管，请去隔壁窗口。", "某公务员：盖章？明天吧。",
      "某公务员：流程就是流程，不能通融。", "某公务员：唉...什么时候才能放假啊..."}},
    {{"将俑", "将马俑"}, {"将俑：封印禁地！不容闯入！", "将俑：擅闯者...格杀勿论！", "将俑：千年守卫...绝不退让！"}},
    {{"猎杀者"},
     {"猎杀者：A级武器！启动中...", "猎杀者：目标锁定。", "猎杀者：威胁等级...正在上调。", "猎杀者：清除程序执行中...",
      "猎杀者：警告！装甲受损！"}},
    {{"初生之日"},
     {"（太阳在看着你）", "（灼热的光芒刺痛了双眼）", "（空气在热浪中扭曲）", "（太阳的光辉越发耀眼）", "（四周的一切都在燃烧）"}},
    {{"受污染的女孩"},
     {"女孩：快停下...", "女孩：好痛...身体不听使唤...", "女孩：求求你...离我远一点...", "女孩：有什么东西...在我身体里...",
      "女孩：救救我..."}},
    {{"狐妖"}, {"狐妖：我们是不是见过...", "狐妖：呵呵，你的味道好熟悉呢。", "狐妖：陪妾身多玩一会儿吧~"}},
    {{"受缚的女孩"}, {"女孩：快走...", "女孩：别管我了...它就要醒了...", "女孩：这些丝线...挣不开..."}},
    {{"识海的傀儡"}, {"[那只眼睛在看着你]", "[丝线在它的身上微微颤动]", "[它的动作像是被谁牵引着]"}},
    {{"空间枢纽"}, {"广播：空间加固中...", "广播：检测到入侵者，请立即离开。", "广播：坐标重置中...请勿走动。"}},
    {{"异构体"}, {"异构体：狩猎...", "异构体：气味...找到了...", "异构体：进食...进食..."}},
    {{"不定形体"}, {"不定形体：形态...切换中", "不定形体：结构...重组完毕", "不定形体：最优形态...计算中"}},
    {{"初神残识"}, {"[它似乎在看着你]", "[古老的意志压在你的肩上]", "[神的残响在梦中回荡]"}},
    {{"混沌死躯"}, {"[脑袋里...充斥着混乱]", "[血肉在不停地蠕动]", "[死去的东西...不肯安息]"}},
    {{"初始的侵蚀"}, {"[它正越发强大...]", "[黑色的羽毛在四处飘落]", "[侵蚀正在蔓延...]"}},
    {{"留恋的一切"}, {"[美好的回忆在消失]", "[熟悉的笑声越来越远]", "[那些日子...再也回不去了]"}},
}};

// The fox's true soul is the fox fire renamed with a space on each side; its lines give the side away.
constexpr std::string_view kFox = "妖狐";
// The spaces take part in the comparison: a plain "狐火" beside the fox is not the soul and brings
// no hint.
constexpr std::string_view kTrueSoul = " 狐火 ";
// Indices into Enemy; the fox itself stands between them in slot 1.
constexpr size_t kLeftSlot = 0, kRightSlot = 2;
// Used when the soul is on the left. The first line lies and claims the right, while the fourth
// warns the player off the right. The third and fifth also stand in the other set, so they reveal
// nothing.
const std::array<std::string_view, 5> kSoulLeftLines = {
    "妖狐：妾身的灵魂在右边哦", "妖狐：你猜妾身的灵魂在左边吗？", "妖狐：哎呀，你就快抓到奴家了呢", "妖狐：不要往右边看呢",
    "妖狐：猜对的话，妾身就许你一个愿望呢"};
const std::array<std::string_view, 5> kSoulRightLines = {
    "妖狐：妾身的灵魂在左边哦", "妖狐：你猜妾身的灵魂在右边吗？", "妖狐：哎呀，你就快抓到奴家了呢", "妖狐：不要往左边看呢",
    "妖狐：猜对的话，妾身就许你一个愿望呢"};

}  // namespace

// Pools the lines that fit the middle enemy, then draws a single one from the pool.
void FightCon::RandSpeak() {
  const std::string& speaker = Enemy[1].Name;
  if (speaker.empty()) return;
  std::vector<std::string_view> lines;
  // The search does not stop at a match: a name listed in two rows would draw from both.
  for (const ChatterRow& row : kChatter) {
    for (std::string_view key : row.speakers)
      if (key == speaker) lines.insert(lines.end(), row.lines.begin(), row.lines.end());
  }
  // "妖狐" has no row in the table ("狐妖" there is a different name), so its lines come only from
  // here. With the soul in slot 0 the pool is the five left lines; with no soul on either side it
  // stays empty and the fox is silent.
  if (speaker == kFox) {
    if (Enemy[kLeftSlot].Name == kTrueSoul) lines.insert(lines.end(), kSoulLeftLines.begin(), kSoulLeftLines.end());
    if (Enemy[kRightSlot].Name == kTrueSoul) lines.insert(lines.end(), kSoulRightLines.begin(), kSoulRightLines.end());
  }
  // Leaving before the draw means an enemy without lines uses up no random number.
  if (lines.empty()) return;
  // The bound is the size itself, so the index relies on Range leaving out its upper end: six
  // lines need 0 to 5.
  EnemySpeak(std::string(lines[static_cast<size_t>(Con.links.random.Range(0, static_cast<int>(lines.size())))]));
}

}  // namespace dw
