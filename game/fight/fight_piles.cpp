// The two sides' piles and hands: draws with the refill and the filler, the dreamer's dream draws,
// cards made straight into a hand, entries put into a draw pile; and the battle's small
// presentation objects (effects, floating texts, thrown objects, pulses of the value displays).
#include <algorithm>
#include <array>
#include <iostream>

#include "engine/des_self.hpp"
#include "engine/layouts.hpp"
#include "engine/placement.hpp"
#include "engine/random.hpp"
#include "game/content/all_res.hpp"
#include "game/fight/bullet.hpp"
#include "game/fight/card.hpp"
#include "game/fight/fight_con.hpp"
#include "game/fight/floating_texts.hpp"
#include "game/picks/view_object.hpp"
#include "game/run/control.hpp"

namespace dw {

namespace {

constexpr const char* kFiller = "呆滞";   // drawn when both piles of a side are empty
constexpr const char* kDreamer = "梦行";  // the character who draws from the dreams
constexpr float kEffectLife = 1.2f;       // effects and floating texts go after this long
constexpr float kFlightTime = 0.45f;      // a thrown object lands this long after it is thrown
constexpr float kHandGap = 8;             // between hand cards while they fit side by side
constexpr float kTextLean = 12;           // how far a floating text stands off its place's middle
constexpr float kTextSeen = 1.15f;        // under four periods of the pump: four lanes hold its texts

// Gives a position that can be compared between nodes with different parents, which ThrowObj
// relies on when it subtracts one from another.
Vec2 Centre(const Node& node) {
  const Box box = PlaceNode(node);
  return {box.x, box.y};
}

// A floating text in the lanes of `place` (named `Pos`), gone by the next hand's deal.
void ShowText(FightCon& fight, Node& place, const std::string& Pos, const std::string& text, float lean) {
  Clock& clock = fight.Con.links.clock;
  const FloatingText::Times times{fight.Texts.SeenAt(clock.Now(), kTextSeen), kEffectLife};
  FloatingText::Show(place, Pos, text, lean, times, clock, fight.Con.links.layouts);
}

}  // namespace

// Returns null when the name has no record, the side has no hand node or the template yields no
// node, so callers test the result before using it. Any side other than "Left" means the right
// hand.
Card* FightCon::CreatCard(const std::string& Name, const std::string& CardAdd, const std::string& side) {
  const XCardDate* record = Con.links.res.FindCard(Name);
  if (!record) {
    std::cerr << "dreamward: no card named \"" << Name << "\"\n";
    return nullptr;
  }
  Node* hand = side == "Left" ? CardListLeft : CardListRight;
  Node* node = hand ? Con.links.layouts.Instantiate("CardPre", *hand) : nullptr;
  if (!node) return nullptr;
  Card& card = AttachTo<Card>(*node, Con, *this, *record, CardAdd, side);  // its set-up runs at once
  // Runs after the new node has joined the hand, so the spacing already counts it.
  FitHand(*hand);
  return &card;
}

void FightCon::Draw(const std::string& side, int Count) {
  const bool left = side == "Left";
  Node* shownName = left ? LeftName : RightName;
  auto& draw = left ? DrawCardLeft : DrawCardRight;
  auto& dead = left ? DeadCardLeft : DeadCardRight;
  for (int i = 0; i < Count; ++i) {
    CardEntry entry;
    if (shownName && shownName->text == kDreamer && (Special.inKillDream || Special.inCurseDream)) {
      const auto& dream = Special.inCurseDream ? CurseDreamCard : KillDreamCard;
      if (dream.empty()) {
        std::cerr << "dreamward: no dream cards to draw\n";
        continue;
      }
      entry.CardName = dream[static_cast<size_t>(Con.links.random.Range(0, static_cast<int>(dream.size())))];
    } else {
      if (draw.empty()) {
        draw.insert(draw.end(), dead.begin(), dead.end());
        dead.clear();
      }
      if (draw.empty()) draw.emplace_back(kFiller);
      const auto pick = draw.begin() + Con.links.random.Range(0, static_cast<int>(draw.size()));
      entry = SplitCardEntry(*pick);
      draw.erase(pick);
    }
    if (Card* card = CreatCard(entry.CardName, entry.CardAdd, side)) card->node.SetTrigger(left ? "isLeftDraw" : "isRightDraw");
  }
  ShowPileCounts();
}

void FightCon::DrawLeft(int Count) { Draw("Left", Count); }
void FightCon::DrawRight(int Count) { Draw("Right", Count); }

void FightCon::AddHandLeft(const std::string& Name) {
  if (Card* card = CreatCard(EntryCardName(Name), "", "Left")) card->node.SetTrigger("isLeftDraw");
}

void FightCon::AddHandRight(const std::string& Name) {
  if (Card* card = CreatCard(EntryCardName(Name), "", "Right")) card->node.SetTrigger("isRightDraw");
}

namespace {

// "Rand" is the left side when the draw in [0, 2) gives 1; "" for anything but the three.
std::string PickSide(const std::string& Pos, Random& random) {
  if (Pos == "Rand") return random.Range(0, 2) == 1 ? "Left" : "Right";
  return Pos == "Left" || Pos == "Right" ? Pos : std::string();
}

}  // namespace

// Unlike AddHandLeft and AddHandRight, this uses the name as given and sets no draw trigger on the
// card.
void FightCon::PutCardHand(const std::string& Name, const std::string& Pos) {
  const std::string side = PickSide(Pos, Con.links.random);
  if (!side.empty()) CreatCard(Name, "", side);
}

// The text is stored whole and split only when Draw picks it. Its place at the end of the pile
// gives it no priority.
void FightCon::PutCardStore(const std::string& Name, const std::string& Pos) {
  const std::string side = PickSide(Pos, Con.links.random);
  if (side.empty()) return;
  (side == "Left" ? DrawCardLeft : DrawCardRight).push_back(Name);
}

void FightCon::ShowPileCounts() {
  // Both characters' piles together, as the pile view lists them; an unchanged count is left as it is.
  const auto show = [](Node* count, size_t cards) {
    const std::string text = std::to_string(cards);
    if (count && count->text != text) count->text = text;
  };
  show(DrawPileCount, DrawCardLeft.size() + DrawCardRight.size());
  show(DeadPileCount, DeadCardLeft.size() + DeadCardRight.size());
}

// Cards come in child order, hidden ones included. PlayCard indexes this list, so a caller that
// skips hidden cards must still count them in the index.
std::vector<Card*> FightCon::Hand(const std::string& side) {
  std::vector<Card*> cards;
  Node* hand = side == "Left" ? CardListLeft : side == "Right" ? CardListRight : nullptr;
  if (!hand) return cards;
  for (const auto& child : hand->Children())
    if (Card* card = child->Get<Card>()) cards.push_back(card);
  return cards;
}

// Shares the leftover width among the gaps, taking every card to be as wide as the widest. In a
// hand 500 wide, four cards of 140 give (500 - 560) / 3 = -20, so neighbours overlap by 20; in one
// 1000 wide the room is about 146 and kHandGap caps it at 8.
void FightCon::FitHand(Node& hand) const {
  size_t shown = 0;
  float width = 0;
  for (const auto& child : hand.Children()) {
    if (!child->shown) continue;
    ++shown;
    width = std::max(width, child->rect.w);
  }
  // One card would divide by zero below, and with none the unsigned subtraction would wrap.
  if (shown < 2) return;
  const float room = (hand.rect.w - static_cast<float>(shown) * width) / static_cast<float>(shown - 1);
  hand.spacing = std::min(kHandGap, room);
}

// Fixed names lead to the battle's own nodes; any other text is looked up as a path under the
// panel. The result may be null, which callers check.
Node* FightCon::Place(const std::string& Pos) const {
  static const std::array<const char*, 3> kEnemies = {"Enemy0", "Enemy1", "Enemy2"};
  static const std::array<const char*, 2> kAllies = {"Ally0", "Ally1"};
  for (size_t slot = 0; slot < kEnemies.size(); ++slot)
    if (Pos == kEnemies[slot]) return Enemys[slot];
  for (size_t slot = 0; slot < kAllies.size(); ++slot)
    if (Pos == kAllies[slot]) return Allys[slot];
  if (Pos == "Player") return PlayEffectPos;
  return Panel ? Panel->FindPath(Pos) : nullptr;
}

namespace {

bool Known(const std::vector<std::string>& templates, const std::string& name) {
  if (std::find(templates.begin(), templates.end(), name) != templates.end()) return true;
  std::cerr << "dreamward: no effect object named \"" << name << "\"\n";
  return false;
}

}  // namespace

void FightCon::CreatObj(const std::string& Obj, const std::string& Pos) {
  Node* place = Place(Pos);
  if (!place || !Known(ThrowEffect, Obj)) return;
  Node* made = Con.links.layouts.Instantiate(Obj, *place);
  if (!made) return;
  made->rect.x = Con.links.random.RangeF(-1.5f, 1.5f) * kPlaceUnit;
  made->rect.y = 0;
  DesSelf::Attach(*made, Con.links.clock, kEffectLife);
}

void FightCon::CreatEffect(const std::string& Effect, const std::string& Pos) {
  Node* place = Place(Pos);
  if (!place) return;
  // The draw stays whatever is shown (the battle's rules share the random source): it leans the
  // text a little to one side or the other, so that a stack of texts does not read as one block.
  const float side = static_cast<float>(Con.links.random.Range(-1, 1)) * 2 + 1;
  ShowText(*this, *place, Pos, Effect, side * kTextLean);
}

// For blood and energy the trigger goes to the parent of the text, for "Arm" to the node itself.
// Other names pulse nothing.
void FightCon::AnimEffect(const std::string& Which) {
  std::vector<Node*> displays;
  if (Which == "Blood") {
    displays = {BloodText ? BloodText->Parent() : nullptr};
  } else if (Which == "Arm") {
    displays = {PlayerArm};
  } else if (Which == "Energy") {
    displays = {EnergyLeftText ? EnergyLeftText->Parent() : nullptr, EnergyRightText ? EnergyRightText->Parent() : nullptr};
  }
  for (Node* display : displays)
    if (display) display->SetTrigger("isChange");
}

void FightCon::ThrowObj(const std::string& Obj, const std::string& Pos, const std::string& Effect) {
  Node* target = Place(Pos);
  if (!target || !Timely || !PlayerPos || !Known(ThrowEffect, Obj)) return;
  Node* made = Con.links.layouts.Instantiate(Obj, *Timely);
  if (!made) return;
  const Vec2 origin = Centre(*Timely), from = Centre(*PlayerPos), to = Centre(*target);
  made->rect.x = from.x - origin.x;
  made->rect.y = from.y - origin.y;
  auto& bullet = AttachTo<Bullet>(*made, Con.links.clock, Con.links.layouts, Con.links.random, *Timely, kFlightTime);
  bullet.TakePos({to.x - origin.x, to.y - origin.y}, Effect);
  // What it carries stands with the target's other texts rather than wherever it lands.
  bullet.ShowText = [this, target, Pos](const std::string& text) { ShowText(*this, *target, Pos, text, 0); };
}

}  // namespace dw
