#pragma once
// What one record refers to: other records by name, value commands and keywords, each reported
// when it is not there or not of its form. `what` says what the record does with it ("the death
// effect summons"); an empty name, command or keyword is none.
#include <string>
#include <string_view>
#include <vector>

#include "game/content/check/command_shapes.hpp"
#include "game/content/check/known_names.hpp"

namespace dw {

class ContentCheck;
struct ThingDate;

// Where enemies are looked up: every mode but training, or training.
enum class EnemyList { Main, Training };

void NeedName(ContentCheck& check, const std::string& file, const std::string& record, NameKind kind,
              const std::string& name, const std::string& what);
void NeedEnemy(ContentCheck& check, const std::string& file, const std::string& record, EnemyList list,
               const std::string& name, const std::string& what);
// A battle text: left/middle/right joined by "/", "1" for an empty slot, a middle enemy.
void NeedEnemyGroup(ContentCheck& check, const std::string& file, const std::string& record, EnemyList list,
                    const std::string& group, const std::string& what);
// A deck or pile entry: a card's name, optionally "/" and an add-on command.
void NeedDeckEntry(ContentCheck& check, const std::string& file, const std::string& record, const std::string& entry,
                   const std::string& what);

void NeedCommand(ContentCheck& check, const std::string& file, const std::string& record, CommandForm form,
                 const std::string& command, const std::string& what);
// A keyword one of `words`; `kind` names the set for the message ("card special effect"), `what`
// the part of the record that uses it ("" for the record itself).
void NeedKeyword(ContentCheck& check, const std::string& file, const std::string& record,
                 const std::vector<std::string_view>& words, const std::string& keyword, const std::string& kind,
                 const std::string& what = "");
// An event: its choices' value commands.
void CheckEvent(ContentCheck& check, const std::string& file, const std::string& record, const ThingDate& event,
                const std::string& what);
bool Known(const std::vector<std::string_view>& words, std::string_view word);

}  // namespace dw
