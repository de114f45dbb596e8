// The content checker: sound content gives no problem, and each single fault gives its one line.
#include "game/content/check/check_content.hpp"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/data_files.hpp"
#include "engine/layouts.hpp"
#include "game/content/check/known_names.hpp"
#include "game/content/content.hpp"
#include "game/title/characters.hpp"

namespace dw {
namespace {

namespace fs = std::filesystem;

// Builds content in memory that the checker accepts, breaks it in one place and compares the
// complete list of reported lines. SoundContent makes the accepted content from the names the
// game's logic uses, and the fixture adds a temporary data folder with the one layout the checker
// reads. The table of faults pairs a small edit with the line it must cause; Check joins content,
// layout and files. Further tests cover the dark text, sound files and a mod's paths, and the last
// runs the real executable.
constexpr const char* kTrainee = "训练木桩";  // the one training enemy

// The one attack keeps its default Interval, which counts as ready at the start; an Interval of 1
// would already be reported. Faults reach this attack as Atks[0] and expect its name in their
// lines.
XEnemyDate Enemy(std::string name) {
  XEnemyDate enemy;
  enemy.Name = std::move(name);
  enemy.Atks.emplace_back();
  enemy.Atks[0].AtkName = "撞击";
  return enemy;
}

// A record of its defaults but for one text.
template <class Record> Record Named(std::string Record::*field, std::string value) {
  // The field is a pointer to member, so the same helper fills a Name, a DiaName, a NeedCon or a
  // DateCon.
  Record record;
  record.*field = std::move(value);
  return record;
}

// The moment goes into Condition. A judge or special power left empty draws no complaint of its
// own, so a fault has to give only the part it breaks.
EnemyPow Power(std::string name, std::string moment, std::string judge = "", std::string spePow = "") {
  EnemyPow pow;
  pow.Name = std::move(name);
  pow.Condition = std::move(moment);
  pow.Judge = std::move(judge);
  pow.SpePow = std::move(spePow);
  return pow;
}

// The card gets one empty effect, so that faults can write to Date[0]. A card placed in a
// character's pool must be given that character's name as its type, because a differing type there
// is a fault.
XCardDate Card(std::string name, std::string type = "负面") {
  XCardDate card;
  card.CardName = std::move(name);
  card.CardType = std::move(type);
  card.Date.emplace_back();
  return card;
}

// Several lists may share one kind, so their names are joined in list order. SoundContent keeps
// that order, and faults that take the first dialogue, gift, ally or tower depend on it.
std::vector<std::string> Logic(NameKind kind) {
  std::vector<std::string> names;
  for (const KnownNames& list : LogicNames())
    if (list.kind == kind) names.insert(names.end(), list.names.begin(), list.names.end());
  return names;
}

// Content holding every record the game's logic names, each well formed.
Content SoundContent() {
  Content c;
  std::set<std::string> dealt;  // each card in one pool: its character's, else "衍生"
  for (const Character& character : Characters()) {
    c.Cards.push_back(CardType{character.Name, {}});
    // insert().second is false for a name seen before, so a card that a deck repeats, or that two
    // characters share, enters the first pool alone.
    for (const std::string& name : character.LeftDeck)
      if (dealt.insert(name).second) c.Cards.back().AllCard.push_back(Card(name, character.Name));
    c.Relics.push_back(RelicType{character.Name, {}});
  }
  CardType others{"衍生", {}};
  // The same set filters the logic's cards: those already in a character's pool are skipped, and
  // the rest go to the shared pool.
  for (const std::string& name : Logic(NameKind::Card))
    if (dealt.insert(name).second) others.AllCard.push_back(Card(name));
  c.Cards.push_back(others);
  RelicType common{"通用", {}};
  for (const std::string& name : Logic(NameKind::Relic))
    common.AllRelic.push_back(Named<RelicDate>(&RelicDate::Name, name));
  c.Relics.insert(c.Relics.begin(), common);
  // Runs after the pools are filled, since a card missing from \"所有\" is itself reported. The
  // faults count on the result: Cards[0] is \"所有\" and Cards[1] is the first character's pool,
  // \"狂想\".
  EnsureAllPool(c.Cards, &CardType::AllCard);
  EnsureAllPool(c.Relics, &RelicType::AllRelic);
  for (const std::string& name : Logic(NameKind::Enemy)) c.Enemies.push_back(Enemy(name));
  c.TrainingEnemies.push_back(Enemy(kTrainee));
  for (const std::string& name : Logic(NameKind::Dialogue))
    c.Dialogues.push_back(Named<XDiaDate>(&XDiaDate::DiaName, name));
  // The dialogues only the music table names are opened by the choices of one the game opens.
  XDiaDate& chooser = *std::find_if(c.Dialogues.begin(), c.Dialogues.end(),
                                    [](const XDiaDate& d) { return d.DiaName == "梦境的囚笼"; });
  // The list is picked by its position in LogicNames(), so reordering that table breaks this step.
  // Each name is added to both lists, because a non-empty JumpDia needs one entry per choice. The
  // reference to the chooser stays valid as no dialogue is added while it is used.
  for (std::string_view name : LogicNames()[1].names) {
    chooser.LastChose.emplace_back(name);
    chooser.JumpDia.emplace_back(name);
  }
  for (const std::string& name : Logic(NameKind::Gift)) c.Gifts.push_back(Named<GiftDate>(&GiftDate::Name, name));
  for (const std::string& name : Logic(NameKind::Ally)) c.Allies.push_back(Named<AllyDate>(&AllyDate::Name, name));
  for (const std::string& name : Logic(NameKind::Tower)) {
    // These two maps may fight training enemies only, so they get the trainee; the others get
    // ordinary enemies.
    const bool training = name == "梦海的训练" || name == "梦海的特训";
    TowerNodeDate group;
    // A StartCount of 3 is the lowest the checker accepts; the fault with 2 sits just below it.
    group.Height = group.StartCount = 3;
    group.BossDia = "序幕实验";
    // A fight is three slots joined by \"/\", where \"1\" marks a slot without an enemy. The
    // middle slot must be filled, as it is in both texts here.
    group.Enemys = {training ? std::string("1/") + kTrainee + "/1" : "扭曲之物/猎杀者/1"};
    group.Thing.push_back(Named<ThingDate>(&ThingDate::Name, "旧病历"));
    // Run commands need exactly two digits, hence 10. The choice also gives the fault with
    // \"增加金币5\" a place to write to.
    group.Thing[0].Choses.push_back(Named<ThingChoseDate>(&ThingChoseDate::DateCon, "增加金币10"));
    c.Towers.push_back(TowerDate{name, {group}});
  }
  // The dream lists must not be empty, and the training fights below must name a training enemy.
  c.Battle.KillDreamCard = {"杀戮之梦"};
  c.Battle.CurseDreamCard = {"诅咒之梦"};
  c.Battle.RandEnemy = {std::string("1/") + kTrainee + "/1"};
  c.Battle.Weather.Effect.push_back(Named<WeatherEffectDate>(&WeatherEffectDate::Condition, "每2回合"));
  // The amount is written 05, with a leading zero to make two digits.
  c.Battle.Weather.Effect[0].PEffect = "增加护甲05";
  // The second entry carries an add-on after \"/\", so the accepted content covers a plain card
  // and a card with an addition.
  c.NewRun.Cards = {CardList{"狂想", {"喃喃", "喃喃/增加伤害02"}}};
  return c;
}

// A data folder of its own with a game screen whose dark text is `lines` and opens `dialogue`.
class CheckContentTest : public ::testing::Test {
 protected:
  // The process number keeps test processes running side by side out of each other's folder.
  // Whatever an earlier process of the same number left there is removed before the layout is
  // written.
  CheckContentTest() : root_(fs::temp_directory_path() / ("dreamward-check-" + std::to_string(::getpid()))) {
    fs::remove_all(root_);
    WriteDarkText({"夜很深。", "走廊尽头亮着灯。"}, "序幕实验");
  }
  ~CheckContentTest() override { fs::remove_all(root_); }

  // Puts the layout together as text, with the lines as children of DarkText/Lines and the
  // dialogue to open in TarDia. Nothing is escaped, so the texts must hold no quotes or
  // backslashes. A second call replaces the file, which lets a test override what the constructor
  // wrote.
  void WriteDarkText(const std::vector<std::string>& lines, const std::string& dialogue) {
    std::string children;
    for (const std::string& line : lines)
      children += std::string(children.empty() ? "" : ",") + R"({"name":"Line","text":")" + line + "\"}";
    fs::create_directories(root_ / "data" / "layouts");
    // The stream is a temporary, so the file is closed at the end of this statement and complete
    // before Check loads it.
    std::ofstream(root_ / "data" / "layouts" / "game.json")
        << R"({"name":"Root","children":[{"name":"Canvas","children":[{"name":"DarkText","children":[)"
        << R"({"name":"Lines","children":[)" << children << R"(]},{"name":"TarDia","text":")" << dialogue
        << "\"}]}]}]}";
  }

  // The records come from `content`, not from disk; the files serve to load the layout, to find
  // sounds and to name the file in a problem. An empty `mod` means the data folder alone.
  std::vector<std::string> Check(const Content& content, const fs::path& mod = {}) {
    const DataFiles files(root_ / "data", mod);
    Layouts layouts;
    std::vector<std::string> problems;
    // The message is evaluated only when the load fails, so front() is not called on the empty
    // list of a good load.
    EXPECT_TRUE(layouts.Load(files, {"game"}, problems)) << problems.front();
    return CheckContent(content, layouts, files);
  }

  fs::path root_;
};

// The ground for the table below: a line reported here would turn up beside the expected line of
// the faults as well.
TEST_F(CheckContentTest, SoundContentHasNoProblem) { EXPECT_EQ(Check(SoundContent()), std::vector<std::string>{}); }

// One edit and its outcome: `make` changes sound content in place, `line` is the whole text
// expected back, and `what` names the case when it fails.
struct Fault {
  const char* what;
  std::function<void(Content&)> make;
  std::string line;
};

// The name must be one of the enemies in the content, because the search result is dereferenced
// without a check.
XEnemyDate& EnemyNamed(Content& c, const std::string& name) {
  return *std::find_if(c.Enemies.begin(), c.Enemies.end(), [&](const XEnemyDate& e) { return e.Name == name; });
}
// Puts a changed copy of a card into every pool holding it, so "所有" and its own pool agree.
void ChangeCard(Content& c, const std::string& name, const std::function<void(XCardDate&)>& change) {
  // Both loops go by reference, so the change lands in the pools themselves. A name that no pool
  // holds changes nothing, and the fault then fails for want of its line.
  for (CardType& pool : c.Cards)
    for (XCardDate& card : pool.AllCard)
      if (card.CardName == name) change(card);
}

// Built once, on the first call. Many edits go by position and expect certain records there:
// Dialogues[0] is 序幕实验, Towers[0] 警戒的病栋, Gifts[0] 潜力无限 and Allies[0] 血蛆. A change to the order of
// the logic's names therefore shows up here as wrong names in the lines.
const std::vector<Fault>& Faults() {
  static const std::vector<Fault> faults = {
      {"a death summon of an enemy that does not exist",
       [](Content& c) { EnemyNamed(c, "狐妖").DeadEffect.Summon = "妖狐狸"; },
       "data/content/enemies.json: 狐妖: the death effect summons \"妖狐狸\", which is no enemy"},
      {"names compare exactly: a spaced name is another name",
       [](Content& c) { EnemyNamed(c, "狐妖").Atks[0].Summon = " 狐火 "; },
       "data/content/enemies.json: 狐妖: the attack \"撞击\" summons \" 狐火 \", which is no enemy"},
      {"a training enemy summons only training enemies",
       [](Content& c) { c.TrainingEnemies[0].Atks[0].Summon = "狐火"; },
       "data/content/training_enemies.json: 训练木桩: the attack \"撞击\" summons \"狐火\", which is no training "
       "enemy"},
      {"a name the logic uses has no record",
       [](Content& c) { std::erase_if(c.Dialogues, [](const XDiaDate& d) { return d.DiaName == "击败初神"; }); },
       "data/content/dialogues.json: 击败初神: the game opens this dialogue, but there is no record of this name"},
      {"a card put into the hand that does not exist",
       [](Content& c) { ChangeCard(c, "喃喃", [](XCardDate& card) { card.Date[0].AddHand = {"喃喃喃"}; }); },
       "data/content/cards.json: 喃喃: effect 1 puts into the hand \"喃喃喃\", which is no card"},
      {"a card condition on a card that does not exist",
       [](Content& c) { ChangeCard(c, "喃喃", [](XCardDate& card) { card.Date[0].Condition = "使用喃喃喃"; }); },
       "data/content/cards.json: 喃喃: effect 1 tests having just played \"喃喃喃\", which is no card"},
      {"an unknown card condition",
       [](Content& c) { ChangeCard(c, "喃喃", [](XCardDate& card) { card.Date[0].Condition = "中血量"; }); },
       "data/content/cards.json: 喃喃: effect 1: \"中血量\" is no card condition the battle knows"},
      {"a condition's number that is no number",
       [](Content& c) { ChangeCard(c, "喃喃", [](XCardDate& card) { card.Date[0].Condition = "编织数五"; }); },
       "data/content/cards.json: 喃喃: effect 1: the condition \"编织数五\" needs a whole number after \"编织数\""},
      {"an unknown card special effect",
       [](Content& c) { ChangeCard(c, "喃喃", [](XCardDate& card) { card.Date[0].SpeEffect = "属性转化"; }); },
       "data/content/cards.json: 喃喃: effect 1: \"属性转化\" is no card special effect the battle knows"},
      {"a redraw without its cost",
       [](Content& c) { ChangeCard(c, "喃喃", [](XCardDate& card) { card.Date[0].SpeEffect = "重新抽取"; }); },
       "data/content/cards.json: 喃喃: effect 1: \"重新抽取\" needs one digit, the cost to draw back, after "
       "\"重新抽取\""},
      {"a scaling of a command the first effect lacks",
       [](Content& c) {
         // Effect 1 has no PValueDate in the sound content, so a scaling that is well formed in
         // itself finds no command to raise.
         ChangeCard(c, "喃喃", [](XCardDate& card) {
           card.Date[0].WhichAbout = "用卡数";
           card.Date[0].AboutWhat = "属性";
         });
       },
       "data/content/cards.json: 喃喃: effect 1 scales \"属性\", but effect 1 has no player command (PValueDate) to "
       "raise"},
      {"an unknown turn effect",
       [](Content& c) { ChangeCard(c, "喃喃", [](XCardDate& card) { card.Date[0].RoundEffect = "保留属性"; }); },
       "data/content/cards.json: 喃喃: effect 1: \"保留属性\" is no turn effect (RoundEffect) the battle knows"},
      {"a battle command of an unknown kind",
       [](Content& c) { ChangeCard(c, "喃喃", [](XCardDate& card) { card.Date[0].PValueDate = {"增加金币3"}; }); },
       "data/content/cards.json: 喃喃: effect 1: the command \"增加金币3\" names \"金币\", which is not the player's "
       "battle value "
       "(生命、护甲、能量、力量、兴奋、敏捷、警惕、智力、启迪、燃烧、流血、中毒、迷惑、残废、脆弱、癫狂、编织、免疫、共"
       "感、血肉)"},
      {"an enemy command without a number", [](Content& c) { EnemyNamed(c, "猎杀者").Atks[0].ValueCon = "增加力量"; },
       "data/content/enemies.json: 猎杀者: the attack \"撞击\": the command \"增加力量\" needs a whole number after "
       "the value's name"},
      {"a card not in the pool the game looks cards up in",
       [](Content& c) { c.Cards[1].AllCard.push_back(Card("迷途之卡", "狂想")); },
       "data/content/cards.json: 迷途之卡: the pool \"狂想\" holds it, but the pool \"所有\" does not, so the game "
       "never finds it"},
      {"a character's card that joins another deck",
       [](Content& c) {
         // The card goes into \"所有\" as well, otherwise the line about a card the game never finds
         // would be reported too.
         c.Cards[1].AllCard.push_back(Card("迷途之卡", "太阳"));
         c.Cards[0].AllCard.push_back(Card("迷途之卡"));
       },
       "data/content/cards.json: 迷途之卡: the pool \"狂想\" offers it, but its CardType is \"太阳\", so picking it "
       "adds it to "
       "another deck or none"},
      {"a deck entry's add-on of an unknown kind",
       [](Content& c) { c.NewRun.Cards[0].AllCard.push_back("喃喃/增加速度01"); },
       "data/content/new_run.json: the deck \"狂想\": holds \"喃喃/增加速度01\": the command \"增加速度01\" names "
       "\"速度\", "
       "which is not a card add-on value (伤害、消耗、护甲、伤次)"},
      {"a run command with one digit", [](Content& c) { c.Towers[0].Node[0].Thing[0].Choses[0].DateCon = "增加金币5"; },
       "data/content/towers.json: 警戒的病栋: group 1 event \"旧病历\", choice 1: the command \"增加金币5\" needs "
       "exactly two "
       "digits after the value's name"},
      {"a run command in the wrong direction",
       [](Content& c) {
         // The one Value matches the one choice in number, which leaves the word 提升 as the only
         // thing to report.
         c.Dialogues[0].LastChose = {"走"};
         c.Dialogues[0].Value = {"提升金币10"};
       },
       "data/content/dialogues.json: 序幕实验: choice 1: the command \"提升金币10\" does not start with 增加 or 减少"},
      {"a choice list shorter than the choices",
       [](Content& c) {
         // Two choices with one target: neither of the accepted lengths, 0 and 2.
         c.Dialogues[0].LastChose = {"走", "留"};
         c.Dialogues[0].JumpDia = {"序幕介绍"};
       },
       "data/content/dialogues.json: 序幕实验: JumpDia has 1 entries for 2 choices (it must be empty or have one per "
       "choice)"},
      {"a choice fighting a group with no middle enemy",
       [](Content& c) {
         // The fight has its three slots and a known enemy, but the enemy stands in the first slot
         // and the middle one holds \"1\".
         c.Dialogues[0].LastChose = {"战"};
         c.Dialogues[0].EnterFight = {"猎杀者/1/1"};
       },
       "data/content/dialogues.json: 序幕实验: choice 1 fights \"猎杀者/1/1\", which has no middle enemy"},
      {"a battle text of two slots", [](Content& c) { c.Towers[0].Node[0].Enemys = {"1/猎杀者"}; },
       "data/content/towers.json: 警戒的病栋: group 1 fights \"1/猎杀者\", which is not three slots joined by \"/\""},
      {"a line whose condition never holds",
       [](Content& c) { c.Dialogues[0].Dias.push_back(Named<DiaDate>(&DiaDate::NeedCon, "2")); },
       "data/content/dialogues.json: 序幕实验: line 1 has the condition \"2\" and is never shown (\"\" or \"0\": "
       "always; "
       "\"1\": with the flag \"太阳;\")"},
      {"lines shown only under a story flag nothing sets",
       [](Content& c) { c.Dialogues[0].Dias.push_back(Named<DiaDate>(&DiaDate::NeedCon, "1")); },
       "data/content/dialogues.json: 序幕实验: has lines shown only with the story flag \"太阳;\", which no choice "
       "(AddThing) or dice board (FolThing Add) sets"},
      {"a story flag without its closing \";\"",
       [](Content& c) {
         // The flag that lines test for is \"太阳;\"; this one lacks the closing character.
         c.Dialogues[0].LastChose = {"晒太阳"};
         c.Dialogues[0].AddThing = {"太阳"};
       },
       "data/content/dialogues.json: 序幕实验: choice 1 adds the story flag \"太阳\", which does not end with \";\""},
      {"a second dialogue of one name",
       [](Content& c) { c.Dialogues.push_back(Named<XDiaDate>(&XDiaDate::DiaName, "序幕实验")); },
       "data/content/dialogues.json: 序幕实验: a second dialogue of this name, which is never opened (the first one "
       "is)"},
      {"a choice opening a dialogue under an after-text",
       [](Content& c) {
         // The target exists and both lists have one entry, so the jump and the after-text are
         // each sound alone and clash only together.
         c.Dialogues[0].LastChose = {"走"};
         c.Dialogues[0].JumpDia = {"序幕介绍"};
         c.Dialogues[0].DiaBack = {"你走了。"};
       },
       "data/content/dialogues.json: 序幕实验: choice 1 opens \"序幕介绍\" and has an after-text, which would cover its "
       "first line"},
      {"a dialogue nothing opens",
       [](Content& c) { c.Dialogues.push_back(Named<XDiaDate>(&XDiaDate::DiaName, "无人打开的梦")); },
       "data/content/dialogues.json: 无人打开的梦: nothing opens this dialogue (no opening, calendar day, battle, "
       "tower top, dice board, dark text or choice of a dialogue that is itself opened names it)"},
      {"a tower group with too few points a row", [](Content& c) { c.Towers[0].Node[0].StartCount = 2; },
       "data/content/towers.json: 警戒的病栋: group 1 has StartCount 2, below 3 (a row could get no points)"},
      {"a tower group without fights", [](Content& c) { c.Towers[0].Node[0].Enemys.clear(); },
       "data/content/towers.json: 警戒的病栋: group 1 has no fights (Enemys is empty)"},
      {"a top point opening a dialogue that does not exist",
       [](Content& c) { c.Towers[0].Node[0].BossDia = "序幕实验 "; },
       "data/content/towers.json: 警戒的病栋: group 1's top point opens \"序幕实验 \", which is no dialogue"},
      {"a training map fighting an enemy of the other modes",
       [](Content& c) {
         // The map is found by name because the rule applies to training maps. The fight is well
         // formed and its enemy exists, though among the ordinary enemies.
         for (TowerDate& t : c.Towers)
           if (t.Name == "梦海的特训") t.Node[0].Enemys = {"1/猎杀者/1"};
       },
       "data/content/towers.json: 梦海的特训: group 1 fights \"1/猎杀者/1\" with \"猎杀者\", which is no training "
       "enemy"},
      {"an enemy with no attack ready at the start", [](Content& c) { EnemyNamed(c, "猎杀者").Atks[0].Interval = 1; },
       "data/content/enemies.json: 猎杀者: has no attack ready at the start (one with Interval below 1)"},
      {"a judge too short", [](Content& c) { EnemyNamed(c, "猎杀者").Pows = {Power("狩猎", "回合结束时", "无甲")}; },
       "data/content/enemies.json: 猎杀者: power 1 \"狩猎\": the judge \"无甲\" is shorter than 4 characters"},
      {"an unknown judge",
       [](Content& c) { EnemyNamed(c, "猎杀者").Pows = {Power("狩猎", "回合结束时", "玩家没护甲")}; },
       "data/content/enemies.json: 猎杀者: power 1 \"狩猎\": \"玩家没护甲\" is no judge the battle knows (nor of the "
       "form 每N回合)"},
      {"a periodic judge whose period never comes",
       [](Content& c) { EnemyNamed(c, "猎杀者").Pows = {Power("狩猎", "回合结束时", "每0回合")}; },
       "data/content/enemies.json: 猎杀者: power 1 \"狩猎\": the judge \"每0回合\" needs a period of 1 to 9 as its 2nd "
       "character"},
      {"an unknown power moment", [](Content& c) { EnemyNamed(c, "猎杀者").Pows = {Power("狩猎", "回合结束")}; },
       "data/content/enemies.json: 猎杀者: power 1 \"狩猎\": \"回合结束\" is no moment (Condition) the battle asks "
       "powers at"},
      {"an unknown special power",
       [](Content& c) { EnemyNamed(c, "猎杀者").Pows = {Power("狩猎", "回合结束时", "", "召唤三翼")}; },
       "data/content/enemies.json: 猎杀者: power 1 \"狩猎\": \"召唤三翼\" is no special power (SpePow) the battle "
       "knows"},
      {"a card-count power at another moment",
       [](Content& c) {
         // Both the moment and the special power are known to the battle; just their pairing is
         // wrong.
         EnemyNamed(c, "猎杀者").Pows = {Power("狩猎", "回合结束时", "", "使用到第5张卡时，结束回合")};
       },
       "data/content/enemies.json: 猎杀者: power 1 \"狩猎\": \"使用到第5张卡时，结束回合\" works only at \"用卡时\""},
      {"a named rule gated by an empty special power",
       [](Content& c) { EnemyNamed(c, "猎杀者").Pows = {Power("逐渐遗忘", "回合结束时")}; },
       "data/content/enemies.json: 猎杀者: power 1 \"逐渐遗忘\": the rule of \"逐渐遗忘\" runs only when its SpePow is "
       "not empty"},
      {"death commands that never run", [](Content& c) { EnemyNamed(c, "猎杀者").DeadEffect.PValueCon = "增加生命5"; },
       "data/content/enemies.json: 猎杀者: the death effect's commands run only with isDeadSay, which is false"},
      {"an ally command with one digit",
       [](Content& c) {
         c.Allies[0].Value = {Named<AllyValueDate>(&AllyValueDate::SValue, "增加伤害5")};
         // With a RoundRate above 0 the entry acts. Left out, the line for an entry that never
         // acts would come on top of the one about digits.
         c.Allies[0].Value[0].RoundRate = 1;
       },
       "data/content/allies.json: 血蛆: entry 1 on itself: the command \"增加伤害5\" needs exactly two digits after "
       "the value's name"},
      {"an ally entry that never acts",
       [](Content& c) { c.Allies[0].Value = {Named<AllyValueDate>(&AllyValueDate::Reason, "死亡")}; },
       "data/content/allies.json: 血蛆: entry 1 never acts (its Reason is not \"死亡时\" and its RoundRate is not "
       "above 0)"},
      {"a thrown object the battle does not make",
       [](Content& c) {
         ChangeCard(c, "喃喃", [](XCardDate& card) {
           card.Effect.isThrow = true;
           card.Effect.ThrowObj = "Fireball";
         });
       },
       "data/content/cards.json: 喃喃: the hit's ThrowObj \"Fireball\" is no effect object the battle makes"},
      {"a card summoning an ally that does not exist",
       [](Content& c) { ChangeCard(c, "喃喃", [](XCardDate& card) { card.Date[0].Sum = "血虫"; }); },
       "data/content/cards.json: 喃喃: effect 1 summons \"血虫\", which is no ally"},
      {"an unknown prop special effect",
       [](Content& c) {
         // SoundContent adds no props, so the prop pushed here is the one at index 0.
         c.Props.push_back(Named<PropDate>(&PropDate::PropertyName, "药瓶"));
         c.Props[0].SpeEffect = "置入噩梦卡";
       },
       "data/content/props.json: 药瓶: \"置入噩梦卡\" is no prop special effect the battle knows"},
      {"a prop command its description reads otherwise",
       [](Content& c) {
         c.Props.push_back(Named<PropDate>(&PropDate::PropertyName, "药瓶"));
         // A prop's command takes one or two digits, unlike the run commands with exactly two; 100
         // has three.
         c.Props[0].Value = {"增加护甲100"};
       },
       "data/content/props.json: 药瓶: its use: the command \"增加护甲100\" needs one or two digits after the value's "
       "name"},
      {"a prop level out of range",
       [](Content& c) {
         c.Props.push_back(Named<PropDate>(&PropDate::PropertyName, "药瓶"));
         // One above the highest level, 10.
         c.Props[0].Lev = 11;
       },
       "data/content/props.json: 药瓶: Lev is 11; levels run from 0 (locked) to 10"},
      {"a gift rarity out of range", [](Content& c) { c.Gifts[0].Rar = 3; },
       "data/content/gifts.json: 潜力无限: Rar is 3; it must be 0 (common), 1 (rare) or 2 (epic)"},
      {"an empty dream list", [](Content& c) { c.Battle.CurseDreamCard.clear(); },
       "data/content/battle.json: CurseDreamCard: the dream's card list is empty"},
      {"a weather entry that never acts", [](Content& c) { c.Battle.Weather.Effect[0].Condition = "回合开始"; },
       "data/content/battle.json: Weather: effect 1: \"回合开始\" is no weather condition (\"使用\" or 每N回合)"},
      {"a training pool fighting an enemy of the other modes", [](Content& c) { c.Battle.RandEnemy = {"1/猎杀者/1"}; },
       "data/content/battle.json: RandEnemy: a training top point fights \"1/猎杀者/1\" with \"猎杀者\", which is no "
       "training enemy"},
      {"a character without its card pool",
       [](Content& c) { std::erase_if(c.Cards, [](const CardType& pool) { return pool.Name == "时空"; }); },
       "data/content/cards.json: the character \"时空\": no card pool is named after this character (its card "
       "rewards)"},
      {"the relic that fills short offers is missing",
       [](Content& c) {
         // The relic has to go from all the pools, since \"所有\" holds it besides the pool it was
         // put in.
         for (RelicType& pool : c.Relics)
           std::erase_if(pool.AllRelic, [](const RelicDate& r) { return r.Name == "属性强化"; });
       },
       "data/content/relics.json: 属性强化: the game answers this relic, but there is no record of this name"},
      {"a dice board cell opening a dialogue that does not exist",
       [](Content& c) {
         // There is no dice board in the sound content, so the fault brings its own. Its BossDia
         // names an existing dialogue, which leaves the cell's target as the one thing wrong. The
         // references from emplace_back stay valid because nothing more is added to either list.
         JumpConDate& board = c.NewRun.MyJumpDate.emplace_back(Named<JumpConDate>(&JumpConDate::Name, "回廊"));
         board.BossDia = "序幕实验";
         JumpDate& cell = board.Points.emplace_back(Named<JumpDate>(&JumpDate::Name, "门"));
         cell.Type = "Dia";
         cell.Tar = "门后";
       },
       "data/content/new_run.json: the dice board \"回廊\": the cell \"门\" opens \"门后\", which is no dialogue"},
      {"a dice board handing over to a board that does not exist",
       [](Content& c) {
         JumpConDate& board = c.NewRun.MyJumpDate.emplace_back(Named<JumpConDate>(&JumpConDate::Name, "回廊"));
         board.BossDia = "序幕实验";
         // The board itself is sound, but it is the only one, so no board is called \"梦境\".
         board.NextJump = "梦境";
       },
       "data/content/new_run.json: the dice board \"回廊\": the board after the last lap is \"梦境\", which is no dice "
       "board"},
  };
  return faults;
}

TEST_F(CheckContentTest, EachFaultGivesItsLine) {
  for (const Fault& fault : Faults()) {
    // Fresh content for each fault keeps one edit from leaking into the next.
    Content content = SoundContent();
    fault.make(content);
    // The whole list is compared, so a second line caused by the same edit fails the case just as
    // a missing one does.
    EXPECT_EQ(Check(content), std::vector<std::string>{fault.line}) << fault.what;
  }
}

TEST_F(CheckContentTest, DarkTextLineWithoutCharacter) {
  // Replaces the layout from the constructor. The content stays sound, so the one line comes from
  // the empty text, counted from 1.
  WriteDarkText({"夜很深。", ""}, "序幕实验");
  EXPECT_EQ(Check(SoundContent()),
            std::vector<std::string>{
                "data/layouts/game.json: DarkText/Lines: line 2 has no character (the panel could not go on)"});
}

TEST_F(CheckContentTest, EverySoundFileIsThereAndStartsAsItsKind) {
  const fs::path audio = root_ / "data" / "audio";
  // A folder with a sound's name: the path exists, yet it must be reported as no file.
  fs::create_directories(audio / "folder.ogg");
  // The WAVE start is given with its length because it holds zero bytes, at which a plain literal
  // would end: 4 for RIFF, 4 for the size, 4 for WAVE and 4 for \"fmt \" make 16. The same bytes
  // under the name fake.ogg show that the content of the file counts, not its ending.
  for (const auto& [name, bytes] : std::vector<std::pair<std::string, std::string>>{
           {"good.ogg", "OggS\0\x02rest"},
           {"good.wav", std::string("RIFF\x24\0\0\0WAVEfmt ", 16)},
           {"fake.ogg", std::string("RIFF\x24\0\0\0WAVEfmt ", 16)},
           {"short.wav", "RIF"},
           {"theme.mid", "MThd"},  // a kind the checker only looks for
       })
    std::ofstream(audio / name, std::ios::binary) << bytes;
  Content content = SoundContent();
  // Positions count from 0 in the expected lines: good.ogg at 0 and theme.mid at 3 pass, leaving 1
  // and 2.
  content.Audio.Bgms = {"good.ogg", "fake.ogg", "folder.ogg", "theme.mid"};
  // short.wav ends before a full WAVE start could be read. The last name leads out of the audio
  // folder to a file this fixture does not write.
  content.Audio.Audios = {"good.wav", "short.wav", "gone.wav", "../content/cards.json"};
  // An empty name gets a line of its own instead of being looked up as a path.
  content.Audio.Human = {""};
  const std::string file = "data/content/audio.json: ";
  EXPECT_EQ(Check(content), (std::vector<std::string>{
                                file + "Bgms[1]: data/audio/fake.ogg is not an Ogg file (it does not start as one)",
                                file + "Bgms[2]: audio/folder.ogg is not a file",
                                file + "Audios[1]: data/audio/short.wav is not a WAVE file (it does not start as one)",
                                file + "Audios[2]: audio/gone.wav is missing",
                                file + "Audios[3]: audio/../content/cards.json is missing",
                                file + "Human[0]: names no file",
                            }));
  // A mod's sound file is named by its path.
  const fs::path mod = root_ / "mod";
  fs::create_directories(mod / "audio");
  // The data folder still holds a good.ogg that passes, so a problem with this name proves that
  // the mod's file was the one read.
  std::ofstream(mod / "audio" / "good.ogg") << "not a sound";
  // Drops the names with known problems, so the next check can expect a single line.
  content.Audio = {};
  content.Audio.Bgms = {"good.ogg"};
  EXPECT_EQ(Check(content, mod), std::vector<std::string>{file + "Bgms[0]: " + (mod / "audio/good.ogg").string() +
                                                          " is not an Ogg file (it does not start as one)"});
}

TEST_F(CheckContentTest, EveryProblemIsReportedAndAModFileByItsPath) {
  const fs::path mod = root_ / "mod";
  fs::create_directories(mod / "content");
  // The list is empty because the enemies come from memory; the file has to exist only so that
  // problems with enemies are named by its path.
  std::ofstream(mod / "content" / "enemies.json") << "[]";
  Content content = SoundContent();
  // The faults are made in another order than the expected lines, which follow the files and their
  // records. An enemy without attacks gets one line, not a second about having none ready. The
  // gift keeps the data path, as the mod has no gifts.json.
  EnemyNamed(content, "猎杀者").Atks[0].Interval = 1;
  EnemyNamed(content, "扭曲之物").Atks.clear();
  content.Gifts[0].Rar = -1;
  EXPECT_EQ(Check(content, mod),
            (std::vector<std::string>{
                (mod / "content/enemies.json").string() + ": 扭曲之物: has no attack",
                (mod / "content/enemies.json").string() +
                    ": 猎杀者: has no attack ready at the start (one with Interval below 1)",
                "data/content/gifts.json: 潜力无限: Rar is -1; it must be 0 (common), 1 (rare) or 2 (epic)",
            }));
}

// The command line checks content that loads, on top of the shipped data, naming the mod's file.
TEST(CheckContentCommand, ReportsTheModsProblems) {
  const std::string mod = std::string(DREAMWARD_TEST_DIR) + "/fixtures/unsound_mod";
  // popen reads standard output alone, so 2>&1 brings the errors into the same text.
  const std::string command = std::string(DREAMWARD_EXE) + " --check-content --mod " + mod + " 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  char buffer[4096];
  // Reads until nothing is left before closing, so the program can write all its output without
  // being held up by a full pipe.
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
  const int status = ::pclose(pipe);
  // pclose gives a wait status, not the exit code: it has to be a normal exit first, and then the
  // code must be 1.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << output;
  // Searches for the one line rather than comparing the whole output, so other text around it does
  // no harm.
  EXPECT_NE(output.find(mod + "/content/battle.json: RandEnemy: a training top point fights \"1/无名之物/1\" with "
                              "\"无名之物\", which is no training enemy\n"),
            std::string::npos)
      << output;
}

}  // namespace
}  // namespace dw
