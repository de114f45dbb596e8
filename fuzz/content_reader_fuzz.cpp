// Any bytes in a content file are read into its records, or refused with a reason. The first byte
// picks which file's form is read, so one target covers every content file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/record.hpp"
#include "game/audio/audio_date.hpp"
#include "game/content/content.hpp"

namespace {

template <class Record> void Read(std::string_view text) {
  Record record;
  std::string error;
  dw::RecordFromJson(text, record, error);
}

void ReadPools(std::string_view text, bool cards) {
  std::string error;
  if (cards) {
    std::vector<dw::CardType> pools;
    if (dw::RecordFromJson(text, pools, error)) dw::EnsureAllPool(pools, &dw::CardType::AllCard);
  } else {
    std::vector<dw::RelicType> pools;
    if (dw::RecordFromJson(text, pools, error)) dw::EnsureAllPool(pools, &dw::RelicType::AllRelic);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 10) {
    case 0: ReadPools(text, true); break;
    case 1: ReadPools(text, false); break;
    case 2: Read<dw::XEnemyDateList>(text); break;
    case 3: Read<std::vector<dw::AllyDate>>(text); break;
    case 4: Read<std::vector<dw::GiftDate>>(text); break;
    case 5: Read<std::vector<dw::TowerDate>>(text); break;
    case 6: Read<std::vector<dw::XDiaDate>>(text); break;
    case 7: Read<std::vector<dw::PropDate>>(text); break;
    case 8: Read<dw::BattleSettings>(text); break;
    default: Read<dw::AudioDate>(text); break;
  }
  return 0;
}
