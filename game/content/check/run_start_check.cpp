// What a new run starts from: the characters' start decks and card pools, the run record's decks,
// gifts and relics, and its dice boards.
#include <algorithm>
#include <string>

#include "game/content/check/checks.hpp"
#include "game/content/check/content_check.hpp"
#include "game/content/check/record_refs.hpp"
#include "game/content/content.hpp"
#include "game/title/characters.hpp"

namespace dw {

namespace {

// Checks for each character what a run takes from the card file: the entries of both start decks
// and a card pool of the character's name with at least one card in it.
void CheckCharacters(ContentCheck& check) {
  for (const Character& character : Characters()) {
    const std::string record = "the character " + Quoted(character.Name);
    // The decks are listed by address, so the loop reads them in place instead of copying them.
    for (const auto* deck : {&character.LeftDeck, &character.RightDeck})
      for (const std::string& entry : *deck) NeedDeckEntry(check, kCardsFile, record, entry, "the start deck holds");
    const auto& pools = check.content.Cards;
    // The search leaves out the first pool, so a character's name there does not count. The test
    // for an empty list is needed because begin() + 1 would then lie past the end.
    const auto pool = std::find_if(pools.begin() + (pools.empty() ? 0 : 1), pools.end(),
                                   [&](const CardType& p) { return p.Name == character.Name; });
    if (pool == pools.end())
      check.Report(kCardsFile, record, "no card pool is named after this character (its card rewards)");
    else if (pool->AllCard.empty())
      check.Report(kCardsFile, record, "the card pool of this character is empty");
  }
}

// A cell's content: a fight (its Name), a dialogue (its Tar) or an event.
void CheckCell(ContentCheck& check, const std::string& board, const JumpDate& cell, const std::string& what) {
  // The Type decides which field is looked at, and the others are not checked. The match is exact,
  // so "fight" ends in the last branch as an unknown Type, while an empty Type passes with nothing
  // checked.
  if (cell.Type == "Fight")
    NeedEnemyGroup(check, kNewRunFile, board, EnemyList::Main, cell.Name, what + " fights");
  else if (cell.Type == "Dia")
    NeedName(check, kNewRunFile, board, NameKind::Dialogue, cell.Tar, what + " opens");
  else if (cell.Type == "Thing")
    CheckEvent(check, kNewRunFile, board, cell.Thing, what + " event");
  else if (!cell.Type.empty())
    check.Report(kNewRunFile, board,
                 what + " has the Type " + Quoted(cell.Type) + ", which is none of \"Fight\", \"Dia\", \"Thing\"");
}

// Takes all the boards besides the one to check, because NextJump names a board of the same list.
// A board may name itself there.
void CheckBoard(ContentCheck& check, const JumpConDate& board, const std::vector<JumpConDate>& boards) {
  const std::string record = "the dice board " + Quoted(board.Name);
  const bool nextIsBoard =
      std::any_of(boards.begin(), boards.end(), [&](const JumpConDate& b) { return b.Name == board.NextJump; });
  if (!board.NextJump.empty() && !nextIsBoard)
    check.Report(kNewRunFile, record,
                 "the board after the last lap is " + Quoted(board.NextJump) + ", which is no dice board");
  // A chance above 0 needs a list to draw from; with a chance of 0 the empty list is fine. The
  // next test holds the pool entries to the same rule.
  if (board.FreshEnemyPoss > 0 && board.Enemys.empty())
    check.Report(kNewRunFile, record, "cells get random fights (FreshEnemyPoss), but Enemys is empty");
  if (board.FreshPoss > 0 && board.Points.empty())
    check.Report(kNewRunFile, record, "cells get pool entries (FreshPoss), but Points is empty");
  // BossDia goes before Boss: when it is set, the Boss text is not looked at, even if it is
  // malformed. When both are empty, neither this nor the next call says anything, so that case has
  // its own report below.
  if (board.BossDia.empty())
    NeedEnemyGroup(check, kNewRunFile, record, EnemyList::Main, board.Boss, "the end cell fights");
  NeedName(check, kNewRunFile, record, NameKind::Dialogue, board.BossDia, "the end cell opens");
  if (board.BossDia.empty() && board.Boss.empty())
    check.Report(kNewRunFile, record, "the end cell has neither BossDia nor Boss");
  for (const std::string& group : board.Enemys)
    NeedEnemyGroup(check, kNewRunFile, record, EnemyList::Main, group, "a random fight");
  // An empty EnemyName passes, so a board needs no roaming enemy.
  NeedEnemyGroup(check, kNewRunFile, record, EnemyList::Main, board.SpecEnemy.EnemyName, "the roaming enemy is");
  // Points and follow things go through the same CheckCell, so a new cell Type has to be added in
  // that one place.
  for (const JumpDate& cell : board.Points) CheckCell(check, record, cell, "the cell " + Quoted(cell.Name));
  for (const FollowThing& follow : board.FolThing)
    CheckCell(check, record, follow.Date, "the follow thing " + Quoted(follow.Name));
  // A building has no Type, so its dialogue and its fight are both checked when both are set.
  for (const JumpBuildDate& build : board.Build) {
    const std::string what = "the building " + Quoted(build.BuildName);
    NeedName(check, kNewRunFile, record, NameKind::Dialogue, build.isDia, what + " opens");
    NeedEnemyGroup(check, kNewRunFile, record, EnemyList::Main, build.isFight, what + " fights");
  }
}

}  // namespace

// Covers the characters first and then the new-run record, whose decks, gifts and relics are
// looked up by name. Deck entries may carry an add-on command and so go through NeedDeckEntry.
void CheckRunStart(ContentCheck& check) {
  CheckCharacters(check);
  const SaveDate& run = check.content.NewRun;
  for (const CardList& deck : run.Cards)
    for (const std::string& entry : deck.AllCard)
      NeedDeckEntry(check, kNewRunFile, "the deck " + Quoted(deck.Name), entry, "holds");
  for (const std::string& gift : run.Gift)
    NeedName(check, kNewRunFile, "Gift", NameKind::Gift, gift, "the run starts with");
  // The name alone is compared; the other fields of the relic record are not checked here.
  for (const RelicDate& relic : run.RelicHave)
    NeedName(check, kNewRunFile, "RelicHave", NameKind::Relic, relic.Name, "the run starts with");
  for (const JumpConDate& board : run.MyJumpDate) CheckBoard(check, board, run.MyJumpDate);
}

}  // namespace dw
