/*
 * Plays one timed round on the engine clock, in which stars drift across a strip, zones take them
 * and taps change the score. GameLoad clears any earlier round, queues the stars and the finish as
 * timers, and starts Run, which moves the stars each frame and then asks the zones about them. A
 * nonzero running_ means a round is on; End resets it and cancels what is pending. Of the ways a
 * round can stop, Finish is the one that pays.
 */
#include "game/small_game/point_game.hpp"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/layouts.hpp"
#include "engine/node.hpp"
#include "engine/operations.hpp"
#include "engine/random.hpp"
#include "engine/screen.hpp"
#include "engine/utf8.hpp"
#include "game/run/control.hpp"
#include "game/small_game/point_move_star.hpp"

namespace dw {

namespace {

constexpr const char* kStarTemplate = "SmallGame.Star";
constexpr double kFirstStar = 2;  // s after the start; one more each second after it
constexpr int kStars = 5;
constexpr float kSlowest = 0.02f, kFastest = 0.05f;
constexpr double kCheckOpen = 0.1;  // how long a tap keeps the check zone on
constexpr double kEndAt = 11;
constexpr int kPayPerPoint = 2;

}  // namespace

void PointGame::Bind(Screen& screen, Node& game, Operations& operations) {
  PointShow = &screen.Need(game, "PointShow");
  Node& hud = screen.Need(game, "Hud");
  TimeShow = &screen.Need(hud, "Time");
  TimeBar = &screen.Need(hud, "TimeBar");
  ScoreShow = &screen.Need(hud, "Score");
  CheckBtn = &screen.Need(game, "CheckBtn");
  BindResult(screen, game, "PointGame");
  Node& strip = screen.Need(game, "Strip");
  BornPos = &screen.Need(strip, "BornPos");
  Stars = &screen.Need(strip, "Stars");
  Coll.zone = &screen.Need(strip, "CheckZone");
  end_.zone = &screen.Need(strip, "EndZone");
  // Gives a zone node the component that answers for entering stars; the member pointer picks
  // which flag marks its kind.
  auto zone = [this](Node& node, bool PointMoveStar::*kind) {
    auto part = std::make_unique<PointMoveStar>(node, *this);
    part.get()->*kind = true;
    node.component = std::move(part);
  };
  zone(*Coll.zone, &PointMoveStar::isCheck);
  zone(*end_.zone, &PointMoveStar::isEnd);
  NewSlash = Con.links.layouts.Need(screen, kStarTemplate);
  for (auto [field, node] : {std::pair{"PointShow", PointShow}, {"Coll", Coll.zone}, {"BornPos", BornPos}, {"Stars", Stars},
                             {"TimeShow", TimeShow}, {"ScoreShow", ScoreShow}})
    screen.Expose(std::string("PointGame.") + field, *node);
  operations.Add("PointGame.Check", [this] { Check(); });
  operations.Add(
      "PointGame.PointAdd",
      [this](const OperationArgs& args) {
        // An argument that does not parse as an integer leaves the score alone.
        if (int add = 0; utf8::ParseInt(args[0], add)) PointAdd(add);
      },
      1);
}

void PointGame::GameLoad(const std::string& Which, int /*How*/) {
  // Comes first so that timers of an earlier round cannot add stars to this one or finish it
  // early.
  End();
  Begin(Which, 0);
  PointShow->text = "准备！！";
  CheckBtn->interactable = true;
  Clock& clock = Con.links.clock;
  // With i from 0 to 4 the stars come at 2, 3, 4, 5 and 6 s. The handles are kept so that End can
  // cancel them.
  for (int i = 0; i < kStars; ++i) timers_.push_back(clock.After(kFirstStar + i, [this] { MakeStar(); }));
  timers_.push_back(clock.After(kEndAt, [this] { Finish(); }));
  running_ = clock.EachFrame([this](float frameTime) { Run(frameTime); });
  startedAt_ = clock.Now();
  ShowHud(startedAt_);
}

void PointGame::ShowHud(double now) {
  const double left = std::max(0.0, kEndAt - (now - startedAt_));
  // Rounds up, so 4.2 s left reads 5. The tiny subtraction absorbs rounding error: 5.0000000001
  // reads 5, not 6.
  TimeShow->text = "剩余" + std::to_string(static_cast<int>(std::ceil(left - 1e-9))) + "秒";
  TimeBar->maxValue = static_cast<float>(kEndAt);
  TimeBar->value = static_cast<float>(left);
  // The score and what it would pay now, as the end pays it.
  const int gain = kPayPerPoint * Point;
  ScoreShow->text = "得分 " + std::to_string(Point);
  // A loss brings its own minus sign, so just gains and zero get a plus: 3 points read +6, -1
  // reads -2.
  if (Pays()) ScoreShow->text += " · " + TarValue + (gain < 0 ? "" : "+") + std::to_string(gain);
}

void PointGame::MakeStar() {
  if (!NewSlash) return;  // the layout problem is reported; the game runs on without stars
  Node& star = Stars->Add(NewSlash->Clone());
  const Rect born = Placed(*BornPos), holder = Placed(*Stars);
  // The star is a child of Stars, so its birth point is taken relative to that holder.
  star.rect.x = born.x - holder.x;
  star.rect.y = born.y - holder.y;
  auto part = std::make_unique<PointMoveStar>(star, *this);
  part->isMove = true;
  part->MoveSpeed = Con.links.random.RangeF(kSlowest, kFastest);
  star.component = std::move(part);
  star.Cue("Create");
}

void PointGame::Run(float frameTime) {
  // A panel closed from outside ends the game: nothing runs on unseen, nothing is paid.
  if (!PointShow->Active()) return End();
  ShowHud(Con.links.clock.Now() + frameTime);  // as the frame ends, as the player sees it
  for (const auto& star : Stars->Children())
    if (auto* part = star->Get<PointMoveStar>()) part->Move();
  // Stars to remove are gathered first, as removing one inside the loop would change the list
  // being walked.
  std::vector<Node*> gone;
  for (const auto& star : Stars->Children()) {
    for (const TriggerArea* area : {&Coll, &end_}) {
      if (area->Holds(*star) && area->zone->Get<PointMoveStar>()->Enter(*star)) {
        gone.push_back(star.get());
        // One zone is enough; a star listed twice would be removed twice, the second time through
        // a dangling pointer.
        break;
      }
    }
  }
  for (Node* star : gone) Stars->Remove(star);
}

void PointGame::Check() {
  if (running_ == 0) return;  // the game is over: taps count for nothing
  // A tap costs one point but the score stops at -1: 2 becomes 1, 0 becomes -1, and -1 stays.
  Point = Point < 0 ? -1 : Point - 1;
  ShowPoint();
  Coll.zone->SetTrigger("isCheck");
  Coll.enabled = true;
  // Each tap keeps the zone on for its own full moment.
  Clock& clock = Con.links.clock;
  // Without this, taps at 0 and 0.08 s would close the zone at 0.1 s instead of 0.18 s.
  clock.Cancel(closing_);
  closing_ = clock.After(kCheckOpen, [this] {
    Coll.enabled = false;
    closing_ = 0;
  });
}

void PointGame::PointAdd(int Add) {
  // A negative score is replaced, not added to: -1 and an Add of 2 give 2, while 3 gives 5.
  Point = Point < 0 ? Add : Point + Add;
  ShowPoint();
}

void PointGame::ShowPoint() {
  PointShow->text = "得分" + std::to_string(Point);
  ShowHud(Con.links.clock.Now());
}

void PointGame::Finish() {
  // End leaves Point and TarValue as they are, so the result can still be shown and paid: 3 points
  // pay 6, -1 costs 2.
  End();
  ShowHud(Con.links.clock.Now());
  Pay(kPayPerPoint * Point);
}

void PointGame::End() {
  Clock& clock = Con.links.clock;
  for (Clock::Handle timer : timers_) clock.Cancel(timer);
  timers_.clear();
  clock.Cancel(running_);
  clock.Cancel(closing_);
  running_ = closing_ = 0;
  Coll.enabled = false;
  Stars->RemoveChildren();
  CheckBtn->interactable = false;
}

}  // namespace dw
