#include "game/content/all_res.hpp"
#include "game/content/dia_import.hpp"
#include "game/dialogue/dia_con.hpp"
#include "game/run/control.hpp"

namespace dw {

bool Control::ReadDia(std::string& error) {
  XLSX.Forget();  // the author may have saved the workbook since the last import
  std::vector<XDiaDate> dialogues;
  if (!ImportDialogues(XLSX, dialogues, error)) return false;
  // The dialogue on show points into the list: it follows to the new record of its name.
  const std::string showing = Dia && Dia->DiaDate ? Dia->DiaDate->DiaName : "";
  links.res.DiaDate.AllDiaDate = std::move(dialogues);
  if (Dia && Dia->DiaDate) Dia->DiaDate = links.res.DiaToShow(showing);
  return true;
}

bool Control::ReadTarDia(int Tar, std::string& error) {
  XLSX.Forget();
  XDiaDate dialogue;
  if (!ImportDialogueRow(XLSX, Tar, dialogue, error)) return false;
  auto& dialogues = links.res.DiaDate.AllDiaDate;
  const bool showing = Dia && Dia->DiaDate;
  const size_t shown = showing ? static_cast<size_t>(Dia->DiaDate - dialogues.data()) : 0;
  dialogues.push_back(std::move(dialogue));
  if (showing) Dia->DiaDate = &dialogues[shown];
  return true;
}

}  // namespace dw
