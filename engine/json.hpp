#pragma once
// The JSON document type used by readers (records, layouts). Numbers are parsed as double so that
// integers and floats both read exactly; records narrow floats to single precision themselves.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace dw {

using Json = nlohmann::json;

// Parses `text`; on failure describes the line and column in `error`.
bool ParseJson(std::string_view text, Json& out, std::string& error);
const char* JsonKindName(const Json& json);

}  // namespace dw
