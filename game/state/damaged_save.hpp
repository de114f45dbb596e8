#pragma once
// A save file that cannot be read is never silently written over: it is moved aside as
// NAME.damaged-STAMP and the player is told what the game goes on with instead.
#include <functional>
#include <string>
#include <string_view>

namespace dw {

class DataDir;

// `called` is what the notice calls the file ("存档文件"), `problem` what the reader found wrong with
// it (a technical detail, shown in brackets), `instead` what is used in its place ("本次使用默认进度").
// False when the file could not be moved: the player is told that nothing will write over it, and
// the caller must keep that promise.
bool SetAsideDamaged(DataDir& saves, const std::string& file, std::string_view called, const std::string& problem,
                     std::string_view instead, const std::function<void(const std::string&)>& notify);

// What a reader found wrong in a file's contents, as the bracketed detail under a player's notice.
std::string DamageDetail(const std::string& problem);

}  // namespace dw
