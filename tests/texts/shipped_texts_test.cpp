// Every text the shipped content and layouts can show, and the texts the rules compose from them
// (the notices of value commands, event summaries, enemy intents and their tooltips, card descriptions),
// is free of internal forms.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/fight/card_description.hpp"
#include "game/picks/glossary.hpp"
#include "game/run/value_words.hpp"
#include "tests/fight/fight_fixture.hpp"
#include "tests/texts/internal_forms.hpp"

namespace dw {
namespace {

namespace fs = std::filesystem;
using testing_support::ShownText;
using testing_support::TextFaults;

// The content's fields the screens show as they are; the others are commands, references to other
// records, pictures and flags, whose shown forms the rules compose (checked further down).
constexpr std::array<std::string_view, 20> kShownFields = {
    "DiaText",   "CharName",     "Des",       "Name",      "AtkName",     "CardName", "CardDes",
    "CardTease", "Answer",       "CardSpeak", "LastChose", "Story",       "DiaBack",  "SpeEffect",
    "SpePow",    "PropertyName", "BuildName", "File",      "WeatherName", "Identity"};
// The fields that hold run value commands, whose notices the player reads.
constexpr std::array<std::string_view, 2> kRunCommandFields = {"DateCon", "Value"};

nlohmann::json ReadJson(const fs::path& file) {
  std::ifstream in(file);
  return nlohmann::json::parse(in, nullptr, false);
}

std::vector<fs::path> JsonFiles(const fs::path& folder) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  return files;
}

// Calls `visit(key, text, where)` for every string of `value` and below; `key` is the field it is in
// (an element of a list is in the list's field). A dice board's fight cell names an enemy group,
// which is not shown as it is written: its "Name" is left out.
template <class Visit>
void Walk(const nlohmann::json& value, const std::string& key, const std::string& where, const Visit& visit) {
  if (value.is_object()) {
    const bool fight = value.contains("Type") && value["Type"] == "Fight";
    for (const auto& [field, inner] : value.items())
      if (!(fight && field == "Name")) Walk(inner, field, where + "." + field, visit);
  } else if (value.is_array()) {
    for (size_t i = 0; i < value.size(); ++i) Walk(value[i], key, where + "[" + std::to_string(i) + "]", visit);
  } else if (value.is_string()) {
    visit(key, value.get<std::string>(), where);
  }
}

template <size_t N>
bool In(const std::array<std::string_view, N>& fields, const std::string& key) {
  for (std::string_view field : fields)
    if (field == key) return true;
  return false;
}

const fs::path kData = DREAMWARD_DATA_DIR;

std::vector<ShownText> ContentTexts() {
  std::vector<ShownText> texts;
  for (const fs::path& file : JsonFiles(kData / "content"))
    Walk(ReadJson(file), "", file.filename().string(),
         [&](const std::string& key, const std::string& text, const std::string& where) {
           if (In(kShownFields, key)) texts.push_back({where, text});
         });
  return texts;
}

std::vector<ShownText> LayoutTexts() {
  std::vector<ShownText> texts;
  for (const fs::path& file : JsonFiles(kData / "layouts"))
    Walk(ReadJson(file), "", file.filename().string(),
         [&](const std::string& key, const std::string& text, const std::string& where) {
           if (key == "text") texts.push_back({where, text});
         });
  return texts;
}

// Every run value command the content and the layouts' controls give (a control's "ValueCon X").
std::set<std::string> RunCommands() {
  std::set<std::string> commands;
  const std::regex control("(?:ValueCon|CardGiveUp) ([^;]+)");
  for (const fs::path& file : JsonFiles(kData / "content"))
    Walk(ReadJson(file), "", "", [&](const std::string& key, const std::string& text, const std::string&) {
      if (In(kRunCommandFields, key) && file.filename() != "cards.json") commands.insert(text);
    });
  for (const fs::path& file : JsonFiles(kData / "layouts"))
    Walk(ReadJson(file), "", "", [&](const std::string&, const std::string& text, const std::string&) {
      for (std::sregex_iterator it(text.begin(), text.end(), control), end; it != end; ++it) commands.insert((*it)[1]);
    });
  return commands;
}

std::string Faults(const std::vector<std::string>& faults) {
  std::string all;
  for (const std::string& fault : faults) all += fault + "\n";
  return all;
}

TEST(ShippedTexts, TheContentsShownFieldsHoldNoInternalForms) {
  const std::vector<ShownText> texts = ContentTexts();
  ASSERT_GT(texts.size(), 1000u) << "the content was not read";
  EXPECT_EQ(Faults(TextFaults(texts)), "");
}

TEST(ShippedTexts, TheLayoutsTextsHoldNoInternalForms) {
  const std::vector<ShownText> texts = LayoutTexts();
  ASSERT_GT(texts.size(), 100u) << "the layouts were not read";
  EXPECT_EQ(Faults(TextFaults(texts)), "");
}

TEST(ShippedTexts, TheTooltipsOfTheShownTextsHoldNoInternalForms) {
  std::vector<ShownText> tips;
  for (const ShownText& shown : ContentTexts())
    if (std::string tip = KeywordTip(shown.text); !tip.empty()) tips.push_back({"the tooltip of " + shown.where, tip});
  ASSERT_GT(tips.size(), 100u);
  EXPECT_EQ(Faults(TextFaults(tips)), "");
}

class ComposedTextsTest : public testing_support::FightFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    OpenGame();
    enemies_ = Res().EnemyDate.AllEnemyDate;  // the game's own content, before the fixture's
    cards_ = Res().CardDate.AllCardDate.front().AllCard;
    FightFixture::SetUp();
  }
  std::vector<XEnemyDate> enemies_;
  std::vector<XCardDate> cards_;
};

TEST_F(ComposedTextsTest, EveryCardsDescriptionReadsAsWords) {
  ASSERT_GT(cards_.size(), 100u);
  std::vector<ShownText> texts;
  for (const XCardDate& card : cards_) {
    for (const CardDesPlace& place : {CardDesPlace{}, CardDesPlace{true, 3}}) {
      const CardDesTexts des = ComposeCardDes(card, "", place);
      texts.push_back({card.CardName + (place.inBattle ? " in battle" : ""), des.main + "\n" + des.extra});
    }
    texts.push_back({card.CardName + " in the shop", CardPowDes(card)});
  }
  EXPECT_EQ(Faults(TextFaults(texts)), "");
}

TEST_F(ComposedTextsTest, EveryValueCommandsNoticeAndSummaryReadsAsWords) {
  const std::set<std::string> commands = RunCommands();
  ASSERT_GT(commands.size(), 20u);
  std::vector<ShownText> texts;
  for (const std::string& command : commands) {
    Con().ValueCon(command);
    texts.push_back({"the notice of " + command, Con().ValueTipAnim->Child(0)->text});
    texts.push_back({"the event summary of " + command, RunCommandWords(command)});
  }
  EXPECT_EQ(Faults(TextFaults(texts)), "");
}

TEST_F(ComposedTextsTest, EveryEnemyIntentAndItsTooltipsReadAsWords) {
  ASSERT_FALSE(enemies_.empty());
  AddCard(CardRecord("甲", "狂想"));
  Decks(CardList{"狂想", {"甲"}}, CardList{"太阳", {"甲"}});
  AddEnemy(EnemyRecord("石像", 40));
  Call("Control.EnterFight 1/石像/1");
  FightCon& f = Fight();
  const Node& figure = *f.Enemys[1]->Find("EnemyPre");
  const Node& act = *figure.Find("Act");
  std::vector<ShownText> texts;
  for (const XEnemyDate& record : enemies_)
    for (const EnemyAtkDate& atk : record.Atks) {
      f.Enemy[1] = record;
      f.Enemy[1].NowAtk = atk;
      for (const bool dizzy : {false, true})
        for (const bool unknown : {false, true}) {
          f.Enemy[1].Dizz = dizzy;
          f.IntentUnknown[1] = unknown;
          f.CharFresh();
          const std::string where = record.Name + "'s " + atk.AtkName;
          texts.push_back({"the intent of " + where, act.text});
          ASSERT_TRUE(act.tip && figure.tip) << "the figure explains nothing";
          texts.push_back({"the intent's tooltip of " + where, act.tip()});
          texts.push_back({"the figure's tooltip of " + where, figure.tip()});
        }
    }
  EXPECT_EQ(Faults(TextFaults(texts)), "");
}

}  // namespace
}  // namespace dw
