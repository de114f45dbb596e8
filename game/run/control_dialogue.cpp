// The dialogue runner: a dialogue shown line by line with portrait, background and inset, typed out
// frame by frame, ending in its choice buttons; the skip and the typing speed; the endings that
// opening certain dialogues reaches.
#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "engine/clock.hpp"
#include "engine/layouts.hpp"
#include "engine/node.hpp"
#include "engine/operations.hpp"
#include "engine/screen.hpp"
#include "engine/utf8.hpp"
#include "game/audio/audio_con.hpp"
#include "game/content/all_res.hpp"
#include "game/dialogue/dia_btn.hpp"
#include "game/dialogue/dia_con.hpp"
#include "game/run/control.hpp"
#include "game/run/run_keywords.hpp"
#include "game/screens/services.hpp"

namespace dw {

namespace {

// The dialogues that reach an ending: the end panel's child to show and the ending's name ("" for
// none).
struct Ending {
  // All three view string literals, so the table's entries stay valid for the whole program.
  std::string_view dialogue, child, name;
};
constexpr std::array<Ending, 9> kEndings = {{
    {"选择遗忘", "End2", "亦真亦幻"},
    {"应对局会议", "End1", "命运的裂隙"},
    {"打开门扉", "End3", "就此逝去"},
    {"她的决心", "End4", "回归"},
    {"我是你的牢笼", "End5", "我是你的牢笼"},
    {"海滩边", "End6", "海滩边"},
    {"击败留恋的一切", "End7", "小小的恶意"},
    {"击败初神", "End8", "空白王座"},
    {"结束训练", "End9", ""},
}};

constexpr Color kDarkPortrait{120, 120, 120, 255};
// The semicolon is part of the search, so an entry such as "太阳花;" does not count as the flag.
constexpr std::string_view kSunFlag = "太阳;";

// A line's condition: "" and "0" always hold, "1" only under the sun flag, anything else never.
bool LineShows(const DiaDate& line, const std::string& things) {
  // These two cases are settled before parsing, so an unconditional line never depends on the
  // run's things.
  if (line.NeedCon.empty() || line.NeedCon == "0") return true;
  int need = 0;
  return utf8::ParseInt(line.NeedCon, need) && need == 1 && things.find(kSunFlag) != std::string::npos;
}

void ShowPicture(Node& node, const char* list, const std::string& picture) {
  node.pictureList = list;
  node.picture = picture;
}

// The continue mark: on show while the line stands whole and a click on the panel goes on (no
// prompt, choice, after-text or backlog over it), bobbing once a second.
void ShowMore(DiaCon& dia, bool typed, float frameTime) {
  constexpr float kBob = 6, kPerSecond = 6.2831853f;
  Node& more = *dia.More;
  more.shown = typed && dia.Panel->Active() && !dia.Chose->shown && !dia.Choses->shown && !dia.DiaEnd->shown &&
               !dia.Log.IsOpen();
  dia.MoreAge = more.shown ? dia.MoreAge + frameTime : 0;
  more.rect.y = dia.MoreRest + kBob * std::sin(dia.MoreAge * kPerSecond);
}

}  // namespace

void Control::BindDialogue(Node& canvas, Operations& operations) {
  Screen& screen = links.screen;
  DiaCon& dia = *Dia;
  dia.Panel = &screen.Need(canvas, "DiaPanel");
  Node& panel = *dia.Panel;
  dia.DiaBack = &screen.Need(panel, "DiaBack");
  dia.DiaIn = &screen.Need(panel, "DiaIn");
  dia.DiaChar = &screen.Need(panel, "DiaChar");
  dia.TextBox = &screen.Need(panel, "TextBox");
  dia.DiaText = &screen.Need(*dia.TextBox, "DiaText");
  dia.DesText = &screen.Need(*dia.TextBox, "DesText");
  NameObj = &screen.Need(*dia.TextBox, "NameObj");
  DiaName = &screen.Need(*NameObj, "Name");
  dia.Choses = &screen.Need(panel, "Choses");
  dia.DiaEnd = &screen.Need(panel, "DiaEnd");
  dia.Chose = &screen.Need(panel, "Chose");
  dia.ChoseText = &screen.Need(*dia.Chose, "Box/Text");
  dia.DiaJump = &screen.Need(panel, "DiaSetting/DiaJump");
  TextSpeedShow = &screen.Need(panel, "DiaSetting/TextSpeed/Show");
  dia.More = &screen.Need(*dia.TextBox, "More");
  dia.MoreRest = dia.More->rect.y;
  dia.Log.Bind(screen, panel, links.layouts, operations);
  if (!links.res.DiaChoseBtn || !links.res.DiaChoseBtn->Child(0))
    screen.AddProblem("template \"DiaChoseBtn\" is missing or has no caption child");
  for (const Ending& ending : kEndings) screen.Need(*EndPanel, std::string(ending.child));

  for (auto [field, node] : std::initializer_list<std::pair<const char*, Node*>>{
           {"DiaCon.Panel", dia.Panel}, {"DiaCon.DiaBack", dia.DiaBack}, {"DiaCon.DiaIn", dia.DiaIn},
           {"DiaCon.DiaChar", dia.DiaChar}, {"DiaCon.DiaText", dia.DiaText}, {"DiaCon.DesText", dia.DesText},
           {"DiaCon.Choses", dia.Choses}, {"DiaCon.DiaEnd", dia.DiaEnd}, {"Control.DiaName", DiaName},
           {"Control.NameObj", NameObj}, {"Control.TextSpeedShow", TextSpeedShow}})
    screen.Expose(field, *node);

  TextSpeed = std::clamp(links.services.settings.values.TextSpeed, kMinTextSpeed, kMaxTextSpeed);
  TextSpeedShow->text = std::to_string(TextSpeed / kTextSpeedStep);
  links.clock.EachFrame([this](float frameTime) { Typewriter(frameTime); });

  AddTextOperations(operations, {{"SwitchToDia", &Control::SwitchToDia}, {"EnterDia", &Control::EnterDia}});
  AddOperations(operations, {{"DiaNext", &Control::DiaNext}, {"DiaJump", &Control::DiaJump}});
  AddNumberOperations(operations, {{"DiaSpeedCon", &Control::DiaSpeedCon}});
}

// Opens the panel and makes the skip usable before EnterDia puts the first line on show. EnterDia
// alone does neither, and it reaches no ending and starts no music.
void Control::SwitchToDia(const std::string& name) {
  Dia->Panel->shown = true;
  Dia->DiaJump->interactable = true;
  TranAnim->SetTrigger("Tran");
  EnterDia(name);
  for (const Ending& ending : kEndings) {
    if (ending.dialogue != name) continue;
    EndPanel->shown = true;
    if (Node* child = EndPanel->Find(ending.child)) child->shown = true;
    // The empty name of "结束训练" adds nothing here, though its panel is still shown.
    links.res.GlobalDate.EndUnLock += ending.name;
  }
  links.music.PlayBgm("Dia", name);
}

void Control::EnterDia(const std::string& diaName) {
  TranAnim->SetTrigger("Tran");
  Dia->Choses->RemoveChildren();
  // The choices' backdrop keeps clicks from going on: a dialogue opened over standing choices
  // must not keep it.
  Dia->Choses->shown = false;
  Dia->DiaDate = links.res.DiaToShow(diaName);
  if (XDiaDate* dialogue = Dia->DiaDate) {
    const std::string& things = links.res.SaveDate.Things;
    std::erase_if(dialogue->Dias, [&things](const DiaDate& line) { return !LineShows(line, things); });
  }
  Dia->DiaEnd->shown = false;
  Dia->Log.Clear();
  DiaCount = 0;
  DiaNext();
}

void Control::DiaNext() {
  DiaCon& dia = *Dia;
  // An unknown dialogue has neither lines nor choices: it closes.
  const XDiaDate* dialogue = dia.DiaDate;
  if (!dialogue || DiaCount >= static_cast<int>(dialogue->Dias.size())) {
    if (dialogue && !dialogue->LastChose.empty()) ShowChoses(*dialogue);
    else dia.Panel->shown = false;
    return;
  }
  const DiaDate& line = dialogue->Dias[static_cast<size_t>(DiaCount)];
  dia.DiaIn->shown = false;
  // A prompt stands in its own box: the text box keeps the line before it, and so its speaker.
  if (!line.isChose) {
    if (!line.CharPic.empty()) {
      dia.DiaChar->shown = true;
      ShowPicture(*dia.DiaChar, "CharPics", line.CharPic);
    }
    NameObj->shown = !line.CharName.empty();
    if (!line.CharName.empty()) DiaName->text = line.CharName;
    dia.DiaChar->tint = line.isDark ? kDarkPortrait : Color{};
    if (line.CharPic.empty() || line.CharPic == "00") dia.DiaChar->shown = false;
  }
  if (!line.BackPic.empty()) ShowPicture(*dia.DiaBack, "BackPics", line.BackPic);
  if (!line.InPic.empty() && line.InPic != "00") {
    dia.DiaIn->shown = true;
    ShowPicture(*dia.DiaIn, "BackPics", line.InPic);
  }
  if (line.isChose) {
    dia.Chose->shown = true;
    dia.ChoseText->text = line.DiaText;
  } else {
    dia.SpeakSpeed = 0;
    dia.WaitToShow = line.DiaText;
    const bool speech = !line.CharName.empty();
    dia.DiaText->shown = speech;
    dia.DesText->shown = !speech;
  }
  dia.TextBox->SetState("isShow", true);
  dia.Log.Note(line.CharName, line.DiaText);
  ++DiaCount;
}

void Control::ShowChoses(const XDiaDate& dialogue) {
  Node& choses = *Dia->Choses;
  choses.shown = true;
  // A second call while the choices stand must not stack a second set.
  choses.RemoveChildren();
  // The index i tells the button which of the dialogue's choices it stands for. A failed copy of
  // the template skips that choice and keeps the numbering of the others.
  for (size_t i = 0; i < dialogue.LastChose.size(); ++i)
    if (Node* button = links.layouts.Instantiate("DiaChoseBtn", choses)) DiaBtn::Attach(*button, *this, dialogue, i);
}

void Control::DiaJump() {
  DiaCon& dia = *Dia;
  const XDiaDate* dialogue = dia.DiaDate;
  const int lines = dialogue ? static_cast<int>(dialogue->Dias.size()) : 0;
  // To the last two lines, never back: a skip from one of them shows the line on show again.
  DiaCount = std::max({0, lines - 2, DiaCount - 1});
  // The lines passed over leave their scene behind: the last background any of them set.
  for (int i = std::min(DiaCount, lines - 1); i >= 0; --i) {
    const std::string& back = dialogue->Dias[static_cast<size_t>(i)].BackPic;
    if (back.empty()) continue;
    ShowPicture(*dia.DiaBack, "BackPics", back);
    break;
  }
  dia.Chose->shown = false;  // a prompt passed over goes with its line
  DiaNext();
}

void Control::DiaSpeedCon(int How) {
  TextSpeed = StepTextSpeed(TextSpeed, How);
  TextSpeedShow->text = std::to_string(TextSpeed / kTextSpeedStep);
  links.services.settings.values.TextSpeed = TextSpeed;
  links.services.settings.Changed();
}

void Control::Typewriter(float frameTime) {
  DiaCon& dia = *Dia;
  const float before = dia.SpeakSpeed;
  dia.SpeakSpeed += frameTime * static_cast<float>(TextSpeed);
  const auto length = static_cast<float>(utf8::Length(dia.WaitToShow));
  const bool whole = dia.SpeakSpeed > length;
  ShowMore(dia, whole, frameTime);
  // Once past the end the texts stay as they are (an after-text stands there); the frame that
  // passes it shows the whole line, however far it jumped.
  if (whole && before > length) return;
  const size_t typed =
      whole ? utf8::Length(dia.WaitToShow) : std::min(static_cast<size_t>(std::floor(dia.SpeakSpeed)) + 1, utf8::Length(dia.WaitToShow));
  dia.DiaText->text = dia.DesText->text = utf8::Sub(dia.WaitToShow, 0, typed);
}

namespace run_keywords {

// The dw:: prefix reaches the file's own function; without it the name would find this wrapper,
// which would call itself without end.
bool LineShows(const DiaDate& line, const std::string& things) { return dw::LineShows(line, things); }

std::string_view SunFlag() { return kSunFlag; }

}  // namespace run_keywords

}  // namespace dw
