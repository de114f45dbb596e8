// Any bytes in a save file are read into the run record, the cross-run record and the run history,
// or refused with a reason; none of them crashes or hangs. What is read is written back with the
// members it does not know, and that text reads back to the very same record and members.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/record.hpp"
#include "game/state/global_date.hpp"
#include "game/state/run_history.hpp"
#include "game/state/save_date.hpp"

namespace {

template <class T> void RoundTrip(std::string_view text) {
  T record;
  dw::UnknownMembers unknown;
  std::string error;
  if (!dw::RecordFromJson(text, record, error, &unknown)) return;
  const std::string written = dw::RecordToJson(record, unknown);
  T back;
  dw::UnknownMembers backUnknown;
  if (!dw::RecordFromJson(written, back, error, &backUnknown) || backUnknown != unknown ||
      dw::RecordToJson(back, backUnknown) != written)
    __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  RoundTrip<dw::SaveDate>(text);
  RoundTrip<dw::GlobalDate>(text);
  RoundTrip<dw::RunHistory>(text);
  return 0;
}
