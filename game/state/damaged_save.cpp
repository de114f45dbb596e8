/*
 * Moves an unreadable save aside and tells the player the outcome through a single notify call.
 */
#include "game/state/damaged_save.hpp"

#include "engine/data_dir.hpp"

namespace dw {

bool SetAsideDamaged(DataDir& saves, const std::string& file, const std::string& problem, std::string_view instead,
                     const std::function<void(const std::string&)>& notify) {
  if (auto moved = saves.MoveAside(file)) {
    notify("存档文件 " + file + " 已损坏，无法读取。\n已将它另存为 " + *moved + "，" + std::string(instead) + "。\n(" +
           problem + ")");
    return true;
  }
  // The file still has its own name here, so a later save would overwrite it.
  notify("存档文件 " + file + " 已损坏，且无法另存。\n为保护它，本次游戏不会写入该文件。\n(" + problem + ")");
  return false;
}

}  // namespace dw
