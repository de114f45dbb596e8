#pragma once
// The JSON document type used by readers (records, layouts). Numbers are parsed as double so that
// integers and floats both read exactly; records narrow floats to single precision themselves.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace dw {

using Json = nlohmann::json;

// Arrays and objects nested deeper than this are refused: a parsed value is copied, compared and
// printed by functions that recurse, and no file of the game nests a tenth as deep.
inline constexpr int kMaxJsonDepth = 256;

// Parses `text`; on failure describes the line and column in `error`.
bool ParseJson(std::string_view text, Json& out, std::string& error);
// False, with the line and column where `text` goes deeper than kMaxJsonDepth in `error`.
bool CheckJsonDepth(std::string_view text, std::string& error);
const char* JsonKindName(const Json& json);

}  // namespace dw
