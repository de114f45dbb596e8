/*
 * Tests one reference of a record at a time and turns each that does not resolve into a problem
 * line under that record. The helpers for compound text take it apart and pass the pieces down: a
 * battle text becomes slots for NeedEnemy, which sends main-list names on to NeedName, and a deck
 * entry becomes a card name and a command. The caller's wording grows on the way, so the final
 * line still shows the whole text. Nothing is kept between calls, but the name sets in check must
 * be filled before the first one.
 */
#include "game/content/check/record_refs.hpp"

#include <algorithm>
#include <set>
#include <vector>

#include "game/content/all_res.hpp"
#include "game/content/check/content_check.hpp"

namespace dw {

namespace {

// Keeps empty slots so that the caller can report them: "a//b" gives "a", "" and "b", and "a/b/"
// gives three slots with the last empty. Going byte by byte is fine for UTF-8 names, since "/"
// never occurs inside a longer character.
std::vector<std::string> SplitSlots(const std::string& group) {
  std::vector<std::string> slots(1);
  for (char c : group) {
    if (c == '/')
      slots.emplace_back();
    else
      slots.back() += c;
  }
  return slots;
}

}  // namespace

void NeedName(ContentCheck& check, const std::string& file, const std::string& record, NameKind kind,
              const std::string& name, const std::string& what) {
  const RecordKind& known = KindOf(kind);
  // The kind's entry holds a pointer to a member of check.names, which picks the set to search.
  if (name.empty() || (check.names.*known.names).count(name)) return;
  check.Report(file, record, what + " " + Quoted(name) + ", which is no " + known.word);
}

void NeedEnemy(ContentCheck& check, const std::string& file, const std::string& record, EnemyList list,
               const std::string& name, const std::string& what) {
  if (list == EnemyList::Main) return NeedName(check, file, record, NameKind::Enemy, name, what);
  // Training enemies have a set of their own and no NameKind, so NeedName cannot look them up.
  if (name.empty() || check.names.TrainingEnemies.count(name)) return;
  check.Report(file, record, what + " " + Quoted(name) + ", which is no training enemy");
}

void NeedEnemyGroup(ContentCheck& check, const std::string& file, const std::string& record, EnemyList list,
                    const std::string& group, const std::string& what) {
  if (group.empty()) return;
  const std::vector<std::string> slots = SplitSlots(group);
  // Returns here because the test of the middle slot below needs slots[1].
  if (slots.size() != 3) {
    check.Report(file, record, what + " " + Quoted(group) + ", which is not three slots joined by \"/\"");
    return;
  }
  // "A/1/B" is reported here, while "A/B/1" passes and has just A and B looked up.
  if (slots[1] == "1") check.Report(file, record, what + " " + Quoted(group) + ", which has no middle enemy");
  for (const std::string& slot : slots)
    if (slot.empty())
      check.Report(file, record, what + " " + Quoted(group) + ", which has an empty slot (\"1\" stands for none)");
    else if (slot != "1")
      NeedEnemy(check, file, record, list, slot, what + " " + Quoted(group) + " with");
}

void NeedDeckEntry(ContentCheck& check, const std::string& file, const std::string& record, const std::string& entry,
                   const std::string& what) {
  const CardEntry parts = SplitCardEntry(entry);
  NeedName(check, file, record, NameKind::Card, parts.CardName, what);
  // The message quotes the whole entry, so that the card with the bad add-on can be told from
  // others.
  NeedCommand(check, file, record, CommandForm::AddOn, parts.CardAdd, what + " " + Quoted(entry));
}

void NeedCommand(ContentCheck& check, const std::string& file, const std::string& record, CommandForm form,
                 const std::string& command, const std::string& what) {
  if (command.empty()) return;
  // CommandProblem gives an empty text when the command fits the form.
  if (const std::string problem = CommandProblem(command, form); !problem.empty())
    check.Report(file, record, what + ": " + problem);
}

void CheckEvent(ContentCheck& check, const std::string& file, const std::string& record, const ThingDate& event,
                const std::string& what) {
  for (size_t i = 0; i < event.Choses.size(); ++i)
    NeedCommand(check, file, record, CommandForm::Run, event.Choses[i].DateCon,
                what + " " + Quoted(event.Name) + ", choice " + std::to_string(i + 1));
}

// Compares whole words and gives "" no special treatment; callers that allow an empty word test
// for it first.
bool Known(const std::vector<std::string_view>& words, std::string_view word) {
  return std::find(words.begin(), words.end(), word) != words.end();
}

void NeedKeyword(ContentCheck& check, const std::string& file, const std::string& record,
                 const std::vector<std::string_view>& words, const std::string& keyword, const std::string& kind,
                 const std::string& what) {
  if (keyword.empty() || Known(words, keyword)) return;
  check.Report(file, record,
               (what.empty() ? "" : what + ": ") + Quoted(keyword) + " is no " + kind + " the battle knows");
}

}  // namespace dw
