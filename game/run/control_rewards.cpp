// The rewards: card offers from one pool of the pair, card upgrades, relic offers, the training
// hub's limited rewards, and the whole pools added at once.
#include <algorithm>
#include <array>
#include <string_view>

#include "engine/advert.hpp"
#include "engine/layouts.hpp"
#include "engine/random.hpp"
#include "engine/screen.hpp"
#include "game/audio/audio_con.hpp"
#include "game/content/all_res.hpp"
#include "game/picks/card_chose_pre.hpp"
#include "game/picks/relic_pre.hpp"
#include "game/picks/view_object.hpp"
#include "game/run/control.hpp"
#include "game/run/reward_pools.hpp"
#include "game/screens/refusal.hpp"
#include "game/state/save_and_load.hpp"
#include "game/upgrade/card_up_con.hpp"

namespace dw {

namespace {

// The character pools, in the order their buttons are offered under "ReGive".
constexpr std::array<std::string_view, 6> kCharPools = {"狂想", "梦行", "太阳", "青蛇", "时空", "朽坏"};
// Shared by card and relic offers; DrawRelicOffer also uses it as the number of fillers, which is
// what guarantees that its four draws never run out of candidates.
constexpr int kOfferCount = 4;
constexpr const char* kRelicFiller = "属性强化";
// Both tests against this price are strict: with exactly 30 points a re-draw is refused, with 31
// it goes through and leaves 1.
constexpr int kRelicFreshPrice = 30;
constexpr int kRewardSound = 3;

bool HasGift(const SaveDate& run, const std::string& gift) {
  return std::find(run.Gift.begin(), run.Gift.end(), gift) != run.Gift.end();
}

}  // namespace

void Control::BindRewards(Node& canvas, Operations& operations) {
  Screen& screen = links.screen;
  Reward = &screen.Need(canvas, "Reward");
  FightReward = &screen.Need(*Reward, "FightReward");
  RewardGiveUp = &screen.Need(*FightReward, "GiveUp");
  RewardADWatch = &screen.Need(*FightReward, "ADWatch");
  GiveUpToState = &screen.Need(*FightReward, "GiveUpToState");
  CardChose = &screen.Need(*FightReward, "CardChose");
  ReGive = &screen.Need(*FightReward, "ReGive");
  // Asks for a button per pool here because OpenPairPools later looks them up by these same names
  // and skips one it does not find.
  for (std::string_view pool : kCharPools) screen.Need(*ReGive, std::string(pool));
  BindPoolPreviews(screen, *ReGive);
  screen.Need(*FightReward, "Gold");
  RewardCardDes = &screen.Need(*FightReward, "CardDes");
  if (RewardCardDes->ChildCount() == 0) screen.AddProblem("\"FightReward/CardDes\" has no text");
  Relic = &screen.Need(canvas, "Relic");
  RelicADWatch = &screen.Need(*Relic, "ADWatch");
  RelicList = &screen.Need(*Relic, "List");
  RelicFate = &screen.Need(*Relic, "Fate");
  // Lives under the battle screen, not under the relic reward panel; ShowRelicReward has to show
  // its parent to bring it up.
  RelicCheckList = &screen.Need(canvas, "FightPanel/RelicCheck/List");
  Node& trainList = screen.Need(canvas, "SickHouse/Train/List");
  TrainCardGetBtn = &screen.Need(trainList, "CardGet");
  TrainLevUpBtn = &screen.Need(trainList, "LevUp");
  TrainRelicGetBtn = &screen.Need(trainList, "RelicGet");
  for (Node* button : {TrainCardGetBtn, TrainLevUpBtn, TrainRelicGetBtn}) screen.Need(*button, "Tip");
  CardChosePre = links.layouts.Need(screen, "CardChosePre");
  RelicPre = links.layouts.Need(screen, "RelicPre");
  screen.Expose("Control.Reward", *Reward);
  screen.Expose("Control.Relic", *Relic);

  AddOperations(operations, {
      {"GetFightReward", &Control::GetFightReward},
      {"GetCardPowReward", &Control::GetCardPowReward},
      {"GetRelicReward", &Control::GetRelicReward},
      {"FreshRelicReward", &Control::FreshRelicReward},
      {"ShowRelicReward", &Control::ShowRelicReward},
      {"GetTrainFightReward", &Control::GetTrainFightReward},
      {"GetTrainCardPowReward", &Control::GetTrainCardPowReward},
      {"GetTrainRelicReward", &Control::GetTrainRelicReward},
      {"CardAdd", &Control::CardAdd},
      {"CardRewardAD", &Control::CardRewardAD},
      {"RelicRewardAD", &Control::RelicRewardAD},
  });
  AddTextOperations(operations, {
      {"CardRewardFresh", &Control::CardRewardFresh},
      {"CardGiveUp", &Control::CardGiveUp},
  });
}

// Puts the whole panel back to its opening state, since an earlier pick leaves buttons disabled
// and cards standing. The training hub opens the same panel through GetTrainFightReward.
void Control::GetFightReward() {
  Reward->shown = true;
  FightReward->shown = true;
  RewardGiveUp->interactable = true;
  RewardADWatch->interactable = true;
  GiveUpToState->shown = false;
  RewardCardDes->shown = false;
  CardChose->RemoveChildren();
  // OpenPairPools only shows buttons and hides none, so a pool from an earlier pair would stay on
  // offer without this.
  for (const auto& button : ReGive->Children()) button->shown = false;
  OpenPairPools();
  // Over the battle just won: the gold its victory paid, the run's own amount per victory.
  if (Node* gold = FightReward->Find("Gold")) {
    // The panel also opens away from a battle, where no victory was paid; the line then stays
    // hidden although its text is written.
    gold->shown = FightPanel->shown;
    gold->text = "战斗获得" + std::to_string(links.res.SaveDate.playerDate.Rob) + "金币";
  }
  if (HasGift(links.res.SaveDate, "战狂")) {
    GiveUpToState->shown = true;
    GiveUpToState->interactable = true;
  }
  links.music.Play(kRewardSound);
}

// A pool belongs to the pair when one of the run's decks carries its name. Buttons of other pools
// are left as they are, so GetFightReward must have hidden them before; the advert's re-draw
// relies on that too.
void Control::OpenPairPools() {
  const auto& decks = links.res.SaveDate.Cards;
  for (std::string_view pool : kCharPools) {
    const bool inPair = std::any_of(decks.begin(), decks.end(), [&](const CardList& deck) { return deck.Name == pool; });
    Node* button = ReGive->Find(pool);
    if (!inPair || !button) continue;
    button->shown = true;
    button->interactable = true;
    ShowPoolPreview(*button, links.res);
  }
}

// Turns the pool buttons off before looking the pool up, so an unknown or empty pool ends with no
// cards on offer and no second choice of pool.
void Control::CardRewardFresh(const std::string& Type) {
  for (const auto& button : ReGive->Children()) button->interactable = false;  // one pool per reward
  CardChose->RemoveChildren();
  const CardType* pool = links.res.FindCardPool(Type);
  if (!pool || pool->AllCard.empty()) return;
  for (int offer = 0; offer < kOfferCount; ++offer) {
    // Each draw is independent and removes nothing, so the same card can be offered twice. The
    // upper bound has to be exclusive: a pool of 10 cards needs indexes 0 to 9.
    const auto& card = pool->AllCard[static_cast<size_t>(links.random.Range(0, static_cast<int>(pool->AllCard.size())))];
    if (Node* view = links.layouts.Instantiate("CardChosePre", *CardChose)) AttachTo<dw::CardChosePre>(*view, card, *this);
  }
}

// The give-up button's interactable flag doubles as the mark that the pick is still open. It is
// cleared first, so the value command is run once per reward however often the control is pressed.
void Control::CardGiveUp(const std::string& Value) {
  if (!RewardGiveUp->interactable) return;  // the pick is already over
  RewardGiveUp->interactable = false;
  RewardADWatch->interactable = false;
  GiveUpToState->shown = false;
  RewardCardDes->shown = false;
  CardChose->RemoveChildren();
  for (const auto& button : ReGive->Children()) button->interactable = false;
  ValueCon(Value);
}

void Control::CardRewardAD() {
  if (!RewardADWatch->interactable) return;
  RewardADWatch->interactable = false;  // one advert per reward
  // The callback holds a bare pointer to this controller, which must still exist when the advert
  // finishes. Old cards go before the pools reopen, so offers from two pools never stand together.
  links.advert.Play([this] {
    CardChose->RemoveChildren();
    OpenPairPools();
  });
}

void Control::GetCardPowReward() {
  CardUp->Load();
  links.music.Play(kRewardSound);
}

void Control::GetRelicReward() {
  Relic->shown = true;
  RelicADWatch->interactable = true;
  DrawRelicOffer();
  links.music.Play(kRewardSound);
}

// Offers are drawn without replacement from the common pool and the pools named like the run's
// decks, less the relics already owned. The pool at index 0 is not drawn from. It also rewrites
// the points and the re-draw button, so points must be spent before the call.
void Control::DrawRelicOffer() {
  RelicList->RemoveChildren();
  const SaveDate& run = links.res.SaveDate;
  const auto& pools = links.res.AllRelic;
  std::vector<std::string> candidates;
  auto addPool = [&](const RelicType& pool) {
    for (const RelicDate& relic : pool.AllRelic) candidates.push_back(relic.Name);
  };
  if (pools.size() > 1) addPool(pools[1]);  // the common pool
  for (size_t i = 2; i < pools.size(); ++i)
    for (const CardList& deck : run.Cards)
      if (pools[i].Name == deck.Name) addPool(pools[i]);
  std::erase_if(candidates, [&](const std::string& name) {
    return std::any_of(run.RelicHave.begin(), run.RelicHave.end(), [&](const RelicDate& owned) { return owned.Name == name; });
  });
  // All four fillers are added even when only one is needed: 3 relics left give 7 candidates, and
  // the fillers then compete evenly with the real ones.
  if (candidates.size() < kOfferCount) candidates.insert(candidates.end(), kOfferCount, kRelicFiller);
  for (int offer = 0; offer < kOfferCount; ++offer) {
    const auto index = static_cast<size_t>(links.random.Range(0, static_cast<int>(candidates.size())));
    const RelicDate* relic = links.res.FindRelic(candidates[index]);
    // Removes just the drawn copy, so a filler can still come up again. It precedes the null check
    // so that an unresolved name uses up its slot instead of being drawn again.
    candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(index));
    if (!relic) continue;
    if (Node* view = links.layouts.Instantiate("RelicPre", *RelicList)) AttachTo<dw::RelicPre>(*view, *relic, links.res).LoadDate(*this);
  }
  RelicFate->text = "当前命运点数 " + std::to_string(links.res.GlobalDate.FatePoint);
  if (Node* fresh = Relic->Find("Fresh")) SetUsable(*fresh, links.res.GlobalDate.FatePoint > kRelicFreshPrice);
}

// Paid re-draws can be repeated while points last: from 75 the first leaves 45, the second 15, and
// the third is refused.
void Control::FreshRelicReward() {
  GlobalDate& global = links.res.GlobalDate;
  if (global.FatePoint <= kRelicFreshPrice) {
    if (Node* fresh = Relic->Find("Fresh")) ShowRefusal(*fresh, "命运点数不足");
    return;
  }
  global.FatePoint -= kRelicFreshPrice;
  // Saved right after the deduction, before the new relics are shown.
  links.persist.SaveGlob();
  // Paying also forfeits the free advert re-draw until GetRelicReward opens a new offer.
  RelicADWatch->interactable = false;
  DrawRelicOffer();
}

void Control::RelicRewardAD() {
  if (!RelicADWatch->interactable) return;
  RelicADWatch->interactable = false;  // one free re-draw per offer
  links.advert.Play([this] { DrawRelicOffer(); });
}

void Control::ShowRelicReward() {
  if (Node* check = RelicCheckList->Parent()) check->shown = true;
  // The list is rebuilt at each opening; otherwise the owned relics would pile up.
  RelicCheckList->RemoveChildren();
  for (const RelicDate& relic : links.res.SaveDate.RelicHave) {
    Node* view = links.layouts.Instantiate("RelicPre", *RelicCheckList);
    if (!view) return;
    auto& shown = AttachTo<dw::RelicPre>(*view, relic, links.res);
    shown.LoadDate(*this);
    shown.ShowOnly();
  }
}

// The button is disabled by the press that finds nothing left, not by the last use: at 1 the press
// succeeds and the tip shows 0, and the next press returns false.
bool Control::TakeTrainUse(int& count, Node& button) {
  if (count <= 0) {
    button.interactable = false;
    return false;
  }
  --count;
  if (Node* tip = button.Find("Tip")) tip->text = "剩余:" + std::to_string(count);
  return true;
}

// The use is counted when the panel opens, so giving the card up afterwards does not return it.
void Control::GetTrainFightReward() {
  if (TakeTrainUse(TrainCardGet, *TrainCardGetBtn)) GetFightReward();
}

void Control::GetTrainCardPowReward() {
  if (TakeTrainUse(TrainUpGet, *TrainLevUpBtn)) GetCardPowReward();
}

void Control::GetTrainRelicReward() {
  if (TakeTrainUse(TrainRelicGet, *TrainRelicGetBtn)) GetRelicReward();
}

// Appends one copy of each pool card without checking what the deck holds, so a second call adds
// them all again. Decks without a pool of their name are left alone.
void Control::CardAdd() {
  for (CardList& deck : links.res.SaveDate.Cards)
    if (const CardType* pool = links.res.FindCardPool(deck.Name))
      for (const XCardDate& card : pool->AllCard) deck.AllCard.push_back(card.CardName);
}

}  // namespace dw
