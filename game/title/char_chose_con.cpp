/*
 * Lets the player pick the left and right character of a run and unlock the locked ones. A pick of
 * an available character writes its start deck and name into the run record and then shows it on
 * its side; a pick of a locked one only opens the lock panel. The unlock there is either paid with
 * fate points or granted through the reward callback. The label texts are working state: LeftName
 * and RightName decide which buttons are disabled, and LockName tells both unlock paths which
 * character is meant, so they must hold plain character names.
 */
#include "game/title/char_chose_con.hpp"

#include <initializer_list>
#include <string_view>
#include <utility>

#include "engine/advert.hpp"
#include "engine/node.hpp"
#include "engine/operations.hpp"
#include "game/screens/date_screen.hpp"
#include "game/screens/refusal.hpp"

namespace dw {

namespace {

constexpr const char* kRewardKind = "解锁角色";

// Every button of both rows that names a character.
template <class Act> void EachCharButton(std::initializer_list<Node*> rows, Act act) {
  // A child whose name matches no character is passed over, so the action gets a real character.
  for (Node* row : rows)
    for (const auto& button : row->Children())
      if (const Character* character = FindCharacter(button->name)) act(*button, *character);
}

}  // namespace

CharChoseCon::CharChoseCon(DateScreen& screen)
    : Con(screen.Res), AD(screen.Advert), reward_(screen.Reward) {
  Node& panel = screen.Need(screen.Canvas, "CharChose");
  // Each element by its path in the panel; the driver reaches it as "@CharChoseCon." and its name.
  static constexpr std::pair<Node* CharChoseCon::*, std::string_view> fields[] = {
      {&CharChoseCon::LeftChars, "Left/LeftChars"}, {&CharChoseCon::RightChars, "Right/RightChars"},
      {&CharChoseCon::LeftPic, "Left/LeftPic"},     {&CharChoseCon::RightPic, "Right/RightPic"},
      {&CharChoseCon::LeftName, "Left/LeftName"},   {&CharChoseCon::RightName, "Right/RightName"},
      {&CharChoseCon::LeftDes, "Left/LeftDes"},     {&CharChoseCon::RightDes, "Right/RightDes"},
      {&CharChoseCon::LockPanel, "LockPanel"},      {&CharChoseCon::LockName, "LockPanel/Box/LockName"},
      {&CharChoseCon::LockDes, "LockPanel/Box/LockDes"},
  };
  for (const auto& [field, path] : fields) {
    this->*field = &screen.Need(panel, std::string(path));
    // The exposed name is the last part of the path: "Left/LeftPic" gives "LeftPic". "LockPanel"
    // has no slash, so rfind returns npos, npos + 1 wraps to 0 and the whole path is used.
    screen.Expose("CharChoseCon." + std::string(path.substr(path.rfind('/') + 1)), *(this->*field));
  }
  // These look inside LockPanel, which the loop above has just set.
  costText_ = &screen.Need(*LockPanel, "Box/CostTip/Text");
  unlockPoint_ = &screen.Need(*LockPanel, "Box/UnlockPoint");

  // Each row needs every character's button with its lock mark; each shows its character's picture.
  for (Node* row : {LeftChars, RightChars}) {
    for (const Character& character : Characters()) {
      Node& button = screen.Need(*row, character.Name);
      // CharFresh takes the mark by index 2, hence at least three children.
      if (button.ChildCount() < 3)
        screen.AddProblem("CharChose: " + row->name + "/" + character.Name + ": the lock mark (the third child) is missing");
      if (Node* pic = button.Find("Pic")) {
        pic->pictureList = "CardPics";
        pic->picture = Con.CardPics.Find(character.Pic);
      }
    }
  }

  // A side whose recorded name is no character keeps the layout's texts. Fresh has to follow,
  // since it reads the names written here.
  for (Side side : {Side::Left, Side::Right})
    if (const Character* character = FindCharacter(Cards(side).Name)) ShowChar(side, *character);
  Fresh("");
  reward_.UnLockChar = [this] { UnLockChar(); };
}

// A record with fewer than two entries is grown before indexing, so even a lookup can change the
// record.
CardList& CharChoseCon::Cards(Side side) {
  auto& cards = Con.SaveDate.Cards;
  if (cards.size() < 2) cards.resize(2);
  return cards[side == Side::Left ? 0 : 1];
}

CardList& CharChoseCon::LeftCards() { return Cards(Side::Left); }
CardList& CharChoseCon::RightCards() { return Cards(Side::Right); }

// Despite its name, isLockChar holds the unlocked characters, their names strung together without
// a separator. The test is a plain substring search, so a lockable character's name must not be
// contained in another's.
bool CharChoseCon::Unlocked(const std::string& name) const {
  return Con.GlobalDate.isLockChar.find(name) != std::string::npos;
}

void CharChoseCon::ChoseLeftChar(const std::string& Name) { ChoseChar(Side::Left, Name); }
void CharChoseCon::ChoseRightChar(const std::string& Name) { ChoseChar(Side::Right, Name); }

// A locked pick leaves the side's deck and current choice as they were, and an unknown name
// changes nothing. Choosing the current character again puts its start deck back.
void CharChoseCon::ChoseChar(Side side, const std::string& name) {
  if (const Character* character = FindCharacter(name)) {
    if (character->Lockable && !Unlocked(name)) {
      ShowLockPanel(side, *character);
    } else {
      CardList& cards = Cards(side);
      cards.AllCard = character->Deck(side);
      cards.Name = name;
      ShowChar(side, *character);
    }
  }
  Fresh(name);
}

void CharChoseCon::ShowChar(Side side, const Character& character) {
  const bool left = side == Side::Left;
  Node& pic = *(left ? LeftPic : RightPic);
  pic.pictureList = "CardPics";
  pic.picture = Con.CardPics.Find(character.Pic);
  (left ? LeftDes : RightDes)->text = character.Des(side);
  (left ? LeftName : RightName)->text = character.Name;
}

// The name written here is what UnlockCharPoint and UnLockChar read back later. With 80 points the
// text says 100 needed and 80 held, and the button is unusable; exactly 100 is enough.
void CharChoseCon::ShowLockPanel(Side side, const Character& character) {
  LockPanel->shown = true;
  costText_->text = "命运点数\n需要[" + std::to_string(kCharUnlockPrice) + "]\n当前[" +
                    std::to_string(Con.GlobalDate.FatePoint) + "]";
  SetUsable(*unlockPoint_, Con.GlobalDate.FatePoint >= kCharUnlockPrice);
  LockName->text = character.Name;
  LockDes->text = character.Des(side);
}

void CharChoseCon::Fresh(const std::string& /*Name*/) {
  EachCharButton({LeftChars, RightChars}, [this](Node& button, const Character&) {
    // Both names are tested for both rows, so the character chosen on one side cannot be clicked
    // on the other either.
    button.interactable = button.name != LeftName->text && button.name != RightName->text;
  });
  CharFresh();
}

void CharChoseCon::CharFresh() {
  EachCharButton({LeftChars, RightChars}, [this](Node& button, const Character& character) {
    // The mark of a character that needs no unlock is left as the layout has it.
    if (Node* mark = button.Child(2); mark && character.Lockable) mark->shown = !Unlocked(character.Name);
  });
}

void CharChoseCon::UnlockCharPoint() {
  GlobalDate& global = Con.GlobalDate;
  const Character* character = FindCharacter(LockName->text);
  // Points are spent only on a character still locked; the next global save writes the unlock.
  const bool locked = character && character->Lockable && !Unlocked(character->Name);
  // A refusal leaves the panel open and the points untouched. A character already unlocked gets
  // neither a charge nor a notice.
  if (locked && global.FatePoint < kCharUnlockPrice) {
    ShowRefusal(*unlockPoint_, "命运点数不足");
  } else if (locked) {
    // 130 points become 30. The unlock does not choose the character: the player has to click its
    // button again.
    global.FatePoint -= kCharUnlockPrice;
    global.isLockChar += LockName->text;
    LockPanel->shown = false;
  }
  CharFresh();
}

void CharChoseCon::UnlockCharAD() {
  // Set before the video starts, so the kind is in place when the first callback shows the reward.
  reward_.WhichReward = kRewardKind;
  // A closed video takes back what it was for: a later advert for fate points must not unlock it.
  AD.Play([this] { reward_.Show(); }, [this] { reward_.WhichReward.clear(); });
}

void CharChoseCon::UnLockChar() {
  // Points are not looked at here. A name added twice would not change what Unlocked finds.
  Con.GlobalDate.isLockChar += LockName->text;
  LockPanel->shown = false;
  CharFresh();
}

void CharChoseCon::Register(Operations& operations) {
  const std::pair<const char*, void (CharChoseCon::*)(const std::string&)> withName[] = {
      {"ChoseLeftChar", &CharChoseCon::ChoseLeftChar}, {"ChoseRightChar", &CharChoseCon::ChoseRightChar},
      {"Fresh", &CharChoseCon::Fresh}};
  // The init-capture copies the member pointer into the callback, which outlives this local table.
  // The callbacks also keep this object's address, so it must live as long as they can run.
  for (auto [name, run] : withName)
    operations.Add(std::string("CharChoseCon.") + name, [this, run = run](const OperationArgs& args) { (this->*run)(args[0]); }, 1);
  const std::pair<const char*, void (CharChoseCon::*)()> plain[] = {
      {"CharFresh", &CharChoseCon::CharFresh}, {"UnlockCharPoint", &CharChoseCon::UnlockCharPoint},
      {"UnlockCharAD", &CharChoseCon::UnlockCharAD}, {"UnLockChar", &CharChoseCon::UnLockChar}};
  for (auto [name, run] : plain) operations.Add(std::string("CharChoseCon.") + name, [this, run = run] { (this->*run)(); });
}

}  // namespace dw
