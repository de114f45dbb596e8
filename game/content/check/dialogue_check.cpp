// Dialogues: one record per name, the per-choice lists as long as the choices, what the choices
// open, fight and enter, their value commands, and the lines' conditions.
#include <set>
#include <string>

#include "game/content/check/checks.hpp"
#include "game/content/check/content_check.hpp"
#include "game/content/check/record_refs.hpp"
#include "game/content/content.hpp"
#include "game/run/run_keywords.hpp"

namespace dw {

namespace {

// The lists that run side by side with the choices' captions (LastChose).
struct ChoiceList {
  const char* field;
  // A pointer to member, so that one loop can read the same field of whichever dialogue is being
  // checked.
  std::vector<std::string> XDiaDate::*list;
};
// A new list with one entry per choice needs a row here, or its length is not compared with the
// choices.
constexpr ChoiceList kChoiceLists[] = {
    {"JumpDia", &XDiaDate::JumpDia},       {"Value", &XDiaDate::Value},         {"AddThing", &XDiaDate::AddThing},
    {"EnterFight", &XDiaDate::EnterFight}, {"JumpScene", &XDiaDate::JumpScene}, {"JumpSeek", &XDiaDate::JumpSeek},
    {"DiaBack", &XDiaDate::DiaBack},
};

void CheckChoices(ContentCheck& check, const XDiaDate& dia) {
  const size_t choices = dia.LastChose.size();
  for (const ChoiceList& parallel : kChoiceLists) {
    const size_t n = (dia.*parallel.list).size();
    // An empty list is allowed and stands for no choice using that field. With three captions, a
    // JumpDia of two entries is reported, while one of zero or three passes.
    if (n != 0 && n != choices)
      check.Report(kDialoguesFile, dia.DiaName,
                   std::string(parallel.field) + " has " + std::to_string(n) + " entries for " +
                       std::to_string(choices) + " choices (it must be empty or have one per choice)");
  }
  // This loop and those below run to the end of their own list, not to the number of choices. A
  // wrong length has only been reported above, so indexing by the choices could read past a
  // shorter list.
  for (size_t i = 0; i < dia.JumpDia.size(); ++i)
    NeedName(check, kDialoguesFile, dia.DiaName, NameKind::Dialogue, dia.JumpDia[i],
             "choice " + std::to_string(i + 1) + " opens");
  // The after-text is shown in the panel the opened dialogue has just taken.
  for (size_t i = 0; i < dia.JumpDia.size() && i < dia.DiaBack.size(); ++i)
    if (!dia.JumpDia[i].empty() && !dia.DiaBack[i].empty() && dia.DiaBack[i] != "1")
      check.Report(kDialoguesFile, dia.DiaName,
                   "choice " + std::to_string(i + 1) + " opens " + Quoted(dia.JumpDia[i]) +
                       " and has an after-text, which would cover its first line");
  for (size_t i = 0; i < dia.JumpSeek.size(); ++i)
    NeedName(check, kDialoguesFile, dia.DiaName, NameKind::Tower, dia.JumpSeek[i],
             "choice " + std::to_string(i + 1) + " enters");
  // Fights opened by a dialogue are looked up in the main enemy list, so a name found only among
  // the training enemies does not count.
  for (size_t i = 0; i < dia.EnterFight.size(); ++i)
    NeedEnemyGroup(check, kDialoguesFile, dia.DiaName, EnemyList::Main, dia.EnterFight[i],
                   "choice " + std::to_string(i + 1) + " fights");
  // A choice changes the run's values, so its command needs exactly two digits: "增加金币10" is well
  // formed, "增加金币5" is not.
  for (size_t i = 0; i < dia.Value.size(); ++i)
    NeedCommand(check, kDialoguesFile, dia.DiaName, CommandForm::Run, dia.Value[i], "choice " + std::to_string(i + 1));
}

// Returns whether some line shows only under the story flag.
bool CheckLines(ContentCheck& check, const XDiaDate& dia) {
  const std::string flag(run_keywords::SunFlag());
  bool needsFlag = false;
  for (size_t i = 0; i < dia.Dias.size(); ++i) {
    const DiaDate& line = dia.Dias[i];
    // Each line is tried twice, with the flag and with no flags. Hidden even with the flag means
    // it never shows; shown with it but hidden without it means it depends on the flag. A NeedCon
    // of "1" is the second case, an empty one is neither.
    if (!run_keywords::LineShows(line, flag))
      check.Report(kDialoguesFile, dia.DiaName,
                   "line " + std::to_string(i + 1) + " has the condition " + Quoted(line.NeedCon) +
                       " and is never shown (\"\" or \"0\": always; \"1\": with the flag " + Quoted(flag) + ")");
    else if (!run_keywords::LineShows(line, ""))
      needsFlag = true;
  }
  return needsFlag;
}

// Whether some choice or dice board of the content sets the story flag.
bool FlagIsSet(const Content& content) {
  // The flag is searched for as a part of the text, so an entry that adds it along with others
  // counts too. One hit anywhere is enough, whether or not the player can reach that choice or
  // board.
  const std::string flag(run_keywords::SunFlag());
  for (const XDiaDate& dia : content.Dialogues)
    for (const std::string& thing : dia.AddThing)
      if (thing.find(flag) != std::string::npos) return true;
  for (const JumpConDate& board : content.NewRun.MyJumpDate)
    for (const FollowThing& follow : board.FolThing)
      if (follow.Add.find(flag) != std::string::npos) return true;
  return false;
}

void CheckFlags(ContentCheck& check, const XDiaDate& dia) {
  // Empty entries are skipped, since a list with one entry per choice needs them for the choices
  // that add no flag.
  for (size_t i = 0; i < dia.AddThing.size(); ++i)
    if (!dia.AddThing[i].empty() && !dia.AddThing[i].ends_with(";"))
      check.Report(kDialoguesFile, dia.DiaName,
                   "choice " + std::to_string(i + 1) + " adds the story flag " + Quoted(dia.AddThing[i]) +
                       ", which does not end with \";\"");
}

}  // namespace

// Checks every dialogue in full, including one whose name is a repeat. The names seen so far make
// the later record the reported one, in line with lookups that take the first match.
void CheckDialogues(ContentCheck& check) {
  std::set<std::string> seen;
  for (const XDiaDate& dia : check.content.Dialogues) {
    // A nameless dialogue is not entered among the seen names, so two of them are not called
    // duplicates; their identical lines merge into one when reported.
    if (dia.DiaName.empty())
      check.Report(kDialoguesFile, "(a dialogue without a name)", "every dialogue needs a DiaName");
    else if (!seen.insert(dia.DiaName).second)
      check.Report(kDialoguesFile, dia.DiaName,
                   "a second dialogue of this name, which is never opened (the first one is)");
    CheckChoices(check, dia);
    CheckFlags(check, dia);
    // CheckLines has to stand on the left: it reports unshowable lines itself and must run for
    // each dialogue. The search through all the content then happens only for a dialogue that
    // depends on the flag.
    if (CheckLines(check, dia) && !FlagIsSet(check.content))
      check.Report(kDialoguesFile, dia.DiaName,
                   "has lines shown only with the story flag " + Quoted(std::string(run_keywords::SunFlag())) +
                       ", which no choice (AddThing) or dice board (FolThing Add) sets");
  }
}

}  // namespace dw
