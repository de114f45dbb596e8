/*
 * Supplies the record readers for the battle settings and the audio record.
 */
#include "engine/record_read.hpp"
#include "game/audio/audio_date.hpp"
#include "game/content/battle_settings.hpp"

DW_RECORD_IO(dw::BattleSettings)
DW_RECORD_IO(dw::AudioDate)
