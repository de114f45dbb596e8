// The registry's lookups, and loading the content files (with a mod folder over them).
#include "game/content/all_res.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/data_files.hpp"
#include "engine/layouts.hpp"
#include "game/content/content.hpp"

namespace dw {
namespace {

namespace fs = std::filesystem;

// Each kind of record: how to put two records under one key into the content (the first marked "前",
// the second "后"), and how the registry finds one back (its mark, or "" when none is found).
struct LookupCase {
  // Names the case in the trace when one of the shared checks fails.
  const char* kind;
  // Has to add the record marked "前" before the one marked "后", since the test takes the order of
  // adding as the order of the records.
  std::function<void(Content&, const std::string& key)> add;
  // Returns the mark as text, so a missing record and a wrong one fail the same comparison.
  std::function<std::string(const AllRes&, const std::string& key)> find;
};

// The member pointer says which text field carries the mark for this kind of record. A null result
// becomes "", which no record of these cases uses as its mark.
template <class T> std::string MarkOf(const T* found, std::string T::*mark) { return found ? found->*mark : ""; }

// Built once, on the first call, and handed out by reference.
const std::vector<LookupCase>& LookupCases() {
  static const std::vector<LookupCase> cases = {
      {"dialogue",
       [](Content& c, const std::string& key) {
         // A dialogue's mark goes into its Value list, and the lookup below reads it back from
         // entry 0.
         for (const char* mark : {"前", "后"}) {
           XDiaDate dia;
           dia.DiaName = key;
           dia.Value = {mark};
           c.Dialogues.push_back(dia);
         }
       },
       [](const AllRes& r, const std::string& key) {
         const XDiaDate* dia = r.FindDia(key);
         return dia ? dia->Value.at(0) : "";
       }},
      {"enemy",
       [](Content& c, const std::string& key) {
         for (const char* mark : {"前", "后"}) {
           XEnemyDate enemy;
           enemy.Name = key;
           enemy.Des = mark;
           c.Enemies.push_back(enemy);
         }
       },
       [](const AllRes& r, const std::string& key) { return MarkOf(r.FindEnemy(key), &XEnemyDate::Des); }},
      {"card",
       [](Content& c, const std::string& key) {
         // Both cards go into one pool named "所有", the pool in which cards are looked up by name.
         CardType all{"所有", {}};
         for (const char* mark : {"前", "后"}) {
           XCardDate card;
           card.CardName = key;
           card.CardDes = mark;
           all.AllCard.push_back(card);
         }
         c.Cards = {all};
       },
       [](const AllRes& r, const std::string& key) { return MarkOf(r.FindCard(key), &XCardDate::CardDes); }},
      {"relic",
       [](Content& c, const std::string& key) {
         // The third value of a RelicDate is its Des, which the lookup below reads back as the
         // mark.
         c.Relics = {RelicType{"所有", {RelicDate{key, "", "前", ""}, RelicDate{key, "", "后", ""}}}};
       },
       [](const AllRes& r, const std::string& key) { return MarkOf(r.FindRelic(key), &RelicDate::Des); }},
      {"tower",
       [](Content& c, const std::string& key) {
         for (const char* mark : {"前", "后"}) {
           TowerDate tower;
           tower.Name = key;
           // The mark of a tower sits in its first group, so that group must exist before BossDia
           // is written, and the lookup below can take entry 0.
           tower.Node.push_back(TowerNodeDate{});
           tower.Node[0].BossDia = mark;
           c.Towers.push_back(tower);
         }
       },
       [](const AllRes& r, const std::string& key) {
         const TowerDate* tower = r.FindTower(key);
         return tower ? tower->Node.at(0).BossDia : "";
       }},
      {"gift",
       [](Content& c, const std::string& key) { c.Gifts = {GiftDate{key, "前", 0}, GiftDate{key, "后", 1}}; },
       [](const AllRes& r, const std::string& key) { return MarkOf(r.FindGift(key), &GiftDate::Des); }},
      {"ally",
       [](Content& c, const std::string& key) {
         // An ally's mark is kept in Pic.
         for (const char* mark : {"前", "后"}) {
           AllyDate ally;
           ally.Name = key;
           ally.Pic = mark;
           c.Allies.push_back(ally);
         }
       },
       [](const AllRes& r, const std::string& key) { return MarkOf(r.FindAlly(key), &AllyDate::Pic); }},
  };
  return cases;
}

TEST(AllResTest, TheFirstOfTwoRecordsWithOneKeyIsFoundAndNamesMatchExactly) {
  const Layouts layouts;
  for (const LookupCase& lookup : LookupCases()) {
    SCOPED_TRACE(lookup.kind);
    // New content for each kind, so a record of another kind with the same key cannot answer the
    // lookup.
    Content content;
    lookup.add(content, "影子");
    const AllRes res(content, layouts);
    EXPECT_EQ(lookup.find(res, "影子"), "前");
    // "影" is the start of the stored key and "影子 " is the key with a space after it. Neither may
    // match, so the lookup must not compare prefixes or trim.
    EXPECT_EQ(lookup.find(res, "影"), "");
    EXPECT_EQ(lookup.find(res, "影子 "), "");
  }
}

TEST(AllResTest, ADeckEntryFindsTheCardNamedBeforeTheSlash) {
  Content content;
  XCardDate murmur, wall;
  // "喃喃" stands first in the pool, so a lookup that gave back the first card whatever the entry
  // would fail.
  murmur.CardName = "喃喃";
  wall.CardName = "火墙";
  content.Cards = {CardType{"所有", {murmur, wall}}};
  const AllRes res(content, Layouts{});
  for (const char* entry : {"火墙", "火墙/增加伤害02", "火墙/"}) {
    const XCardDate* card = res.FindCard(entry);
    // Fatal, because the next line reads through the pointer.
    ASSERT_NE(card, nullptr) << entry;
    EXPECT_EQ(card->CardName, "火墙") << entry;
  }
  // Text without a slash is taken whole as a card name, so an addition by itself finds nothing.
  EXPECT_EQ(res.FindCard("增加伤害02"), nullptr);
  EXPECT_EQ(EntryCardName("喃喃/增加伤害02"), "喃喃");
}

TEST(AllResTest, EnemiesComeFromTheTrainingListOnlyInTrainingMode) {
  Content content;
  XEnemyDate usual, trained;
  // Both lists hold an enemy of the same name, and just Des tells which list answered.
  usual.Name = trained.Name = "蠕行者";
  usual.Des = "常规";
  trained.Des = "训练";
  content.Enemies = {usual};
  content.TrainingEnemies = {trained};
  AllRes res(content, Layouts{});
  // The empty mode, before one is chosen, counts with the usual ones. "训练" alone switches the
  // list.
  const std::map<std::string, std::string> listByMode = {
      {"病栋", "常规"}, {"梦魇", "常规"}, {"恶意", "常规"}, {"", "常规"}, {"训练", "训练"}};
  for (const auto& [mode, list] : listByMode) {
    // The mode changes on a registry that already exists, so FindEnemy must read it at the time of
    // the call and not when the registry was made.
    res.GlobalDate.isPlayWhat = mode;
    EXPECT_EQ(MarkOf(res.FindEnemy("蠕行者"), &XEnemyDate::Des), list) << "mode \"" << mode << "\"";
  }
}

// A data folder in the temporary directory, with a content file of every kind; a test changes one.
class ContentFilesTest : public ::testing::Test {
 protected:
  void SetUp() override { Fresh(); }
  void TearDown() override { fs::remove_all(root_); }

  // Makes the data folder anew, and can be called again in the middle of a test to undo what a
  // case broke. The process id and the test's name in the path keep test processes running side by
  // side out of each other's files.
  void Fresh() {
    root_ = fs::temp_directory_path() / ("dreamward-content-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    // The smallest text that loads: an empty array for the lists, and an empty object for the
    // three files after them. A test then has to write just the files it is about.
    for (const char* list : {"cards", "relics", "enemies", "training_enemies", "allies", "gifts", "towers",
                             "dialogues", "props"})
      Put(Base(), std::string(list) + ".json", "[]");
    Put(Base(), "new_run.json", "{}");
    Put(Base(), "battle.json", "{}");
    Put(Base(), "audio.json", "{}");
  }

  fs::path Base() const { return root_ / "data"; }
  // Fresh() does not create this folder. It comes into being with the first Put() into it.
  fs::path Mod() const { return root_ / "mod"; }
  // Writes one content file, replacing what it held. The folders are made first because a file
  // stream does not create them, and the stream is a temporary, so the text is written out before
  // the next statement loads it.
  static void Put(const fs::path& data, const std::string& file, const std::string& text) {
    fs::create_directories(data / "content");
    std::ofstream(data / "content" / file, std::ios::binary) << text;
  }
  // Each load also checks that the returned flag and the problem list agree: true exactly when
  // there are no problems. An empty mod path means no mod.
  std::vector<std::string> Load(Content& content, const fs::path& mod = {}) const {
    std::vector<std::string> problems;
    const bool ok = LoadContent(DataFiles(Base(), mod), content, problems);
    EXPECT_EQ(ok, problems.empty());
    return problems;
  }

  // Holds both the base and the mod folder, so TearDown clears them with one removal.
  fs::path root_;
};

std::vector<std::string> CardNames(const CardType& pool) {
  std::vector<std::string> names;
  for (const auto& card : pool.AllCard) names.push_back(card.CardName);
  return names;
}

TEST_F(ContentFilesTest, ThePoolOfEveryCardIsBuiltFirstUnlessTheFilesStartWithIt) {
  Put(Base(), "cards.json",
      R"([{"Name":"狂想","AllCard":[{"CardName":"喃喃"},{"CardName":"懊悔"}]},)"
      R"({"Name":"太阳","AllCard":[{"CardName":"火墙"}]}])");
  // Here the file itself starts with "所有", so no second pool of that name may be put in front, and
  // two pools stay two.
  Put(Base(), "relics.json", R"([{"Name":"所有","AllRelic":[{"Name":"碎镜"}]},{"Name":"通用","AllRelic":[]}])");
  Content content;
  EXPECT_TRUE(Load(content).empty());

  ASSERT_EQ(content.Cards.size(), 3u);
  EXPECT_EQ(content.Cards[0].Name, "所有");
  // The built pool joins the others in file order, first the two cards of "狂想", then the one of
  // "太阳".
  EXPECT_EQ(CardNames(content.Cards[0]), (std::vector<std::string>{"喃喃", "懊悔", "火墙"}));
  EXPECT_EQ(content.Cards[1].Name, "狂想");
  EXPECT_EQ(content.Cards[2].Name, "太阳");

  ASSERT_EQ(content.Relics.size(), 2u);
  EXPECT_EQ(content.Relics[0].Name, "所有");
  ASSERT_EQ(content.Relics[0].AllRelic.size(), 1u);
  EXPECT_EQ(content.Relics[0].AllRelic[0].Name, "碎镜");
  EXPECT_EQ(content.Relics[1].Name, "通用");

  const AllRes res(content, Layouts{});
  ASSERT_NE(res.FindCard("火墙/增加伤害02"), nullptr);
  EXPECT_NE(res.FindCardPool("太阳"), nullptr);
}

TEST_F(ContentFilesTest, EachBrokenFileGivesOneProblemNamingTheFileAndThePlace) {
  struct Case {
    const char* file;
    const char* text;  // nullptr: the file is missing
    // A part of the message that points to the fault, searched for and not compared whole.
    const char* place;
  };
  const Case cases[] = {
      {"gifts.json", nullptr, "missing"},
      {"towers.json", "[{\"Name\":\"病栋\",\n \"Node\": [", "line 2"},
      {"cards.json", R"([{"Name":"狂想","AllCard":[{"CardName":"喃喃"},{"CardName":"懊悔","Cost":"一"}]}])",
       "[0].AllCard[1].Cost"},
      {"new_run.json", R"({"playerDate":{"Gold":true}})", "playerDate.Gold"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // Without this the file broken by the case before would still be there and add a second
    // problem.
    Fresh();
    if (c.text)
      Put(Base(), c.file, c.text);
    else
      fs::remove(Base() / "content" / c.file);
    Content content;
    const auto problems = Load(content);
    // Fatal, because the lines below read problems[0].
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find(std::string("content/") + c.file), std::string::npos) << problems[0];
    EXPECT_NE(problems[0].find(c.place), std::string::npos) << problems[0];
  }
}

TEST_F(ContentFilesTest, AModFileReplacesTheBaseOneAndTheRestStay) {
  Put(Base(), "gifts.json", R"([{"Name":"余烬"}])");
  Put(Base(), "props.json", R"([{"PropertyName":"怀表"}])");
  // The mod's file takes the place of the whole base file. Merging them would give three gifts
  // with "余烬" among them.
  Put(Mod(), "gifts.json", R"([{"Name":"回响"},{"Name":"潮汐"}])");
  Content content;
  EXPECT_TRUE(Load(content, Mod()).empty());
  ASSERT_EQ(content.Gifts.size(), 2u);
  EXPECT_EQ(content.Gifts[0].Name, "回响");
  ASSERT_EQ(content.Props.size(), 1u);
  EXPECT_EQ(content.Props[0].PropertyName, "怀表");

  // A broken mod file is reported under the mod's path, not the base's.
  Put(Mod(), "props.json", "{");
  // The base props.json is still sound, but it does not step in for the broken one: the load
  // reports a problem.
  const auto problems = Load(content, Mod());
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find((Mod() / "content" / "props.json").string()), std::string::npos) << problems[0];
}

}  // namespace
}  // namespace dw
