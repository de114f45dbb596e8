/*
 * Sets up a hand card, keeps its face current, tests effect conditions and turns pointer touches
 * into plays. Construction copies the record, runs the on-draw command and draws the face. After
 * that a press lifts the node into the drag layer, drags move it and choose TarCount, and a
 * release either plays the card or returns it. The return relies on the index and rect that the
 * press saved. One condition table serves both the test and the keyword list at the end.
 */
#include "game/fight/card.hpp"

#include <algorithm>
#include <array>
#include <iostream>
#include <string_view>

#include "engine/placement.hpp"
#include "engine/random.hpp"
#include "engine/screen.hpp"
#include "engine/utf8.hpp"
#include "game/content/all_res.hpp"
#include "game/fight/fight_con.hpp"
#include "game/fight/fight_keywords.hpp"
#include "game/picks/card_face.hpp"
#include "game/picks/glossary.hpp"
#include "game/run/control.hpp"

namespace dw {

namespace {

// The drop field in battle-screen units: x in (-550, 650), y above -100, split at -50 and 150 into
// the zones over enemy slots 0, 1 and 2.
constexpr float kFieldLeft = -550, kFieldRight = 650, kFieldBottom = -100;
constexpr float kZoneBorderLeft = -50, kZoneBorderRight = 150;

// The face's short text when its numbers stand above or below the record's.
constexpr Color kRaisedText{140, 240, 150, 255};
constexpr Color kLoweredText{255, 150, 135, 255};

bool InField(Vec2 pos) { return pos.x > kFieldLeft && pos.x < kFieldRight && pos.y > kFieldBottom; }

// Both texts of a hand card, which its glossary and its tooltip explain.
std::string Texts(const Card& card) { return card.SelfDes + "\n" + card.AddDes; }

// ---- The condition table ----
// Bare keywords must match the whole condition; the others take a number or a suffix after the
// keyword and never hold without one.
struct ConditionRule {
  std::string_view keyword;
  // True: the keyword is matched as a prefix and the remainder goes to `holds`. False: the
  // condition must equal the keyword and `holds` gets an empty string.
  bool needsMore;
  bool (*holds)(const FightCon& fight, const std::string& rest);
};

// The number after a keyword; a condition with a malformed number does not hold.
bool Amount(const std::string& rest, int& n) {
  if (utf8::ParseInt(rest, n)) return true;
  std::cerr << "dreamward: the condition amount \"" << rest << "\" is not a number\n";
  return false;
}

constexpr std::array<std::string_view, 4> kStates = {"眩晕", "燃烧", "中毒", "撕裂"};
constexpr std::string_view kArmourState = "护甲";  // the main enemy has armour

// Only the first two characters of `rest` count, so a state added to kStates must be two
// characters long to match. Armour is read from enemy slot 1 as a number; the other states are
// looked up inside the EnemyState string.
bool EnemyStateHolds(const FightCon& fight, const std::string& rest) {
  if (utf8::Length(rest) < 2) return false;
  const std::string state = utf8::Sub(rest, 0, 2);
  if (state == kArmourState) return fight.Enemy[1].Arm > 0;
  return std::find(kStates.begin(), kStates.end(), state) != kStates.end() &&
         fight.Special.EnemyState.find(state) != std::string::npos;
}

// The blood limits use integer division: with MaxBlood 75, "低血量" holds up to 22 and "高血量" from 52.
// The counts differ at the limit: "编织数3" needs PDream of at least 4, while "用卡数3" already holds at
// 3 used cards.
constexpr std::array<ConditionRule, 9> kConditions = {{
    {"低血量", false, [](const FightCon& f, const std::string&) { return f.MaxBlood * 30 / 100 >= f.Blood; }},
    {"高血量", false, [](const FightCon& f, const std::string&) { return f.Blood >= f.MaxBlood * 70 / 100; }},
    {"编织数", true, [](const FightCon& f, const std::string& r) { int n = 0; return Amount(r, n) && f.PDream > n; }},
    {"血肉数", true, [](const FightCon& f, const std::string& r) { int n = 0; return Amount(r, n) && f.PMeat > n; }},
    {"使用", true, [](const FightCon& f, const std::string& r) { return f.Special.LastCardName == r; }},
    {"用卡数", true, [](const FightCon& f, const std::string& r) { int n = 0; return Amount(r, n) && f.Special.TurnUseCard >= n; }},
    {"癫狂数", true, [](const FightCon& f, const std::string& r) { int n = 0; return Amount(r, n) && f.Special.MadCount > n; }},
    {"敌方状态", true, EnemyStateHolds},
    {"延时效果", false, [](const FightCon& f, const std::string&) { return !f.NextRoundEffect.empty(); }},
}};

}  // namespace

// `OriCard` is kept as a reference, so the record must outlive the card. The order of the body
// matters: DateEnter fills the live copy that the on-draw command is read from, and Fresh comes
// last so that the face shows the values this command left.
Card::Card(Node& node_, Control& con, FightCon& fight, const XCardDate& OriCard_, std::string CardAdd_, std::string CardPos_)
    : OriCard(OriCard_), CardAdd(std::move(CardAdd_)), CardPos(std::move(CardPos_)), Con(con), Fight(fight), node(node_),
      Name(node_.Find("Name")), Pic(node_.Find("Pic")), Tease(node_.Find("EffectDes")), home_(node_.Parent()), handRect_(node_.rect) {
  // Read before the first Fresh, which may recolour the text; a later read could take the raised
  // or lowered colour for the card's own.
  if (Tease) teaseColor_ = Tease->textColor;
  faceNumbers_ = FaceNumbers(OriCard);
  if (Fight.Effect) {
    EffectLeft = Fight.Effect->Find("Left");
    EffectMiddle = Fight.Effect->Find("Middle");
    EffectRight = Fight.Effect->Find("Right");
    EffectBack = Fight.Effect->Find("Back");
  }
  DateEnter();
  if (!card.DrawValueCon.empty()) Fight.PValueCon(0, card.DrawValueCon);
  if (card.CardName == "锁禁") {
    (CardPos == "Left" ? Fight.EnergyLeft : Fight.EnergyRight) = 0;
    Fight.Fresh();
  }
  Fresh();
  // The window and the driver hand a drag the pointer's layout position; the card follows it.
  node.onPress = [this] { Press(); };
  // The pointer position becomes a movement by subtracting where the node is placed now: pointer x
  // 400 with the node at 370 moves it by 30.
  node.onDrag = [this](Vec2 at) {
    const Box box = PlaceNode(node);
    Drag({at.x - box.x, at.y - box.y});
  };
  node.onRelease = [this] { Release(); };
  // The tip is built when asked for, so it uses the texts and DreamCost of that moment.
  node.tip = [this] { return KeywordTip(Texts(*this), Fight.Special.DreamCost); };
}

// Copies field by field into a blank record, so a field that is not listed here keeps its default
// in the live copy. The special rules below change only this copy, never the shared record.
void Card::DateEnter() {
  card = XCardDate{};
  card.CardName = OriCard.CardName;
  card.CardPic = OriCard.CardPic;
  card.CardDes = OriCard.CardDes;
  card.CardTease = OriCard.CardTease;
  card.CardType = OriCard.CardType;
  card.Cost = OriCard.Cost;
  card.isCost = OriCard.isCost;
  card.isVanish = OriCard.isVanish;
  card.isStay = OriCard.isStay;
  card.DrawValueCon = OriCard.DrawValueCon;
  card.NoUseValueCon = OriCard.NoUseValueCon;
  for (const CardEffectDate& ori : OriCard.Date) {
    CardEffectDate live;
    live.DrawCard = ori.DrawCard;
    live.AddHand = ori.AddHand;
    live.AddOtherStore = ori.AddOtherStore;
    live.AddStore = ori.AddStore;
    live.RoundEffect = ori.RoundEffect;
    live.Condition = ori.Condition;
    live.WhichAbout = ori.WhichAbout;
    live.AboutWhat = ori.AboutWhat;
    live.AboutRate = ori.AboutRate;
    live.Sum = ori.Sum;
    live.SpeEffect = ori.SpeEffect;
    live.DamDate = ori.DamDate;
    live.ArmDate = ori.ArmDate;
    live.EValueDate = ori.EValueDate;
    live.PValueDate = ori.PValueDate;
    live.PNextRoundValue = ori.PNextRoundValue;
    card.Date.push_back(std::move(live));
  }
  // The relic "夕阳永恒" makes the sun shard a lasting card of fixed cost.
  const auto& relics = Con.links.res.SaveDate.RelicHave;
  if (card.CardName == "太阳碎片" &&
      std::any_of(relics.begin(), relics.end(), [](const RelicDate& relic) { return relic.Name == "夕阳永恒"; })) {
    card.isCost = true;
    card.isVanish = false;
    card.Cost = 2;
  }
  // Comes after the relic rule, so against this enemy the fixed cost of 2 is replaced by a random
  // one as well.
  if (Fight.Enemy[1].Name == "混沌死躯") card.Cost = Con.links.random.Range(0, 3);
}

// The numbers are refreshed before the texts and the short face text that follow. When
// faceNumbers_.Show returns false, the face keeps its present text and colour.
void Card::Fresh() {
  ShowCardFace(Con.links.res, card, Name, Pic);
  DateFresh();
  DesChange();
  if (!Tease) return;
  LiveFace face;
  if (Fight.PConfuse > 0) {
    // Confusion hides the face's numbers as it hides the detail's.
    face.text = "???";
    faceNumbers_.Forget();
  } else if (!faceNumbers_.Show(card, face)) {
    return;
  }
  Tease->text = std::move(face.text);
  Tease->textColor = face.shift == FaceShift::Raised ? kRaisedText : face.shift == FaceShift::Lowered ? kLoweredText : teaseColor_;
}

// The answer is also left in canEffect, which therefore reflects the last condition asked. An
// empty condition holds. "编织数3" matches by prefix and passes "3" on, while a bare "编织数" or an
// unknown word does not hold.
bool Card::Condition(const std::string& condition) {
  canEffect = condition.empty() || std::any_of(kConditions.begin(), kConditions.end(), [&](const ConditionRule& rule) {
    if (!rule.needsMore) return condition == rule.keyword && rule.holds(Fight, {});
    return condition.size() > rule.keyword.size() && condition.starts_with(rule.keyword) &&
           rule.holds(Fight, condition.substr(rule.keyword.size()));
  });
  return canEffect;
}

// ---- Press, drag and release ----

Node* Card::OwnHand() const {
  Node* hand = CardPos == "Left" ? Fight.CardListLeft : Fight.CardListRight;
  return hand ? hand : home_;
}

// Refreshes first, because the description panel shows the texts that Fresh rebuilds.
void Card::Press() {
  Fresh();
  Node* holder = Fight.TimelyDrag;
  // A card already in the drag layer skips this; otherwise its saved index and rect would be
  // overwritten with values from that layer instead of the hand.
  if (holder && node.Parent() != holder) {
    Fight.Special.PreCardPos = static_cast<int>(node.SiblingIndex());
    handRect_ = node.rect;
    Node* hand = node.Parent();
    // Lifted out of the hand where it is seen now.
    const Box was = PlaceNode(node), into = PlaceNode(*holder);
    node.MoveTo(*holder, holder->ChildCount());
    // A rect is relative to its parent, so the position measured before the move is converted:
    // seen at x 700 with the holder at 100, it becomes 600. Without this the card would jump when
    // lifted.
    node.rect.x = was.x - into.x;
    node.rect.y = was.y - into.y;
    if (hand) Fight.FitHand(*hand);
  }

  Node* panel = Fight.CardDes;
  if (!panel) return;
  panel->shown = true;
  Screen& screen = Con.links.screen;
  screen.Need(*panel, "Text").text = SelfDes;
  if (Fight.AddCardDes) Fight.AddCardDes->text = AddDes;
  Node& addImage = screen.Need(*panel, "AddImage");
  addImage.shown = false;
  // A card that creates another previews it; a later preview replaces an earlier one.
  if (!card.Date.empty()) {
    ShowCreatedCard(card.Date[0].AddStore, addImage);
    if (card.Date.size() > 1) ShowCreatedCard(card.Date[1].AddStore, addImage);
    // Runs last, so the first record's AddHand wins over either AddStore when several are filled.
    ShowCreatedCard(card.Date[0].AddHand, addImage);
  }
  if (Node* glossary = Fight.SpeCardDes) {
    glossary->text.clear();
    for (const std::string& line : GlossaryLines(Texts(*this), Fight.Special.DreamCost)) glossary->text += "\n" + line;
  }
}

void Card::ShowCreatedCard(const std::vector<std::string>& names, Node& addImage) {
  if (names.empty()) return;
  addImage.shown = true;
  // CardCheck leaves its text in CardCheckBack, so it has to run before the read below. Only the
  // first name of the list is previewed.
  Con.CardCheck(names.front());
  Con.links.screen.Need(addImage, "AddCardDes").text = Con.CardCheckBack;
}

Vec2 Card::FieldPos() const {
  const Box at = PlaceNode(node);
  const Box panel = Fight.Panel ? PlaceNode(*Fight.Panel) : Box{};
  return {at.x - panel.x, at.y - panel.y};
}

// The x values are the zone middles -300, 50 and 400. Using the panel's own y gives field height
// 0, which is above the bottom limit of -100. A slot outside 0 to 2 is clamped, so 5 aims at slot
// 2.
Vec2 Card::DropPoint(const FightCon& fight, int slot) {
  static constexpr std::array<float, 3> kZoneMiddles = {(kFieldLeft + kZoneBorderLeft) / 2,
                                                       (kZoneBorderLeft + kZoneBorderRight) / 2,
                                                       (kZoneBorderRight + kFieldRight) / 2};
  const Box panel = fight.Panel ? PlaceNode(*fight.Panel) : Box{};
  return {panel.x + kZoneMiddles[static_cast<size_t>(std::clamp(slot, 0, 2))], panel.y};
}

void Card::Drag(Vec2 movement) {
  node.rect.x += movement.x;
  node.rect.y += movement.y;
  const Vec2 pos = FieldPos();
  auto aim = [this](Node* marker, int slot) {
    HideMarkers();
    if (marker) marker->shown = true;
    TarCount = slot;
  };
  // Leaving the field hides the markers but keeps TarCount; Release tests the field again, so the
  // old aim cannot play the card from outside.
  if (!InField(pos)) {
    HideMarkers();
    return;
  }
  // On the borders between the zones the last aim stays.
  if (pos.x < kZoneBorderLeft) aim(EffectLeft, 0);
  else if (pos.x > kZoneBorderLeft && pos.x < kZoneBorderRight) aim(EffectMiddle, 1);
  else if (pos.x > kZoneBorderRight) aim(EffectRight, 2);
  // Must follow the aiming above, which hides all four markers, the range marker included.
  if (std::any_of(card.Date.begin(), card.Date.end(), [](const CardEffectDate& e) { return e.DamDate.isRange; })) {
    if (EffectBack) EffectBack->shown = true;
    TarArrange = 0;
  }
}

void Card::HideMarkers() {
  for (Node* marker : {EffectLeft, EffectMiddle, EffectRight, EffectBack})
    if (marker) marker->shown = false;
}

void Card::HideDescription() {
  if (Fight.CardDes) Fight.CardDes->shown = false;
}

void Card::Release() {
  HideDescription();
  HideMarkers();
  // TarCount is the slot of the last aim. An empty enemy name marks a slot that cannot be
  // targeted, and the card then returns to the hand.
  if (InField(FieldPos()) && Fight.canUseCard && !Fight.Enemy[static_cast<size_t>(TarCount)].Name.empty()) {
    Effect();  // the card may be gone after this
    return;
  }
  // A negative index becomes 0 before the cast, which would otherwise turn it into a huge
  // position.
  BackToHand(static_cast<size_t>(std::max(Fight.Special.PreCardPos, 0)));
}

void Card::BackToHand(size_t index) {
  Node* hand = OwnHand();
  // A card that was never lifted is still in its hand and needs no move.
  if (!hand || node.Parent() == hand) return;
  node.MoveTo(*hand, index);
  // handRect_ was measured inside the hand, so it fits only once the node is back under it.
  node.rect = handRect_;
  Fight.FitHand(*hand);
}

namespace fight_keywords {

// Built from the table that Condition tests, so a new rule appears here by itself. The views point
// at string literals and stay valid after the call.
std::vector<ConditionKeyword> CardConditions() {
  std::vector<ConditionKeyword> words;
  for (const ConditionRule& rule : kConditions) words.push_back({rule.keyword, rule.needsMore});
  return words;
}

std::vector<std::string_view> EnemyStates() {
  std::vector<std::string_view> words(kStates.begin(), kStates.end());
  // Armour is missing from kStates because it is tested by number, so it is added separately.
  words.push_back(kArmourState);
  return words;
}

}  // namespace fight_keywords

}  // namespace dw
