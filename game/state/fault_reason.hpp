#pragma once
// Why a save file could not be read or written, in the words a player's notice uses: short Chinese
// reasons by the system's error number ("磁盘已满"), with the place when it helps to find it. An error
// the game has no words for is told as the system says it.
#include <string>

#include "engine/data_dir.hpp"

namespace dw {

std::string PlayerReason(const FileFault& fault);

}  // namespace dw
