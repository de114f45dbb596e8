#pragma once
// A save file that cannot be read is never silently written over: it is moved aside as
// NAME.damaged-STAMP and the player is told what the game goes on with instead.
#include <functional>
#include <string>
#include <string_view>

namespace dw {

class DataDir;

// `problem` says what is wrong with the file, `instead` what is used in its place ("本次使用默认进度").
// False when the file could not be moved: the player is told that nothing will write over it, and
// the caller must keep that promise.
bool SetAsideDamaged(DataDir& saves, const std::string& file, const std::string& problem, std::string_view instead,
                     const std::function<void(const std::string&)>& notify);

}  // namespace dw
