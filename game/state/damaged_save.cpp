/*
 * Tries the move first and lets its result pick one of two notices, both ending in the same
 * bracketed detail.
 */
#include "game/state/damaged_save.hpp"

#include "engine/data_dir.hpp"

namespace dw {

std::string DamageDetail(const std::string& problem) { return "（内容有误，详情：" + problem + "）"; }

bool SetAsideDamaged(DataDir& saves, const std::string& file, std::string_view called, const std::string& problem,
                     std::string_view instead, const std::function<void(const std::string&)>& notify) {
  const std::string named = std::string(called) + " " + file;
  if (auto moved = saves.MoveAside(file)) {
    // `*moved` is what MoveAside returned, told so that the player can find the old contents.
    notify(named + " 已损坏，无法读取。\n已将它另存为 " + *moved + "，" + std::string(instead) + "。\n" +
           DamageDetail(problem));
    return true;
  }
  notify(named + " 已损坏，且无法另存。\n为保护它，本次游戏不会写入该文件。\n" + DamageDetail(problem));
  return false;
}

}  // namespace dw
