/*
 * Switches the scene panel to its dossier page and moves that page between closed, with a control
 * to check it, and open, with the current board's text. Bind must run first: LoadScene and
 * DiaEnter use the node pointers it fills without testing them.
 */
#include "game/dialogue/scene_panel_con.hpp"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "engine/node.hpp"
#include "engine/operations.hpp"
#include "engine/screen.hpp"
#include "engine/utf8.hpp"
#include "game/content/all_res.hpp"
#include "game/run/control.hpp"

namespace dw {

void ScenePanelCon::Bind(Screen& screen, Node& canvas, Operations& operations) {
  Panel = &screen.Need(canvas, "ScenePanel");
  File = &screen.Need(*Panel, "File");
  FileCheck = &screen.Need(*File, "FileCheck");
  FileDes = &screen.Need(*File, "FileDes");
  // The result is dropped, since DiaEnter looks "Des" up again by name.
  screen.Need(*FileDes, "Des");
  for (auto [field, node] : std::initializer_list<std::pair<const char*, Node*>>{
           {"ScenePanelCon.Panel", Panel}, {"ScenePanelCon.FileCheck", FileCheck}, {"ScenePanelCon.FileDes", FileDes}})
    screen.Expose(field, *node);
  operations.Add("ScenePanelCon.LoadScene", [this](const OperationArgs& args) { LoadScene(args[0]); }, 1);
  operations.Add("ScenePanelCon.DiaEnter", [this](const OperationArgs& args) { DiaEnter(utf8::LeadingInt(args[0])); }, 1);
}

void ScenePanelCon::LoadScene(const std::string& Where) {
  Panel->shown = true;
  // Whatever page was up before is hidden first, so File ends up as the one child shown.
  for (const auto& child : Panel->Children()) child->shown = false;
  File->shown = true;
  FileDes->shown = false;
  FileCheck->shown = true;
  FileName = Where;
}

// The argument is ignored: the board is the first entry of MyJumpDate whose name equals the run's
// NowJump.
void ScenePanelCon::DiaEnter(int) {
  const SaveDate& run = Con.links.res.SaveDate;
  auto board = std::find_if(run.MyJumpDate.begin(), run.MyJumpDate.end(),
                            [&run](const JumpConDate& jump) { return jump.Name == run.NowJump; });
  if (board == run.MyJumpDate.end()) return;  // no board on show: the dossier stays closed
  FileDes->shown = true;
  FileCheck->shown = false;
  if (Node* des = FileDes->Find("Des")) des->text = board->File;
}

}  // namespace dw
