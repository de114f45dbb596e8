// Which pictures the game shows: the lister over a small content and over the shipped one.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "app/art/card_traits.hpp"
#include "app/art/listing.hpp"
#include "engine/data_files.hpp"
#include "game/content/content.hpp"

namespace dw::art {
namespace {

using Entry = std::tuple<std::string, std::string, PictureKind, std::string>;

// Reduces a listing to comparable tuples. Two pictures merge only when list, name, kind and
// context all agree, so a set smaller than its listing shows a repeated entry.
std::set<Entry> Entries(const std::vector<ListedPicture>& listing) {
  std::set<Entry> entries;
  for (const ListedPicture& p : listing)  // a card's context is its pool, then its words
    entries.insert({p.list, p.name, p.kind, p.kind == PictureKind::Card ? ReadCardArtContext(p.context).pool : p.context});
  return entries;
}

// Builds by hand the least content that reaches each kind of record the lister reads. The expected
// table in the first test is written against these records, so a change here has to be matched
// there.
Content SmallContent() {
  Content content;
  XCardDate fire;
  fire.CardName = "火墙";
  fire.CardPic = "火墙";
  CardEffectDate makes;
  // The part before the slash names the card that is made. This is the link that carries 余烬 from
  // its own pool 衍生 to 太阳, the pool of the card that makes it.
  makes.AddHand = {"余烬/增加伤害02"};
  fire.Date = {makes};
  XCardDate ember;
  ember.CardName = "余烬";
  ember.CardPic = "余烬";
  XCardDate stray;
  stray.CardName = "孤卡";
  stray.CardPic = "孤卡";
  // Every card also sits in 所有, yet no expected entry has that pool as its context: 火墙 must come
  // out under 太阳, and 孤卡, which no card makes, stays under 衍生.
  content.Cards = {CardType{"所有", {fire, ember, stray}}, CardType{"太阳", {fire}}, CardType{"衍生", {ember, stray}}};
  RelicDate relic;
  relic.Name = relic.Pic = "黄金屋";
  content.Relics = {RelicType{"所有", {relic}}, RelicType{"通用", {relic}}};
  PropDate prop;
  prop.PropertyName = "旧怀表";
  // The picture name differs from the prop's own name, so the test can tell which one becomes the
  // entry's name and which one goes into its context.
  prop.Pic = "Prop_1";
  content.Props = {prop};
  XEnemyDate patient;
  patient.Name = "游荡的病患";
  patient.Pic = "游荡的病患";
  XEnemyDate lost;
  lost.Name = "无处的影";
  lost.Pic = "无处的影";
  // Only the patient is named by a tower group below; the second enemy must be listed even though
  // no tower holds it.
  content.Enemies = {patient, lost};
  AllyDate crane;
  crane.Name = crane.Pic = "纸鹤";
  content.Allies = {crane};
  ThingDate event;
  event.Pic = "补给箱";
  TowerNodeDate group;
  // The middle part is the enemy's name; through it the patient's picture gets the tower's name as
  // its context.
  group.Enemys = {"1/游荡的病患/1"};
  group.Thing = {event};
  content.Towers = {TowerDate{"警戒的病栋", {group}}};
  DiaDate speaks, narrates;
  speaks.CharPic = "喰莺";
  speaks.BackPic = "走廊";
  speaks.InPic = "小灯";
  narrates.CharPic = "00";  // "00" and "" show none
  narrates.InPic = "00";
  XDiaDate dialogue;
  // The same speaking line comes twice, so its three pictures would be listed twice if the lister
  // did not drop repeats.
  dialogue.Dias = {speaks, narrates, speaks};
  content.Dialogues = {dialogue};
  JumpConDate board;
  board.Name = "病栋";
  board.MapPic = "病栋回廊";
  content.NewRun.MyJumpDate = {board};
  return content;
}

TEST(PictureListing, FindsEveryNameOfASmallContentOnceWithItsKindAndContext) {
  const auto listing = ListPictures(SmallContent());
  const auto entries = Entries(listing);
  // Entries has already merged equal tuples, so equal sizes mean that none was merged.
  EXPECT_EQ(entries.size(), listing.size()) << "a name is listed twice";
  const std::vector<Entry> expected = {
      {"CardPics", "火墙", PictureKind::Card, "太阳"},
      {"CardPics", "余烬", PictureKind::Card, "太阳"},  // derived: its source's pool
      {"CardPics", "孤卡", PictureKind::Card, "衍生"},   // derived from nothing known
      {"CardPics", "黄金屋", PictureKind::Icon, "通用"},
      {"CardPics", "Prop_1", PictureKind::Icon, "道具:旧怀表"},
      {"CardPics", "s_003", PictureKind::Character, "狂想"},
      {"EnemyPics", "游荡的病患", PictureKind::Enemy, "警戒的病栋"},
      {"EnemyPics", "无处的影", PictureKind::Enemy, ""},
      {"EnemyPics", "纸鹤", PictureKind::Enemy, "召唤"},
      {"EnemyPics", "Nothing", PictureKind::Empty, ""},
      {"CGPics", "补给箱", PictureKind::Event, "警戒的病栋"},
      {"CharPics", "喰莺", PictureKind::Portrait, ""},
      {"CharPics", "太阳", PictureKind::Portrait, ""},
      {"BackPics", "走廊", PictureKind::Background, ""},
      {"BackPics", "小灯", PictureKind::Inset, ""},
      {"BackPics", "病栋回廊", PictureKind::Background, "病栋"},
      {"UIPics", "End5", PictureKind::EndScene, "nightmare"},
      {"UIPics", "button_white_25", PictureKind::MapPoint, "event"},
      {"UIPics", "Kou_32", PictureKind::MapPoint, "dialogue"},
  };
  // The table is a subset, not the whole listing. Some of its names, such as s_003, Nothing and
  // End5, stand in no record of SmallContent, so the lister has to add them by itself.
  for (const Entry& entry : expected) EXPECT_TRUE(entries.count(entry)) << std::get<0>(entry) << "/" << std::get<1>(entry);
  for (const ListedPicture& p : listing) EXPECT_NE(p.name, "00") << p.list;
}

TEST(PictureListing, OfferedNamesJoinTheirListsSortedAndOnce) {
  // 火墙 is both offered here and listed, 作者的画 is only offered, and UIPics is missing from the map,
  // so its End1 can come only from the listing.
  std::map<std::string, std::vector<std::string>> lists = {{"CardPics", {"火墙", "作者的画"}}};
  AddListedNames(ListPictures(SmallContent()), lists);
  const auto& cards = lists["CardPics"];
  EXPECT_TRUE(std::is_sorted(cards.begin(), cards.end()));
  EXPECT_EQ(std::count(cards.begin(), cards.end(), "火墙"), 1);
  EXPECT_EQ(std::count(cards.begin(), cards.end(), "作者的画"), 1);
  EXPECT_EQ(std::count(lists["UIPics"].begin(), lists["UIPics"].end(), "End1"), 1);
}

TEST(PictureListing, ShippedContentNamesEveryPictureItsRecordsShow) {
  Content content;
  std::vector<std::string> problems;
  ASSERT_TRUE(LoadContent(DataFiles(DREAMWARD_DATA_DIR), content, problems)) << problems.front();
  const auto listing = ListPictures(content);
  // Looks a picture up by list and name alone; kind and context are not checked against the
  // shipped content.
  auto listed = [&](const std::string& list, const std::string& name) { return FindListed(listing, list, name) != nullptr; };
  for (const CardType& pool : content.Cards)
    for (const XCardDate& card : pool.AllCard) EXPECT_TRUE(listed("CardPics", card.CardPic)) << card.CardName;
  for (const XEnemyDate& enemy : content.Enemies) EXPECT_TRUE(listed("EnemyPics", enemy.Pic)) << enemy.Name;
  for (const XDiaDate& dialogue : content.Dialogues)
    for (const DiaDate& line : dialogue.Dias) {
      // Only a speaker's picture may be "00" without being listed; a BackPic that is not empty has
      // to be found whatever it says.
      if (!line.CharPic.empty() && line.CharPic != "00") {
        EXPECT_TRUE(listed("CharPics", line.CharPic)) << dialogue.DiaName;
      }
      if (!line.BackPic.empty()) {
        EXPECT_TRUE(listed("BackPics", line.BackPic)) << dialogue.DiaName;
      }
    }
}

}  // namespace
}  // namespace dw::art
