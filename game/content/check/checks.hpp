#pragma once
// The checks of the content, one per kind of record (each in its own file of this folder).
namespace dw {

class ContentCheck;

void CheckLogicNames(ContentCheck& check);  // logic_names_check.cpp: the names the game itself uses
void CheckCards(ContentCheck& check);       // card_check.cpp
void CheckEnemies(ContentCheck& check);     // enemy_check.cpp: both enemy lists
void CheckDialogues(ContentCheck& check);   // dialogue_check.cpp
void CheckDialogueReach(ContentCheck& check);  // dialogue_reach_check.cpp: dialogues nothing opens
void CheckTowers(ContentCheck& check);      // tower_check.cpp
void CheckHelpers(ContentCheck& check);     // helper_check.cpp: allies, props, relics, gifts
void CheckRunStart(ContentCheck& check);    // run_start_check.cpp: the new run's record and dice boards
void CheckBattle(ContentCheck& check);      // battle_check.cpp: weather, dream lists, training pool
void CheckLayouts(ContentCheck& check);     // layout_check.cpp: the dark-text lines
void CheckAudio(ContentCheck& check);       // audio_check.cpp: the sound files audio.json names

}  // namespace dw
