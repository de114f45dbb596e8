// The readers of the records that are read on their own: the two save files and the content lists.
#include "engine/record_read.hpp"
#include "game/content/card_records.hpp"
#include "game/content/combat_records.hpp"
#include "game/content/narrative_records.hpp"
#include "game/content/tower_records.hpp"
#include "game/state/global_date.hpp"
#include "game/state/save_date.hpp"

DW_RECORD_IO(dw::SaveDate)
DW_RECORD_IO(dw::GlobalDate)
DW_RECORD_IO(dw::CardTypeList)
DW_RECORD_IO(dw::RelicTypeList)
DW_RECORD_IO(dw::XEnemyDateList)
DW_RECORD_IO(dw::AllyDateList)
DW_RECORD_IO(dw::GiftDateList)
DW_RECORD_IO(dw::TowerDateList)
DW_RECORD_IO(dw::XDiaDateList)
DW_RECORD_IO(dw::PropDateList)
