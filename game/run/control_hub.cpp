// The hubs and the days that pass in them, by each mode's calendar; entering maps and the training.
#include <array>
#include <string_view>

#include "engine/node.hpp"
#include "engine/operations.hpp"
#include "engine/random.hpp"
#include "engine/screen.hpp"
#include "engine/table_column.hpp"
#include "game/audio/audio_con.hpp"
#include "game/content/all_res.hpp"
#include "game/dialogue/scene_panel_con.hpp"
#include "game/run/control.hpp"
#include "game/run/modes.hpp"
#include "game/run/run_keywords.hpp"
#include "game/small_game/small_game_con.hpp"
#include "game/state/save_and_load.hpp"
#include "game/tower/tower_con.hpp"

namespace dw {

namespace {

// BindHub walks this list and asks each hub for the same four paths, which is what lets DateFresh
// and EnterSickHouse treat the hubs alike. A new hub needs its name here and the same Message
// texts and List in the layout.
constexpr std::array<std::string_view, 4> kHubChildren = {"SickHouse", "Dream", "Malice", "Train"};

// A story day that opens its dialogue in the ward and stays there.
struct WardDay {
  int day;
  std::string_view dialogue;
};
// Days 3, 6 and 9 are absent on purpose: the first two belong to kDomainDays and 9 has its own
// branch in SickTimePass. The loops there run one after another, so a day entered in both tables
// would play both.
constexpr std::array<WardDay, 6> kWardDays = {{{1, "序幕介绍"}, {2, "序幕面谈"}, {4, "喰莺苏醒"},
                                               {5, "喰莺决定"}, {7, "占卜"}, {8, "集会"}}};

// A story day that leaves the ward for one of two domains, by a cross-run flag that flips at each
// use, so successive runs alternate between them.
struct DomainDay {
  int day;
  // A pointer to member, so each row can name its own string in GlobalDate; SickTimePass reads and
  // writes it through the row.
  std::string GlobalDate::*flag;
  std::string_view when;  // the flag's value for the first domain
  std::string_view map, dialogue, then;  // the first domain; the flag becomes `then`
  std::string_view otherMap, otherDialogue, otherThen;  // otherwise ("" for no map)
};
// On day 3 with LevOne at "青蛇" the run enters 青蛇领域 and the flag becomes "太阳". The next run no
// longer matches `when`, takes 太阳领域 and puts "青蛇" back. A value other than `when` always means the
// second domain.
const std::array<DomainDay, 2> kDomainDays = {{
    {3, &GlobalDate::LevOne, "青蛇", "青蛇领域", "青玖开幕", "太阳", "太阳领域", "太阳出发", "青蛇"},
    {6, &GlobalDate::LevTwo, "朽坏", "朽坏领域", "朽坏开幕", "梦主", "", "梦的起点", "朽坏"},
}};

// Days 15 and 18 are multiples of 3, so their dialogue starts after the map has been entered; days
// 4, 7 and 10 play theirs in the hub.
constexpr std::array<WardDay, 5> kNightmareDays = {
    {{4, "初始的死者"}, {7, "死亡灯塔"}, {10, "爱丽丝的梦想"}, {15, "迷雾巨门"}, {18, "她的决心"}}};

// The days of malice that go down a level, with a relic for the way.
struct MaliceDay {
  int day;
  std::string_view dialogue, map;
};
constexpr std::array<MaliceDay, 2> kMaliceDays = {{{3, "进入深层廊道", "深层廊道"}, {6, "进入白色回廊", "白色回廊"}}};

constexpr std::array<std::string_view, 13> kIdleChats = {
    "闲谈时间漫谈", "闲谈后勤人员", "闲谈空想的战斗", "闲谈空想的模仿", "闲谈空想的复活", "闲谈梦与现实", "闲谈规则修改",
    "闲谈制造喃语", "闲谈梦境入侵", "闲谈我们的角色", "闲谈回档的能力", "闲谈武器的威胁", "闲谈我真厉害"};

constexpr std::array<std::string_view, 6> kCompanionWords = {
    "哥哥...累了就睡一会吧...", "你可以做一场喜欢的梦哦...", "我会照顾你的，哥哥...", "一定不要忘记我...",
    "感觉这样也不错...", "你可以在靠在我的腿上睡哦。"};

constexpr std::array<std::pair<std::string_view, std::string_view>, 2> kTrainings = {
    {{"三连战", "梦海的训练"}, {"五连战", "梦海的特训"}}};

constexpr int kHubDraws = 3;

// Relies on Range leaving out its upper bound: for six entries it may give 0 to 5. Draws are
// independent, so the same line can come twice in a row.
template <size_t N> std::string Pick(Random& random, const std::array<std::string_view, N>& from) {
  return std::string(from[static_cast<size_t>(random.Range(0, static_cast<int>(N)))]);
}

}  // namespace

// Finds the nodes once and keeps pointers to them. The lookups whose result is dropped cover paths
// that EnterSickHouse, DateFresh and ALSSpeak later follow without a null test, so a path changed
// there has to change here too.
void Control::BindHub(Node& canvas, Operations& operations) {
  Screen& screen = links.screen;
  TranAnim = &screen.Need(canvas, "TranAnim");
  ValueTipAnim = &screen.Need(canvas, "ValueTip");
  screen.Need(*ValueTipAnim, "Text");
  SickHouse = &screen.Need(canvas, "SickHouse");
  for (std::string_view child : kHubChildren) {
    Node& hub = screen.Need(*SickHouse, std::string(child));
    for (const char* text : {"Message/Identity/Text", "Message/Blood/Text", "Message/Gold/Text", "List"})
      screen.Need(hub, text);
  }
  // The first part of this path is the child that shares its parent's name. Only this hub is asked
  // for a Dia node, and EnterSickHouse touches it in the "病栋" mode alone.
  screen.Need(*SickHouse, "SickHouse/Message/Dia");
  screen.Need(*SickHouse, "Dream/Speak/Text");
  DeadPanel = &screen.Need(canvas, "DeadPanel");
  DeadSettlement = &screen.Need(*DeadPanel, "Settlement");
  DeadChar = &screen.Need(*DeadPanel, "End/Char");
  DeadSpeak = &screen.Need(*DeadPanel, "End/Speak");
  EndPanel = &screen.Need(canvas, "EndPanel");
  FightPanel = &screen.Need(canvas, "FightPanel");
  for (auto [name, field] : {std::pair{"Control.SickHouse", SickHouse}, {"Control.ValueTipAnim", ValueTipAnim},
                             {"Control.DeadPanel", DeadPanel}, {"Control.EndPanel", EndPanel}})
    screen.Expose(name, *field);

  AddOperations(operations, {{"SickTimePass", &Control::SickTimePass},
                             {"RandTalk", &Control::RandTalk},
                             {"ALSSpeak", &Control::ALSSpeak},
                             {"TimePass", &Control::TimePass},
                             {"DateFresh", &Control::DateFresh}});
  AddTextOperations(operations, {{"EnterSickHouse", &Control::EnterSickHouse},
                                 {"EnterTower", &Control::EnterTower},
                                 {"EnterTrain", &Control::EnterTrain},
                                 {"EnterScenePanel", &Control::EnterScenePanel},
                                 {"GameLoad", &Control::GameLoad}});
}

// Opens the hub named by Which and saves the run there. A name that ModeOfHub does not know leaves
// the visible child as it was, but the save, the refresh and the music still happen.
void Control::EnterSickHouse(const std::string& Which) {
  // Set before the save: Start tests this flag first to decide whether a loaded run reopens in its
  // hub or on its map.
  links.res.SaveDate.isHouseRest = true;
  Tower->ClearList();
  links.persist.Save();
  SickHouse->shown = true;
  if (const ModeInfo* mode = ModeOfHub(Which)) {
    for (const auto& child : SickHouse->Children()) child->shown = false;
    Node& hub = *SickHouse->Find(std::string(mode->hubChild));
    hub.shown = true;
    hub.FindPath("Message/Identity/Text")->text = std::string(mode->identity);
    if (mode->randomEntries) {
      Node& list = *hub.Find("List");
      // Hidden first, or entries from the last visit would stay open beside the new ones. Draws of
      // 2, 0 and 2 then leave just entries 0 and 2 visible.
      for (const auto& entry : list.Children()) entry->shown = false;
      // Independent draws: one to three entries end up visible.
      for (int draw = 0; draw < kHubDraws && list.ChildCount() > 0; ++draw)
        list.Child(static_cast<size_t>(links.random.Range(0, static_cast<int>(list.ChildCount()))))->shown = true;
    }
    if (mode->mode == "病栋") hub.FindPath("Message/Dia")->interactable = true;
  }
  DateFresh();
  links.music.PlayBgm("House");
}

// Writes health and gold into the hub of the mode being played, which is read from isPlayWhat and
// not from the hub name given to EnterSickHouse.
void Control::DateFresh() {
  GlobalDate& global = links.res.GlobalDate;
  // The same default as in Start, so that ModeOf is not asked for an empty name.
  if (global.isPlayWhat.empty()) global.isPlayWhat = "病栋";
  const PlayerDate& player = links.res.SaveDate.playerDate;
  Node& message = *SickHouse->FindPath(std::string(ModeOf(global.isPlayWhat).hubChild) + "/Message");
  message.FindPath("Blood/Text")->text = std::to_string(player.Blood) + "/" + std::to_string(player.MaxBlood);
  message.FindPath("Gold/Text")->text = std::to_string(player.Gold);
  Tower->DateFresh();
}

// Moves the run on by one day and plays what the mode's calendar holds for it. The day is raised
// first, so a run at day 0 plays the row of day 1. A ward day without a row changes no panel, yet
// still reaches the gifts and the save at the end.
void Control::SickTimePass() {
  SaveDate& run = links.res.SaveDate;
  GlobalDate& global = links.res.GlobalDate;
  const int day = ++run.playerDate.Day;
  // Has to run before EnterTower, whose save would otherwise record the run as resting in the hub.
  auto leaveHub = [&] {
    SickHouse->shown = false;
    run.isHouseRest = false;
  };
  const std::string mode = global.Mode();
  if (mode == "病栋") {
    for (const WardDay& ward : kWardDays) {
      if (ward.day != day) continue;
      SwitchToDia(std::string(ward.dialogue));
      EnterSickHouse("病栋");
    }
    for (const DomainDay& domain : kDomainDays) {
      if (domain.day != day) continue;
      leaveHub();
      std::string& flag = global.*domain.flag;
      // Decided once, before the flag is rewritten below, because the map, the dialogue and the
      // next flag value must all come from the same domain.
      const bool first = flag == domain.when;
      const std::string_view map = first ? domain.map : domain.otherMap;
      if (!map.empty()) EnterTower(std::string(map));
      SwitchToDia(std::string(first ? domain.dialogue : domain.otherDialogue));
      flag = std::string(first ? domain.then : domain.otherThen);
    }
    if (day == 9) {
      leaveHub();
      SwitchToDia("背叛开幕");
      EnterTower("崩坏的病栋");
    }
  } else if (mode == "梦魇") {
    // Each nightmare day passes through the hub; every third one goes straight on. Day 4 stays in
    // 间隙, while day 6 enters it, leaves again and ends on the map, whose save then replaces the
    // hub's.
    EnterSickHouse("间隙");
    if (day % 3 == 0) {
      leaveHub();
      EnterTower("无限梦魇");
    }
    for (const WardDay& night : kNightmareDays)
      if (night.day == day) SwitchToDia(std::string(night.dialogue));
  } else if (mode == "恶意") {
    EnterSickHouse("恶意");
    for (const MaliceDay& down : kMaliceDays) {
      if (down.day != day) continue;
      GetRelicReward();
      SwitchToDia(std::string(down.dialogue));
      leaveHub();
      EnterTower(std::string(down.map));
    }
  } else if (mode == "训练") {
    leaveHub();
    EnterTower("梦海的训练");
  }
  // Reached in every mode, after the day's moves. The global save that follows also stores the
  // domain flag flipped above.
  GiftCon("推进剧情");
  links.persist.SaveGlob();
}

// Builds the named map and saves the run on it. CreatMap takes no argument, so the map's data is
// put into Tower first.
void Control::EnterTower(const std::string& Name) {
  const TowerDate* tower = links.res.FindTower(Name);
  if (!tower) return;  // a content error: the map does not exist
  Tower->Date = *tower;
  Tower->CreatMap();
  PlayerDate& player = links.res.SaveDate.playerDate;
  // Day stays 0 until the first SickTimePass, so this relic belongs to the opening map of a run
  // and not to later visits.
  if ((Name == "无限梦魇" || Name == "表层廊道") && player.Day == 0) GetRelicReward();
  if (Name == "无限梦魇" && player.Day > kNightmareDepthDay) {
    Tower->ShowDepthNotice();  // the same notice a rebuilt map shows, without its cost
    // Taken off again at each entry, so the losses add up: three days past the depth costs 3 Str
    // and 3 Agi, and six days past costs another 6. MaxBlood loses half of the whole day count,
    // rounded down, so day 21 would take 10.
    const int deeper = player.Day - kNightmareDepthDay;
    player.Str -= deeper;
    player.Agi -= deeper;
    player.MaxBlood -= player.Day / 2;
  }
  links.music.PlayBgm("Tow");
  // Saved last, so the stored run holds both the new map and the lowered attributes.
  links.persist.Save();
}

// Leaves the hub before EnterTower saves, for the same reason as leaveHub. "三连战" leads to 梦海的训练; a
// name outside kTrainings enters no map.
void Control::EnterTrain(const std::string& Which) {
  SickHouse->shown = false;
  links.res.SaveDate.isHouseRest = false;
  for (auto [training, map] : kTrainings)
    if (training == Which) EnterTower(std::string(map));
  GiftCon("推进剧情");
  links.persist.SaveGlob();
}

void Control::RandTalk() {
  SwitchToDia(Pick(links.random, kIdleChats));
  GiftCon("进入闲谈");
}

void Control::ALSSpeak() { SickHouse->FindPath("Dream/Speak/Text")->text = Pick(links.random, kCompanionWords); }

void Control::EnterScenePanel(const std::string& Where) {
  TranAnim->SetTrigger("Tran");
  ScenePanel->LoadScene(Where);
}

void Control::GameLoad(const std::string& Date) { SmallGame->GameLoad(Date); }

// Back to normal speed. Besides being an operation, it is what the frame watch in BindSpeed calls
// once the battle or board is no longer on top.
void Control::TimePass() { links.clock.timeScale = 1.0f; }

namespace run_keywords {

// The views point at string literals in kTrainings, so they stay valid for the whole program.
std::vector<std::string_view> TrainingMaps() {
  return TableColumn(kTrainings, [](const auto& row) { return std::string_view(row.second); });
}

}  // namespace run_keywords

}  // namespace dw
