// The game screen's start sequence and the death screen.
#include <array>
#include <string_view>

#include "engine/data_dir.hpp"
#include "engine/node.hpp"
#include "game/audio/audio_con.hpp"
#include "game/content/all_res.hpp"
#include "game/run/control.hpp"
#include "game/run/dead_killer.hpp"
#include "game/run/modes.hpp"
#include "game/screens/services.hpp"
#include "game/state/save_and_load.hpp"
#include "game/tower/tower_con.hpp"

namespace dw {

namespace {

// What the companion says over the body of a doctor killed by an enemy she has an opinion of.
struct DeathLine {
  std::string_view killer, picture, line;
};
constexpr std::array<DeathLine, 21> kDeathLines = {{
    {"扭曲之物", "End2", "不会吧...医生，你是在逗我吗？"},
    {"猎杀者", "End3", "我还挺怕蜘蛛的...机械蜘蛛也是蜘蛛哦。"},
    {"初升之日", "End1", "嘛...太阳的燃烧会烧掉你的卡呢"},
    {"将俑", "End4", "石俑...莫名的帅气哎。"},
    {"某公务员", "End2", "公务员了不起啊喂！？下次好好利用符咒！"},
    {"朔夜的忍者", "End2", "有辱国体..."},
    {"朽坏魔女", "End2", "玩墓碑的倒是第一次见..."},
    {"梦魇", "End5", "刚刚好像做了个噩梦..."},
    {"老爷子", "End4", "优雅的剑法~帅气的老爷子~"},
    {"识海", "End3", "看到那个眼睛就头疼..."},
    {"识海之主", "End3", "不要看过来啊喂！"},
    {"青叁", "End4", "虽然只是蛟龙...但还是好帅..."},
    {"战争魔女", "End2", "总觉得这个女人好欠揍..."},
    {"未做出的选择", "End2", "不要败给自己啊医生！"},
    {"命运魔女", "End3", "据说败给她太多的话就会被删档哦..."},
    {"初神残识", "End1", "这就是神？也就是个靶子嘛..."},
    {"混沌死躯", "End2", "老老实实死掉不好吗！"},
    {"初始的侵蚀", "End1", "天使？黑色翅膀？那个卵恶心心..."},
    {"空间枢纽", "End3", "要小心那些柱子哦..."},
    {"异构体", "End4", "有点帅...想养它！"},
    {"不定形体", "End2", "变变变...大便形体！"},
}};
constexpr DeathLine kDefaultDeath = {"", "End5", "哎...医生，你怎么又死了..."};

// The special openings a cross-run flag asks for, in the order they play.
constexpr std::array<std::string_view, 2> kSpecialOpenings = {"我是你的牢笼", "海滩边"};

}  // namespace

void Control::Start() {
  SaveAndLoad& persist = links.persist;
  persist.Load();  // a run file that is there but cannot be read is told of, and kept
  persist.LoadGlobal();
  GlobalDate& global = links.res.GlobalDate;
  SaveDate& run = links.res.SaveDate;
  if (global.isPlayWhat.empty()) global.isPlayWhat = "病栋";
  const ModeInfo& mode = ModeOf(global.isPlayWhat);

  // A run from its file goes on with the seed it was started with, shown as before; the random
  // source's state is not saved, though, so from here on it does not replay that run.
  if (!run.isHouseRest && run.MyList.empty()) SeedNewRun();
  ShowRunSeed();
  if (run.isHouseRest) {
    EnterSickHouse(std::string(mode.hub));
    links.music.PlayBgm("Dia", "");
  } else if (!run.MyList.empty()) {
    Tower->LoadMap();
    links.music.PlayBgm("Tow");
  } else if (global.isPlayWhat == "训练") {
    SwitchToDia(std::string(mode.opening));
    EnterSickHouse(std::string(mode.hub));
    PlayerDate& player = run.playerDate;
    player.Int = 0;
    player.MaxBlood = 100;
    player.Blood = 100;
    player.Str = 0;
    player.Agi = 0;
    GiftCon("游戏开始");
  } else {
    SwitchToDia(std::string(mode.opening));
    EnterTower(std::string(mode.firstMap));
    GiftCon("游戏开始");
  }

  if (global.isDeadRe) ShowDeadPanel();
  for (std::string_view opening : kSpecialOpenings) {
    if (global.isSpecial != opening) continue;
    SwitchToDia(std::string(opening));
    global.isSpecial.clear();
    persist.SaveGlob();
  }
}

void Control::ShowDeadPanel() {
  GlobalDate& global = links.res.GlobalDate;
  DeadPanel->shown = true;
  DeadSettlement->shown = false;
  // The defeat is felt before the panel is read: a moment over its opening that lifts off it.
  if (Node* moment = DeadPanel->Find("DefeatMoment")) moment->SetTrigger("Show");
  const DeathLine* death = &kDefaultDeath;
  for (const DeathLine& known : kDeathLines)
    if (known.killer == global.WhoKill) death = &known;
  DeadChar->picture = std::string(death->picture);  // of the UI pictures, as the layout says
  DeadSpeak->text = std::string(death->line);
  ShowKiller(*DeadPanel, links.res, global.WhoKill);
  global.isDeadRe = false;
  global.WhoKill.clear();
  links.persist.SaveGlob();
}

}  // namespace dw
