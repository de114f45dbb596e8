#pragma once
// The game screen's main controller: the start sequence and the hubs with their calendars, the
// dialogue runner, the value commands and gift moments, the rewards and the entries into battles,
// boards, the shop, the rest and the prop panel, and the settlements. Its operations live in files
// by concern (control_start.cpp, control_hub.cpp, control_values.cpp, control_dialogue.cpp,
// control_rewards.cpp, control_entries.cpp, control_settlement.cpp, control_seed.cpp,
// control_speed.cpp); each concern binds its own elements of the screen and registers its own
// operations as "Control.NAME".
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/clock.hpp"
#include "engine/xlsx_con.hpp"

namespace dw {

class AdvertService;
enum class RunEnd;
class AllRes;
class AudioCon;
class CardBuyCon;
class CardUpCon;
class ChoseCon;
class DarkText;
class FightCon;
class JumpCon;
class Layouts;
class Node;
class Operations;
class Random;
class RewardTrue;
class SaveAndLoad;
class ScenePanelCon;
class Screen;
class SmallGameCon;
class TowerCon;
struct DiaCon;
struct XDiaDate;
struct SaveDate;
struct Services;

// What the controller reaches on its screen; the controllers are owned by the screen.
struct ControlLinks {
  Screen& screen;
  Services& services;
  AllRes& res;
  SaveAndLoad& persist;
  AudioCon& music;
  RewardTrue& reward;
  Random& random;
  const Layouts& layouts;
  Clock& clock;
  AdvertService& advert;  // rewarded videos: re-draws of offers, the doubled settlement
};

class Control {
 public:
  explicit Control(ControlLinks links);
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  // Finds every element of the screen the controller uses (under `canvas`) and registers the
  // operations; the screen's controllers must be set first.
  void Bind(Node& canvas, Operations& operations);

  // ---- Links to the screen's controllers (set by the screen before Bind) ----
  DiaCon* Dia = nullptr;
  FightCon* Fight = nullptr;
  TowerCon* Tower = nullptr;  // the tower map controller `TowerCon`
  CardBuyCon* CardBuy = nullptr;
  CardUpCon* CardUp = nullptr;  // the card upgrade controller `CardUpCon`
  JumpCon* Jump = nullptr;      // the dice board controller `JumpCon`
  SmallGameCon* SmallGame = nullptr;
  ChoseCon* Chose = nullptr;
  DarkText* darkText = nullptr;
  ScenePanelCon* ScenePanel = nullptr;

  // ---- Start and hub (control_start.cpp, control_hub.cpp) ----
  Node* TranAnim = nullptr;      // trigger "Tran" plays a transition
  Node* ValueTipAnim = nullptr;  // the value notice; its first child holds the text
  Node* SickHouse = nullptr;     // the hubs: "SickHouse", "Dream", "Malice", "Train"
  Node* DeadPanel = nullptr;
  Node* DeadSettlement = nullptr;  // "DeadPanel"/"Settlement"
  Node* DeadChar = nullptr;        // "DeadPanel"/"End"/"Char": the companion's picture
  Node* DeadSpeak = nullptr;       // "DeadPanel"/"End"/"Speak": her line
  Node* EndPanel = nullptr;   // shown by an ending, with one child per ending and "Settlement"
  Node* FightPanel = nullptr;  // the battle screen
  Node* Map = nullptr;         // the place panel "MapPanel"

  // The start sequence: resumes the hub or the map, or begins a fresh run; the death screen; the
  // special openings.
  void Start();
  void ShowDeadPanel();
  void EnterSickHouse(const std::string& Which);
  void DateFresh();
  void SickTimePass();
  void EnterTower(const std::string& Name);
  void EnterTrain(const std::string& Which);
  void RandTalk();
  void ALSSpeak();
  void EnterScenePanel(const std::string& Where);
  void GameLoad(const std::string& Date);
  void TimePass();

  // ---- Value commands and gift moments (control_values.cpp) ----
  void ValueCon(const std::string& Value);
  void GoldUse(int How);
  void GoldAdd(int How);
  void StrUp(int Add);
  void AgiUp(int Add);
  void IntUp(int Add);
  void BloodMaxCon(int Count);
  void BloodCon(int Count);
  void BloodProCon(int Pro);
  void GiftCon(const std::string& Condition);
  void GetRandValue();

  // ---- Dialogue runner (control_dialogue.cpp) ----
  Node* DiaName = nullptr;  // the speaker's name text
  Node* NameObj = nullptr;  // the speaker's name plate
  Node* TextSpeedShow = nullptr;
  int TextSpeed = 30;  // characters per second, 10 to 50
  void SwitchToDia(const std::string& DiaName);
  void EnterDia(const std::string& diaName);
  void DiaNext();
  void DiaJump();
  void DiaSpeedCon(int How);
  void Typewriter(float frameTime);  // every frame

 private:
  void ShowChoses(const XDiaDate& dialogue);  // the closing choice buttons of the dialogue on show

 public:
  // ---- Rewards (control_rewards.cpp) ----
  Node* Reward = nullptr;  // holds "FightReward"
  Node* Relic = nullptr;   // the relic reward panel
  const Node* CardChosePre = nullptr;
  const Node* RelicPre = nullptr;
  int TrainCardGet = 15;
  int TrainUpGet = 7;
  int TrainRelicGet = 5;
  void GetFightReward();
  void CardRewardFresh(const std::string& Type);
  void GetCardPowReward();
  void GetRelicReward();
  void FreshRelicReward();
  void ShowRelicReward();
  void GetTrainFightReward();
  void GetTrainCardPowReward();
  void GetTrainRelicReward();
  void CardAdd();

 private:
  // The reward panels' parts, found once by BindRewards.
  Node* FightReward = nullptr;
  Node* RewardGiveUp = nullptr;
  Node* RewardADWatch = nullptr;
  Node* GiveUpToState = nullptr;
  Node* CardChose = nullptr;  // the offered cards
  Node* ReGive = nullptr;     // one pool button per character
  Node* RewardCardDes = nullptr;
  Node* RelicADWatch = nullptr;
  Node* RelicList = nullptr;  // the offered relics
  Node* RelicFate = nullptr;  // the fate points a re-draw spends from
  Node* RelicCheckList = nullptr;
  Node* TrainCardGetBtn = nullptr;
  Node* TrainLevUpBtn = nullptr;
  Node* TrainRelicGetBtn = nullptr;
  // Shows and enables the pool button of each character of the pair.
  void OpenPairPools();
  // Gathers the candidates and offers four of them under the relic panel's "List".
  void DrawRelicOffer();
  // Spends one use of a training reward; false, with its button disabled, when none is left.
  bool TakeTrainUse(int& count, Node& button);
  // The card reward's own controls: give the card up for a value command, or watch an advert to
  // choose a pool again; the relic panel's advert re-draws its offer for free.
  void CardGiveUp(const std::string& Value);
  void CardRewardAD();
  void RelicRewardAD();

 public:
  // ---- Entries into battles, boards, the shop, the rest and the props (control_entries.cpp) ----
  Node* RestPanel = nullptr;
  Node* PropCon = nullptr;
  const Node* PropPre = nullptr;
  std::string ChosedProp;
  void EnterFight(const std::string& Enemys);
  void EnterJump(const std::string& JumpName);
  void EnterShop();
  void EnterRest();
  void EnterProp();
  void PropChose(const std::string& Where);

 private:
  Node* RestChoses = nullptr;
  Node* PropList = nullptr;
  Node* PropMessage = nullptr;  // "PropMessage"/"Text": describes the prop picked
  Node* LeftPropText = nullptr;
  Node* LeftCDText = nullptr;
  Node* RightPropText = nullptr;
  Node* RightCDText = nullptr;
  // Writes both sides' prop names and cool-downs.
  void ShowPropSides();

 public:
  // ---- Settlements (control_settlement.cpp) ----
  int DoubleFateTimely = 0;
  void Settlement();
  void EndSettlement();
  void TrainSettlement();
  void ADDouble();
  // The summary a run's settlements show.
  static std::string RunSummary(const SaveDate& run);

 private:
  Node* DeadSettlementDes = nullptr;
  Node* EndSettlementPanel = nullptr;
  Node* EndSettlementDes = nullptr;
  // Settles the run in one step (SaveAndLoad::Settle) and shows `panel` with `text` in `des`. A run
  // is settled once: while its panel shows, a second press of the control does nothing.
  void SettleRun(Node& panel, Node& des, const std::string& text, int points, RunEnd end, const std::string& ending);

 public:
  // ---- The run's seed (control_seed.cpp) ----
  // The seed as the status and settlement panels show it ("种子 N"); "" for a run from an older
  // file, which has none.
  static std::string RunSeedText(const SaveDate& run);

 private:
  std::vector<Node*> SeedTexts;  // the settlement panels' seed lines, under their summaries
  // A new run re-seeds the random source with a seed of its own and keeps it in the run record.
  void SeedNewRun();
  void ShowRunSeed();

 public:
  // ---- Game speed in the battles and on the dice boards (control_speed.cpp) ----
  // Steps the speed ×1 → ×2 → ×3 → ×1; the speed chosen lasts for the session.
  void GameSpeed();
  // The speed controls show the speed chosen (also where the settings panel changed it).
  void ShowSpeed();

 private:
  std::vector<Node*> SpeedPanels;  // the battle and the board: the speed runs while one is on top
  std::vector<Node*> SpeedTexts;   // their speed controls' texts
  bool SpeedInPlay = false;        // the chosen speed runs now
  bool SpeedPanelOnTop(const Node& canvas) const;

 public:
  // ---- Dialogue import, a development tool (control_import.cpp) ----
  XLSXCon XLSX;  // reads the dialogue workbook
  // ReadDia replaces the registry's dialogues with the workbook's; ReadTarDia appends the dialogue
  // of row Tar (an earlier one of the same name is still the one found). On a bad workbook the
  // dialogues stay as they were and `error` names the row and column.
  bool ReadDia(std::string& error);
  bool ReadTarDia(int Tar, std::string& error);

  std::string CardCheckBack;  // the last text of the card description composer
  // Composes the description of a card (or deck entry) of the content's card list into CardCheckBack.
  void CardCheck(const std::string& Name);

  ControlLinks links;

 private:
  // Binds each member as "Control.NAME": one without arguments, one taking a text, one taking a
  // number (a control whose argument is not a number does nothing).
  using Plain = void (Control::*)();
  using WithText = void (Control::*)(const std::string&);
  using WithNumber = void (Control::*)(int);
  void AddOperations(Operations& operations, std::initializer_list<std::pair<const char*, Plain>> members);
  void AddTextOperations(Operations& operations, std::initializer_list<std::pair<const char*, WithText>> members);
  void AddNumberOperations(Operations& operations, std::initializer_list<std::pair<const char*, WithNumber>> members);

  // Each concern's elements and operations.
  void BindHub(Node& canvas, Operations& operations);
  void BindValues(Operations& operations);
  void BindDialogue(Node& canvas, Operations& operations);
  void BindRewards(Node& canvas, Operations& operations);
  void BindEntries(Node& canvas, Operations& operations);
  void BindSettlement(Node& canvas, Operations& operations);
  void BindSeed(Node& canvas);
  void BindSpeed(Node& canvas, Operations& operations);

  int DiaCount = 0;  // the next line of the dialogue on show
};

}  // namespace dw
