// The record form of every content and state record: each lists all its members once, in order; each
// reads back what it wrote; and the file form is the compact one the save files use.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/record_read.hpp"
#include "game/content/card_records.hpp"
#include "game/content/combat_records.hpp"
#include "game/content/complex_date.hpp"
#include "game/content/dice_records.hpp"
#include "game/content/narrative_records.hpp"
#include "game/content/tower_records.hpp"
#include "game/state/global_date.hpp"
#include "game/state/player_date.hpp"
#include "game/state/save_date.hpp"

namespace dw {
namespace {

// Counts a record's members independently of its field list: the largest number of initialisers its
// aggregate initialisation accepts.
struct AnyMember {
  // The conversion to whatever type is asked for lets one AnyMember stand in for a member of any
  // type. It is named only inside a requires expression, which is never evaluated, so it needs no
  // definition.
  template <class T> operator T() const;  // never called
};

// The pack expands to one AnyMember per index; void(I) discards the index and keeps only the
// count. Because T is a template parameter, too many initialisers make the requires expression
// false instead of stopping the build.
template <class T, size_t... I> constexpr bool TakesInitialisers(std::index_sequence<I...>) {
  return requires { T{(void(I), AnyMember{})...}; };
}

// Tries one initialiser more each time and stops at the first count that is refused. For a record
// of three members, 1, 2 and 3 are accepted and 4 is not, so N is 3. A nested record counts as one
// member, since AnyMember converts to it whole.
template <class T, size_t N = 0> constexpr size_t MemberCount() {
  if constexpr (TakesInitialisers<T>(std::make_index_sequence<N + 1>{}))
    return MemberCount<T, N + 1>();
  else
    return N;
}

// void marks a type that is not a list; Filler tests for it to tell lists from nested records. A
// new list type needs its own specialisation here, or Filler would look for a Fields function on
// it.
template <class T> struct ElementOf { using type = void; };
template <class T> struct ElementOf<std::vector<T>> { using type = T; };
template <class T> struct ElementOf<SharedList<T>> { using type = T; };

// Moves every leaf away from its default with a value unique in the record, and puts two such elements
// into every list, so a field that is lost, swapped or read into the wrong place shows up.
struct Filler {
  // Every call of Fill takes a number, including those for lists and nested records. Starting at 1
  // means that adding the number always changes a numeric default.
  int next = 1;
  template <class T, class... Rule> void operator()(const char*, T& value, Rule...) { Fill(value); }
  template <class T> void Fill(T& value) {
    const int n = next++;
    if constexpr (std::is_same_v<T, bool>) {
      // This branch has to come before the integral one, because bool is integral too: adding a
      // number to a default of true would leave it true.
      value = !value;
    } else if constexpr (std::is_integral_v<T>) {
      // Added rather than assigned, so the result cannot happen to equal the default: a member
      // that starts at 2000 becomes 2000 + n.
      value += n;
    } else if constexpr (std::is_floating_point_v<T>) {
      // The quarter keeps the value from being whole, so a float cut down to an integer on the way
      // would be noticed, and it is exact in binary.
      value += static_cast<float>(n) + 0.25f;
    } else if constexpr (std::is_same_v<T, std::string>) {
      value += "值" + std::to_string(n);
    } else if constexpr (!std::is_void_v<typename ElementOf<T>::type>) {
      // The counter runs on between the two elements, so they differ and a swapped or repeated
      // element is seen. A record holding a list of its own type would make this recurse without
      // end.
      for (int i = 0; i < 2; ++i) {
        typename ElementOf<T>::type item{};
        Fill(item);
        value.push_back(std::move(item));
      }
    } else {
      // Passing this same object on keeps the one counter going through nested records, so their
      // leaves do not repeat numbers used outside them.
      T::Fields(value, *this);
    }
  }
};

// Each call starts a new Filler at 1, so the same type gets the same values every time.
template <class T> T Filled() {
  T record{};
  Filler{}.Fill(record);
  return record;
}

// Where each listed member lies in the record, and under which name.
template <class T> struct FieldLayout {
  // Must be the same object that is handed to Fields, and must outlive the layout: offsets are
  // measured from its address.
  const T& record;
  std::vector<std::ptrdiff_t> offsets;
  std::vector<std::string> names;
  template <class F, class... Rule> void operator()(const char* name, const F& field, Rule...) {
    offsets.push_back(reinterpret_cast<const char*>(&field) - reinterpret_cast<const char*>(&record));
    names.emplace_back(name);
  }
};

// EXPECT is used because ASSERT returns without a value and so cannot stand in a function that
// returns a record. After a failed read the test carries on with whatever the record holds.
template <class T> T Read(const std::string& text) {
  T record{};
  std::string error;
  EXPECT_TRUE(RecordFromJson(text, record, error)) << error;
  return record;
}

template <class T> class RecordForm : public ::testing::Test {};
using AllRecords = ::testing::Types<
    XCardDate, CardEffectDate, CardDamDate, CardEValueDate, CardArmDate, CardPowDate, CardType, CardList,
    CardAddDate, CardPValueDate, CardSumDate, XEnemyDate, EnemyAtkDate, EnemyPow, DeadEffect, AllyDate,
    AllyValueDate, EffectDate, EffectDateBase, FightSpeDate, WeatherDate, WeatherEffectDate, RelicDate, RelicType,
    GiftDate, PropDate, CharDate, CharSkillDate, CharTriggerDate, XDiaDate, DiaDate, ThingDate, ThingChoseDate,
    XMapDate, ChoseDate, JuedgeDate, TowerDate, TowerNodeDate, TowerPointDate, TowerPointSaveDate, JumpConDate,
    JumpDate, JumpBuildDate, JumpEnemyDate, FollowThing, ComplexDate, PlayerDate, LegacyGridCard, SaveDate,
    GlobalDate>;
// Each TYPED_TEST below runs once for every type in AllRecords, so a new record type is covered
// only once it is added to that list.
TYPED_TEST_SUITE(RecordForm, AllRecords);

TYPED_TEST(RecordForm, ListsEveryMemberOnceInDeclarationOrder) {
  const TypeParam record{};
  FieldLayout<TypeParam> layout{record, {}, {}};
  TypeParam::Fields(record, layout);
  // Together with the strictly rising offsets below, an equal count proves the list complete:
  // rising offsets rule out a member listed twice, and the count then rules out one left out.
  EXPECT_EQ(layout.offsets.size(), MemberCount<TypeParam>());
  for (size_t i = 1; i < layout.offsets.size(); ++i)
    EXPECT_LT(layout.offsets[i - 1], layout.offsets[i]) << "field " << layout.names[i];
  // Two members under one name would share a key in the file; the set drops repeats, so its size
  // would fall short.
  EXPECT_EQ(std::set<std::string>(layout.names.begin(), layout.names.end()).size(), layout.names.size());
}

TYPED_TEST(RecordForm, ReadsBackWhatItWrote) {
  const TypeParam filled = Filled<TypeParam>();
  if constexpr (MemberCount<TypeParam>() > 0) {
    // Guards the test itself: if filling changed nothing, the round trip below would only ever try
    // default values.
    EXPECT_FALSE(filled == TypeParam{});
  }
  for (const TypeParam& record : {TypeParam{}, filled}) {
    const std::string text = RecordToJson(record);
    const TypeParam back = Read<TypeParam>(text);
    EXPECT_TRUE(back == record) << text;
    // Writing again must give the same text, which checks the written form as well as what
    // operator== compares.
    EXPECT_EQ(RecordToJson(back), text);
  }
}

// The target starts out filled, so this passes only if reading resets the members the text does
// not name. The unknown member holds a list and an object, which must be skipped whole.
TYPED_TEST(RecordForm, ReadsAFreshRecordWithDefaultsForMissingMembers) {
  TypeParam target = Filled<TypeParam>();
  std::string error;
  ASSERT_TRUE(RecordFromJson("{\"NotAField\":[1,{\"x\":2}]}", target, error)) << error;
  EXPECT_TRUE(target == TypeParam{}) << RecordToJson(target);
}

TEST(RecordText, IsCompactInDeclarationOrder) {
  const CardList deck{"左", {"刺击", "刺击/增加伤害02"}};
  // The text has no spaces, and both the Chinese characters and the slash are written as they are,
  // without escapes.
  EXPECT_EQ(RecordToJson(deck), R"({"Name":"左","AllCard":["刺击","刺击/增加伤害02"]})");
  EXPECT_EQ(RecordToJson(PlayerDate{}),
            R"({"MaxBlood":0,"Blood":0,"Str":0,"Agi":0,"Int":0,"Cha":0,"EnergyLeft":0,"EnergyRight":0,)"
            R"("Day":0,"Gold":0,"Rob":0,"Erosion":0,"CardLibrary":[],"CardHave":[]})");
  EXPECT_EQ(RecordToJson(GlobalDate{}),
            R"({"FatePoint":0,"StartStr":0,"StartAgi":0,"StartInt":0,"StartBlood":0,"StartRob":0,)"
            R"("isPlayWhat":"病栋","TimelyGodBlood":2000,"GodBlood":2000,"WhoKill":"","isDeadRe":false,)"
            R"("AllPropDate":[],"LevOne":"太阳","LevTwo":"朽坏","isLockChar":"","NewsUnLock":0,"EndUnLock":"",)"
            R"("canPlay":"","isSpecial":"",)"
            R"("LastSettled":{"Date":"","Mode":"","Left":"","Right":"","Day":0,"FightCount":0,"Relics":[],"Ended":"",)"
            R"("Cause":"","FatePoint":0,"RunId":""},"BattleTaught":false,"MetCards":[],"Version":0})");
}

TEST(RecordText, WritesFloatsWithADecimalPoint) {
  EXPECT_THAT(RecordToJson(SaveDate{}), ::testing::HasSubstr(R"("DreamHard":1.0,)"));
  CardEffectDate entry;
  entry.AboutRate = 0.15f;
  const std::string text = RecordToJson(entry);
  // 0.15f widened to a double is about 0.150000006, so the writer has to use the short form that
  // still reads back to the same float.
  EXPECT_THAT(text, ::testing::HasSubstr(R"("AboutRate":0.15,)"));
  EXPECT_EQ(Read<CardEffectDate>(text).AboutRate, 0.15f);
}

TEST(RecordDefaults, AreTheGamesStartingValues) {
  EXPECT_EQ(FightSpeDate{}.DreamCost, 6);
  EXPECT_EQ(JumpConDate{}.MaxTime, 2);
  EXPECT_EQ(SaveDate{}.DreamHard, 1.0f);
  EXPECT_TRUE(XEnemyDate{}.NowAtk == EnemyAtkDate{});

  // Reading an empty object must give the same starting values as constructing the record.
  const GlobalDate global = Read<GlobalDate>("{}");
  EXPECT_EQ(global.isPlayWhat, "病栋");
  EXPECT_EQ(global.TimelyGodBlood, 2000);
  EXPECT_EQ(global.GodBlood, 2000);
  EXPECT_EQ(global.LevOne, "太阳");
  EXPECT_EQ(global.LevTwo, "朽坏");

  // A fresh map point carries one (0, 0) link; the record itself starts without links.
  TowerPointDate fresh = FreshTowerPoint();
  EXPECT_EQ(fresh.NextPoint, std::vector<TowerPointSaveDate>{TowerPointSaveDate{}});
  EXPECT_TRUE(TowerPointDate{}.NextPoint.empty());
  // With the link removed the two must be equal, so the link is the only thing FreshTowerPoint
  // adds.
  fresh.NextPoint.clear();
  EXPECT_TRUE(fresh == TowerPointDate{});
}

TEST(GlobalDateRead, KeepsDefaultsForMissingOrNullMembersAndIgnoresUnknownOnes) {
  // Covers a member that is given, an unknown one with nested content, one that is null and others
  // that are missing, all in one text.
  const GlobalDate global = Read<GlobalDate>(R"({"FatePoint":7,"Old":{"x":[1]},"isPlayWhat":"梦魇","GodBlood":null})");
  EXPECT_EQ(global.FatePoint, 7);
  EXPECT_EQ(global.Mode(), "梦魇");
  EXPECT_EQ(global.GodBlood, 2000);
  EXPECT_EQ(global.LevTwo, "朽坏");
}

TEST(GlobalDateRead, AnEmptyModeIsTheStory) {
  const GlobalDate global = Read<GlobalDate>(R"({"isPlayWhat":""})");
  EXPECT_EQ(global.isPlayWhat, "");
  EXPECT_EQ(global.Mode(), "病栋");
}

TEST(SaveDateRead, AWrongTypeNamesItsPlaceAndLeavesTheRecordAlone) {
  const struct {
    const char* text;
    const char* place;
  } cases[] = {
      {R"({"Cards":[{"AllCard":[1]}]})", "Cards[0].AllCard[0]"},
      {R"({"Cards":[{"Name":"左"},{"AllCard":["刺击",{}]}]})", "Cards[1].AllCard[1]"},
      {R"({"DreamHard":"快"})", "DreamHard"},
      {R"({"playerDate":{"Gold":1.5}})", "playerDate.Gold"},
      {R"({"Gift":"礼物"})", "Gift"},
      {R"({"isHouseRest":0})", "isHouseRest"},
      {R"({"MyList":[{},{"Pos":{"x":true}}]})", "MyList[1].Pos.x"},
      {R"({"MyJumpDate":[{"FolThing":[{"Date":{"Thing":{"Choses":[{"CardReward":1}]}}}]}]})",
       "MyJumpDate[0].FolThing[0].Date.Thing.Choses[0].CardReward"},
  };
  for (const auto& c : cases) {
    // Starting from a filled record makes a partial read visible: in the second case Cards[0] is
    // good and only Cards[1] fails, yet nothing of either may reach the target.
    SaveDate target = Filled<SaveDate>();
    const std::string before = RecordToJson(target);  // text, because copies share MyList
    std::string error;
    EXPECT_FALSE(RecordFromJson(c.text, target, error)) << c.text;
    // The place is a path of member names joined by dots, with list positions counted from 0:
    // MyList[1].Pos.x is the x in the second element.
    EXPECT_THAT(error, ::testing::StartsWith(std::string(c.place) + ": expected")) << c.text;
    EXPECT_EQ(RecordToJson(target), before) << c.text;
  }
}

// Each integer member is read within the range the rules can make: no value wraps around, and a
// count no rule makes negative is never negative. Gold, life, the values and the special dice may
// go below 0 by the rules (a value command takes them down without a floor), so those are read.
struct IntegerCase {
  const char* text;
  const char* place;  // where the file is refused; empty when it is read
};

// Taking the array by reference lets N be deduced, so a table can grow without a count to keep in
// step.
template <class T, size_t N> void ExpectIntegers(const IntegerCase (&cases)[N]) {
  for (const IntegerCase& c : cases) {
    T record;
    std::string error;
    const bool read = RecordFromJson(c.text, record, error);
    EXPECT_EQ(read, std::string(c.place).empty()) << c.text << ": " << error;
    if (!read) {
      // The message must speak of a range even for input such as -3.0 or 1e30, not only for whole
      // numbers that are too large or too small.
      EXPECT_THAT(error, ::testing::StartsWith(std::string(c.place) + ": expected an integer from")) << c.text;
    }
  }
}

TEST(SaveRecordRead, IntegersAreReadWithinTheRangeTheRulesMake) {
  // The large values sit where a careless 32-bit conversion would wrap: 18446744073709551615 would
  // turn into -1, and 2147483648 into -2147483648. 2147483647 is the largest value accepted.
  const IntegerCase global[] = {
      {R"({"FatePoint":18446744073709551615})", "FatePoint"},
      {R"({"FatePoint":-1})", "FatePoint"},
      {R"({"FatePoint":2147483648})", "FatePoint"},
      {R"({"FatePoint":-3.0})", "FatePoint"},
      {R"({"FatePoint":1e30})", "FatePoint"},
      {R"({"FatePoint":2147483647,"GodBlood":-20,"TimelyGodBlood":-2147483648})", ""},
      {R"({"StartStr":-1})", "StartStr"},
      {R"({"StartRob":-1})", "StartRob"},
      {R"({"NewsUnLock":-3})", "NewsUnLock"},
      {R"({"AllPropDate":[{"Lev":2},{"Lev":-1}]})", "AllPropDate[1].Lev"},
      {R"({"Version":-1})", "Version"},
  };
  ExpectIntegers<GlobalDate>(global);
  // 4294967297 is 2^32 + 1 and would wrap to a harmless-looking 1; -2147483649 would wrap to a
  // large positive amount. Seed is unsigned and 64 bits wide, so its limit is 2^64 - 1 and one
  // more is refused.
  const IntegerCase run[] = {
      {R"({"playerDate":{"Gold":-50,"Blood":-3,"MaxBlood":-1,"Str":-2,"Agi":-2,"Int":-2},"SpecDiceCount":-2})", ""},
      {R"({"playerDate":{"Gold":-2147483649}})", "playerDate.Gold"},
      {R"({"playerDate":{"Day":-1}})", "playerDate.Day"},
      {R"({"FightCount":-1})", "FightCount"},
      {R"({"FightCount":4294967297})", "FightCount"},
      {R"({"LeftPropCD":-1})", "LeftPropCD"},
      {R"({"RightPropCD":-1})", "RightPropCD"},
      {R"({"Seed":18446744073709551615})", ""},
      {R"({"Seed":-1})", "Seed"},
      {R"({"Seed":18446744073709551616})", "Seed"},
  };
  ExpectIntegers<SaveDate>(run);
}

TEST(SaveRecordRead, TheWholeRangeOfSeedsIsWrittenAndReadBack) {
  SaveDate run;
  // This value fits neither a signed 64-bit integer nor a double, which would round it to 2^64, so
  // it must stay unsigned all the way through.
  run.Seed = std::numeric_limits<std::uint64_t>::max();
  const std::string text = RecordToJson(run);
  EXPECT_THAT(text, ::testing::HasSubstr(R"("Seed":18446744073709551615,)"));
  EXPECT_EQ(Read<SaveDate>(text).Seed, run.Seed);
}

// The members at the top of a file that a record does not have are handed back, and written back
// after its own; those of nested records are not kept.
TEST(RecordUnknownMembers, TopLevelOnesAreKeptAndWrittenBackAfterTheRecordsOwn) {
  // AllCardX begins with the name of a real member, so names have to be matched whole.
  const char* text = R"({"zeta":[1,{"b":null}],"Name":"左","AllCard":["刺击"],"alpha":"新","AllCardX":2.5})";
  CardList deck;
  UnknownMembers unknown;
  std::string error;
  ASSERT_TRUE(RecordFromJson(text, deck, error, &unknown)) << error;
  EXPECT_EQ(deck, (CardList{"左", {"刺击"}}));
  // The members come back sorted by name, not in file order (zeta stood first in the text), and
  // each value is kept as JSON text, quotes included.
  EXPECT_EQ(unknown.members, (std::vector<std::pair<std::string, std::string>>{
                                 {"AllCardX", "2.5"}, {"alpha", "\"新\""}, {"zeta", R"([1,{"b":null}])"}}));
  EXPECT_EQ(RecordToJson(deck, unknown), R"({"Name":"左","AllCard":["刺击"],"AllCardX":2.5,"alpha":"新","zeta":[1,{"b":null}]})");

  SaveDate run;
  ASSERT_TRUE(RecordFromJson(R"({"playerDate":{"Pet":1},"Cards":[{"Name":"左","Old":2}]})", run, error, &unknown));
  // unknown still held three members from the first read, so a successful read replaces its
  // content instead of adding to it.
  EXPECT_TRUE(unknown.members.empty());

  // A file that is refused hands back nothing.
  unknown.members = {{"kept", "1"}};
  EXPECT_FALSE(RecordFromJson(R"({"Name":3,"x":1})", deck, error, &unknown));
  EXPECT_EQ(unknown.members, (std::vector<std::pair<std::string, std::string>>{{"kept", "1"}}));
}

TEST(ContentListRead, ReadsAListOfPoolsAndRefusesAnObject) {
  const CardTypeList pools = Read<CardTypeList>(
      R"([{"Name":"所有","AllCard":[{"CardName":"刺击","Cost":1,"Date":[{"DamDate":{"Dam":6,"DamCount":1}}]}]}])");
  // ASSERT stops the test here, because the indexing that follows would run past the end of an
  // empty list.
  ASSERT_EQ(pools.size(), 1u);
  ASSERT_EQ(pools[0].AllCard.size(), 1u);
  const XCardDate& card = pools[0].AllCard[0];
  EXPECT_EQ(card.CardName, "刺击");
  EXPECT_EQ(card.Cost, 1);
  ASSERT_EQ(card.Date.size(), 1u);
  EXPECT_EQ(card.Date[0].DamDate.Dam, 6);
  EXPECT_EQ(card.Date[0].DamDate.DamCount, 1);

  CardTypeList target;
  std::string error;
  EXPECT_FALSE(RecordFromJson("{}", target, error));
  // A fault in the outermost value has no member path, so the message names the top level as its
  // place.
  EXPECT_EQ(error, "top level: expected a list, found an object");
}

}  // namespace
}  // namespace dw
