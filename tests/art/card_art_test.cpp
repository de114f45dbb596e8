// Card art is composed from what the card does: its effects name the motifs, and cards of one pool
// that once showed the same glyph on the same ground now look apart.
#include <gtest/gtest.h>

#include <sstream>

#include "app/art/card_motifs.hpp"
#include "app/art/card_traits.hpp"
#include "app/art/near_pictures.hpp"
#include "app/art/painter.hpp"
#include "engine/data_files.hpp"
#include "game/content/content.hpp"

namespace dw::art {
namespace {

// Two effects on purpose: the first gives armour and burning, the second strikes everyone twice,
// so one card exercises several kinds of words.
XCardDate FireWall() {
  XCardDate card;
  card.CardName = "火墙";
  card.CardDes = "燃起一道屏障。";
  CardEffectDate effect;
  effect.ArmDate.Count = 1;
  effect.ArmDate.Arm = 5;
  effect.EValueDate.push_back({false, true, 1, "增加燃烧3"});
  card.Date.push_back(effect);
  CardEffectDate blow;
  blow.DamDate.DamCount = 2;
  blow.DamDate.isRange = true;
  card.Date.push_back(blow);
  return card;
}

TEST(CardArt, TheContextCarriesThePoolAndWhatTheEffectsDo) {
  const CardTraits traits = ReadCardArtContext(CardArtContext("太阳", FireWall()));
  EXPECT_EQ(traits.pool, "太阳");
  // The first two words come from the card's name and description, the next two from its first
  // effect, and the last two from the second effect's range flag and its count of 2.
  for (const char* word : {"火墙", "屏障", "护甲", "增加燃烧3", "群攻", "连击"}) EXPECT_NE(traits.words.find(word), std::string::npos) << word;
  EXPECT_EQ(traits.words.find("斩击"), std::string::npos) << "a blow on all is no single cut";
  const CardTraits bare = ReadCardArtContext("太阳");  // a mod's picture the listing does not know
  EXPECT_EQ(bare.pool, "太阳");
  EXPECT_EQ(bare.words, "");
}

TEST(CardArt, MotifsComeFromTheNameFirstThenTheEffects) {
  struct Case {
    std::string name, words;
    std::vector<std::string> motifs;
  };
  // The expected order is a ranking, not the order of the words: 涟漪 names armour first, yet its
  // clock comes before its shield. The limit of 2 is a ceiling, as 懊悔 and 束缚 give one motif each.
  const std::vector<Case> cases = {
      {"火墙", "护甲 增加燃烧3", {"flame", "shield"}},
      {"毒液注入", "斩击 增加中毒4", {"vial", "blade"}},
      {"鳞显", "护甲 敌方状态中毒", {"serpent", "vial"}},
      {"懊悔", "悔意化作利刃 斩击", {"blade"}},
      {"涟漪", "护甲 增加护甲2 下回合", {"clock", "shield"}},
      {"梦中的呼唤", "斩击 抽牌", {"moon", "cards"}},
      {"束缚", "回合结束时仍在手中，[残废]2回合", {"chain"}},
  };
  for (const Case& c : cases) EXPECT_EQ(CardMotifs(c.name, c.words, 2), c.motifs) << c.name;
  // A smaller limit drops motifs from the end, so the flame stays and the shield goes.
  EXPECT_EQ(CardMotifs("火墙", "护甲 增加燃烧3", 1), std::vector<std::string>{"flame"});
  EXPECT_EQ(CardMotifs("无名", "", 2).size(), 1u) << "a card of no telling words still shows a motif";
}

// Cards of one pool the same state marks, that were once one glyph on one ground.
TEST(CardArt, CardsOfOnePoolLookApart) {
  Content content;
  std::vector<std::string> problems;
  // The message is built only when the load fails, so front() is not called on the empty list of a
  // successful load.
  ASSERT_TRUE(LoadContent(DataFiles(DREAMWARD_DATA_DIR), content, problems)) << problems.front();
  std::ostringstream lookProblems;
  const Looks looks = LoadLooks(DataFiles(DREAMWARD_DATA_DIR), lookProblems);
  const auto listing = ListPictures(content);
  // Cards are compared within their own row only; two cards of different rows may look alike
  // without failing.
  const std::vector<std::vector<std::string>> groups = {
      {"毒液注入", "毒牙撕咬", "积毒", "毒涎", "百毒齐发", "妖术·噬心", "毒发"},
      {"火墙", "火舌", "日珥", "阳炎猛击", "炎爆"},
      {"梦中杀意", "梦中的呼唤", "梦之茧", "梦游", "织梦"},
      {"妖气回流", "盘身", "万蛇噬身", "蛇吻"},
  };
  for (const auto& group : groups) {
    std::vector<Thumbnail> thumbs;
    for (const std::string& name : group) {
      const ListedPicture* listed = FindListed(listing, "CardPics", name);
      ASSERT_NE(listed, nullptr) << name;
      const Canvas picture = PaintPicture(*listed, looks, nullptr);
      // Kept in a variable because MakeThumbnail is handed a pointer into it; a row is four bytes
      // for each pixel of width.
      const auto rgba = picture.ToRgba8();
      thumbs.push_back(MakeThumbnail(rgba.data(), picture.Width(), picture.Height(), picture.Width() * 4));
    }
    // Starting b after a compares each pair once and no card with itself: the row of seven gives
    // 21 pairs, the four rows together 47.
    for (size_t a = 0; a < group.size(); ++a)
      for (size_t b = a + 1; b < group.size(); ++b) {
        const Likeness likeness = Compare(thumbs[a], thumbs[b]);
        // EXPECT rather than ASSERT, so one run names every pair that is too close.
        EXPECT_FALSE(likeness.Near()) << group[a] << " / " << group[b] << ": colour " << likeness.colour << ", structure " << likeness.structure;
      }
  }
}

}  // namespace
}  // namespace dw::art
