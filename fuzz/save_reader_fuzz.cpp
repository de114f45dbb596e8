// Any bytes in a save file are read into the run record, the cross-run record and the run history,
// or refused with a reason; none of them crashes or hangs.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/record.hpp"
#include "game/state/global_date.hpp"
#include "game/state/run_history.hpp"
#include "game/state/save_date.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  dw::SaveDate run;
  if (dw::RecordFromJson(text, run, error)) dw::RecordToJson(run);
  dw::GlobalDate global;
  if (dw::RecordFromJson(text, global, error)) dw::RecordToJson(global);
  dw::RunHistory history;
  if (dw::RecordFromJson(text, history, error)) dw::RecordToJson(history);
  return 0;
}
