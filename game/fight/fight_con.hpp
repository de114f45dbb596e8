#pragma once
// The battle controller: one for the battle screen's whole life, reset by FightLoad. Its members
// live in files by concern:
//   fight_con.cpp        binding the battle screen, the operations by name
//   fight_setup.cpp      FightLoad, ValueEqu, Fresh, CharFresh, ShowRelic
//   fight_placement.cpp  Summon
//   fight_piles.cpp      draws, hands, draw piles, the presentation objects
//   fight_damage.cpp     hits, armour, healing, energy, poison
//   fight_deaths.cpp     enemy deaths: the rules by name, death effects, the victory that follows
//   fight_commands.cpp   the battle's value commands
//   fight_effects.cpp    triggered reactions (tables in fight_reactions_*.cpp), special effects
//                        (fight_special_effects.cpp), dreams (fight_dreams.cpp)
//   fight_turns.cpp      the turn cycle and delayed commands (the presentation queues and
//                        pump in fight_pump.cpp)
//   fight_enemies.cpp    the enemies' actions; their powers (fight_enemy_powers.cpp) and
//                        descriptions (fight_char_check.cpp)
//   fight_allies.cpp, fight_weather.cpp, fight_props.cpp   allies, weather, props in battle
//   fight_end.cpp, fight_chatter.cpp   victory, defeat and the battle's settlement; chatter
//   fight_keys.cpp       playing by the driver's command and from the keyboard
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/content/combat_records.hpp"
#include "game/fight/floating_texts.hpp"
#include "game/run/panel_con.hpp"

namespace dw {

class Card;
class Node;

class FightCon : public PanelCon {
 public:
  using PanelCon::PanelCon;
  void Bind(Screen& screen, Node& canvas, Operations& operations) override;

  // ---- The player's values for the battle ----
  int MaxBlood = 0;
  int Blood = 0;
  int Arm = 0;
  int EnergyLeft = 0, EnergyLeftMax = 0;
  int EnergyRight = 0, EnergyRightMax = 0;
  int Str = 0;
  int Excite = 0;  // temporary strength
  int Agi = 0;
  int Vigil = 0;  // temporary agility
  int Int = 0;
  int Idea = 0;  // temporary intellect

  // ---- The player's states: active while 1 or more ----
  int PBurn = 0;
  int PBlood = 0;
  int PPois = 0;
  int PConfuse = 0;
  int PDisabled = 0;
  int PFragile = 0;
  int PDream = 0;  // woven layers
  int PImmune = 0;
  int PEmpathy = 0;
  int PMeat = 0;  // flesh layers

  // ---- Piles: lists of card entries (a name, or a name "/" an add-on) ----
  std::vector<std::string> DrawCardLeft, DeadCardLeft, DrawCardRight, DeadCardRight;
  std::vector<std::string> KillDreamCard, CurseDreamCard;  // the dreams' cards, from the battle settings

  // ---- Flags and names ----
  bool isBoss = false;
  bool canUseCard = true;  // no enemies' phase runs before the first battle
  std::string BossName;

  // ---- Slots ----
  std::array<XEnemyDate, 3> Enemy;  // left, middle (the main enemy), right; empty while Name is empty
  std::array<Node*, 3> Enemys = {};  // their anchors on the screen
  std::array<bool, 3> IntentUnknown = {};  // placed while the enemies act: no intent to show until the turn
  std::array<AllyDate, 2> Ally;
  std::array<Node*, 2> Allys = {};

  // ---- Turn-scoped lists ----
  FightSpeDate Special;
  std::vector<std::string> RoundEffect;
  std::vector<std::string> NextRoundEffect;
  std::vector<EffectDate> PEffectWait;
  WeatherDate Weather;

  // ---- Display links ----
  Node* CardListLeft = nullptr;
  Node* CardListRight = nullptr;
  Node* Effect = nullptr;  // the effect layer; its "SpeEffect" holds the dream and tip markers
  Node* BloodText = nullptr;
  Node* EnergyLeftText = nullptr;
  Node* LeftName = nullptr;
  Node* LeftSpeak = nullptr;
  Node* EnergyRightText = nullptr;
  Node* RightName = nullptr;
  Node* RightSpeak = nullptr;
  Node* CardDes = nullptr;
  Node* EnemyActing = nullptr;
  Node* CharDes = nullptr;
  Node* BuffPanel = nullptr;
  Node* SkillPanel = nullptr;
  Node* PlayerPos = nullptr;
  Node* StrText = nullptr;
  Node* AgiText = nullptr;
  Node* SpeCardDes = nullptr;
  Node* AddCardDes = nullptr;
  Node* WeatherTran = nullptr;
  Node* RelicList = nullptr;
  Node* CardUseEffect = nullptr;
  Node* Speak = nullptr;
  Node* PropTran = nullptr;
  Node* PlayEffectPos = nullptr;
  Node* Panel = nullptr;  // the battle screen, "FightPanel"
  Node* LifeBar = nullptr;      // "Slider": the lost share of life in percent
  Node* PlayerArm = nullptr;    // the armour display; its "Text" shows Arm
  Node* PlayerValue = nullptr;  // holds the prop button "CheckProp"
  Node* TeachPanel = nullptr;   // the tutorial of the profile's first battle; "One"/"Close" closes it
  Node* TimelyDrag = nullptr;   // where a dragged card sits, outside its hand
  Node* Timely = nullptr;       // the holder of floating texts over everything
  Node* Sky = nullptr;          // the picture of the place the battle is fought in
  Node* DrawPileCount = nullptr;  // the counts on the "抽牌库" and "弃牌库" buttons
  Node* DeadPileCount = nullptr;

  // ---- Setup and refresh (fight_setup.cpp) ----
  // "1" leaves a slot empty.
  void FightLoad(const std::string& EnemyLeft, const std::string& Boss, const std::string& EnemyRight);
  void ValueEqu();
  void Fresh();
  void CharFresh();
  void ShowRelic();
  // The pair's portraits beside the player's values, after the characters' names.
  void ShowPortraits();

  // ---- Placement (fight_placement.cpp) ----
  void Summon(int Count, const std::string& Name);
  // The intent icons of the figure in `Count` for its current attack.
  void ShowAtkIcons(int Count);

  // ---- Piles, hands and presentation (fight_piles.cpp) ----
  void DrawLeft(int Count);
  void DrawRight(int Count);
  void AddHandLeft(const std::string& Name);
  void AddHandRight(const std::string& Name);
  void PutCardHand(const std::string& Name, const std::string& Pos);   // "Left", "Right" or "Rand"
  void PutCardStore(const std::string& Name, const std::string& Pos);  // "Left", "Right" or "Rand"
  // Presentation at a place of the screen (`Pos` as Place reads it).
  void CreatObj(const std::string& Obj, const std::string& Pos);
  void CreatEffect(const std::string& Effect, const std::string& Pos);
  void AnimEffect(const std::string& Which);  // "Blood", "Arm" or "Energy"
  void ThrowObj(const std::string& Obj, const std::string& Pos, const std::string& Effect);
  // The hand cards of a side, in display order.
  std::vector<Card*> Hand(const std::string& side);
  // Names of the effect-object templates CreatObj and ThrowObj may make.
  std::vector<std::string> ThrowEffect;
  // A place of the battle screen: "Enemy0".."Enemy2", "Ally0", "Ally1", "Player", or a path under
  // the battle screen ("Effect/Middle"); nullptr when there is none.
  Node* Place(const std::string& Pos) const;
  // Cards spread over the width of their hand, overlapping when many.
  void FitHand(Node& hand) const;
  // The pile buttons' counts from the piles as they are now.
  void ShowPileCounts();

 private:
  // A new hand card at the end of a side's hand, made from "CardPre"; nullptr without its record.
  Card* CreatCard(const std::string& Name, const std::string& CardAdd, const std::string& side);
  void Draw(const std::string& side, int Count);

 public:

  // ---- Damage, armour and states (fight_damage.cpp, fight_deaths.cpp) ----
  void PTakeDam(int Dam);
  void PBloodAdd(int Add);
  void PArmAdd(int Add);
  void PEnergyAdd(int Add, const std::string& Which);   // "Left", "Right" or "Both"
  void PEnergyCost(int Cost, const std::string& Which);  // "Left", "Right" or "Both"
  void TakeDam(int Count, int Dam, const EffectDate* effectDate);
  void TakeArm(int Count, int Add);
  void BloodAdd(int Count, int Add);
  void TriggerState(int Count, const std::string& State);
  void Dead(int Count);
  void CheckEnemyState();
  // The enemy speech bubble shows a line.
  void EnemySpeak(const std::string& Line);

 private:
  // The deaths by the dying enemy's name (fight_deaths.cpp).
  void DeathByName(int Count);
  // Set while the "剑常侍"/"术常侍" hand-over kills the enemy beside, so that death cannot hand
  // over again (two such guards side by side would otherwise hand over without end).
  bool inGuardHandOver = false;

 public:

  // ---- Value commands (fight_commands.cpp) ----
  void PValueCon(int isPure, const std::string& Value);
  void ValueCon(int Count, const std::string& Value);

  // ---- Triggered effects, special effects and dreams (fight_effects.cpp) ----
  void EffectDo(const std::string& Condition, const std::string& Des = "");
  void SpeEffect(const std::string& Effect, const std::string& Who = "");
  void EnterDream(const std::string& Which);
  // The dream's upkeep at the end of a player turn: the active dream consumes its woven layers and
  // grows dearer, and ends when none are left (the turn cycle calls it).
  void DreamUpkeep();
  // Queues a floating text at the player (the reactions' labels; the presentation pump shows it).
  void AddPEffect(const std::string& Des);

  // ---- The turn cycle, its delayed commands and the presentation queues (fight_turns.cpp,
  //      fight_pump.cpp) ----
  // Ends the player's turn and starts the enemies' phase. It does not ask whether a phase already
  // runs: the end-turn button's operation "FightCon.ActOver" refuses then; enemy powers call it.
  void ActOver();
  // One step of the enemies' phase: 0 the allies, 1 to 3 enemy slots 0 to 2, 4 the next turn;
  // each step schedules the next 0.6 s later.
  void ActOver(int Count);
  void ActStart();
  void PBuffDown();
  void TriggerTimeEffect();
  void GetRoundEffect(const std::string& Effect);
  // Queues a presentation record for the enemy in `Count`.
  void AddEffect(int Count, const std::string& Text, const EffectDate* effectDate);
  // The presentation pump: at most one record per enemy slot and one for the player.
  void CheckEffect();
  // The next hand is being dealt: every floating text of the turn before goes, and the records
  // still queued from it will show none.
  void DealTexts();
  TextTurn Texts;
  // The battle is over: the steps of an enemies' phase still waiting never run, and the battle is
  // out of the phase (canUseCard, the end-turn button) as a turn start leaves it. Lose calls it;
  // a won battle's phase stops by itself at its next step (the run's count of battles won rose).
  void StopEnemyPhase();
  Node* EndTurn = nullptr;  // the end-turn button, not interactable while the enemies act

 private:
  // Binds the end-turn button and starts the pump for the battle screen's life (Bind calls it).
  void BindTurns(Screen& screen, Operations& operations);
  // Runs the waiting delayed commands once, with the repeat of "时光回响".
  void RunNextRoundEffect();
  std::uint64_t EnemyPhase = 0;  // the clock's handle of the phase's next step; 0 when none waits
  int EnemyPhaseWins = 0;        // the run's battles won when the phase began: a victory ends it

 public:

  // ---- The enemies' actions (fight_enemies.cpp), powers (fight_enemy_powers.cpp) and
  //      descriptions (fight_char_check.cpp) ----
  // The enemy in the slot acts on its intent, cools its attacks down and chooses the next one.
  void EnemyAct(int Count);
  // The powers of the slot's enemy for the moment; "用卡时" runs those of all three slots.
  void EnemyPowDo(const std::string& Condition, int Count);
  // Fills and shows the description panel for a pressed enemy figure.
  void CharCheck(Node& figure);

  // ---- Allies, weather and props (fight_allies.cpp, fight_weather.cpp, fight_props.cpp) ----
  // Registers "FightCon.CheckAlly N", "FightCon.ChechWeather", "FightCon.WeatherUse",
  // "FightCon.CheckProp", "FightCon.UseProp Left|Right" and binds the controls to them.
  void BindAlliesWeatherProps(Screen& screen, Operations& operations);
  void SummonAlly(const std::string& Name);
  // An ally's share of a player hit: its life falls, its figure shows the loss, and it may die.
  void AllyTakeDam(int Count, int Dam);
  void AllyDead(int Count);
  void AllyAtk();
  void AllyValueCon(int Count, const std::string& Value);
  void CheckAlly(int Count);
  void ChechWeather();
  void WeatherUse();
  // The weather's charge and periodic entries for the turn now starting (the turn start calls it).
  void WeatherRoundEffect();
  void CheckProp();
  // Refused while the prop is cooling down, so a second click cannot use it again.
  void UseProp(const std::string& Which);
  Node* OtherDes = nullptr;  // the description beside the player: allies and the weather

 private:
  // The number of a command text: `count` characters from its fifth on; 0, with a complaint, if
  // they are not digits.
  static int CommandNumber(const std::string& Value, size_t count);
  // A description line for a command: "\n", the target, its first four characters, its number
  // (as CommandNumber reads it) and "点"; empty for no command.
  static std::string CommandLine(const char* target, const std::string& Value, size_t count);
  void ShowOtherDes(const std::string& Des, bool canUseWeather);
  void ClearAllyFigure(size_t slot);

 public:

  // ---- The battle's end and the chatter (fight_end.cpp, fight_chatter.cpp) ----
  // The main enemy is beaten: life written back, the gold of a victory, the reward, what follows a
  // story boss, the count of battles won.
  void Victory();
  // The player falls: the killer is recorded and the game screen reloads from the last run file
  // (the prologue's loss goes on in the ward instead).
  void Lose();
  // The run's settlement on the death screen, the same as the death screen's own control.
  void Settlement();
  // At a player turn's end the main enemy may say one of its lines.
  void RandSpeak();

  // ---- Playing by the driver's command and from the keyboard (fight_keys.cpp) ----
  // Drags card `index` of hand `side` ("Left" or "Right") over enemy slot `slot` (0 to 2) and
  // releases it there: a card that cannot be played goes back as after any failed drag. False,
  // with `error`, when the hand has no such card.
  bool PlayCard(const std::string& side, size_t index, int slot, std::string& error);
  // The keys act while the battle is the topmost thing seen, it is the player's turn and no card
  // is held.
  bool TakesKeys() const;
  // Card `n` (from 0) of the hands as they are shown, the left hand first, played on the target.
  // False when the keys do not act now or there is no such card or no target.
  bool PlayShownCard(size_t n);
  // The enemy slot the keys aim at: the one chosen while its enemy lives, else the next living
  // one; on a new battle the first living enemy. -1 when no enemy lives.
  int KeyTarget() const;
  // Aims at the next living enemy (`step` 1) or the one before (-1); false when the keys do not
  // act now or no enemy lives.
  bool CycleKeyTarget(int step);
  // Ends the turn as a click on the end-turn button does, while the button can be clicked.
  bool EndTurnByKey();
  // Marks the target on its enemy figure ("Target"), and no other, and while the keys are in use
  // shows on each hand card's cap ("Key") the number key that plays it (the window does it every
  // frame, as enemies fall and come and cards come and go).
  void ShowKeyMarks();
  // The player takes to the keys (a battle key is pressed) or to the pointer again.
  void UseKeys(bool inUse) { keysInUse_ = inUse; }

 private:
  void AimAt(int slot);
  void ShowKeyCaps();
  int keyTarget_ = 0;  // the slot last aimed at
  bool keysInUse_ = false;
};

}  // namespace dw
