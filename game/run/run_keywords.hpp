#pragma once
// The words the run's value commands answer ("增加力量01": direction, value, two digits), read off
// the interpreter's own table for the content checker.
#include <string>
#include <string_view>
#include <vector>

namespace dw {
struct DiaDate;
}

namespace dw::run_keywords {

// The two directions a command may start with; another direction changes nothing.
inline constexpr std::string_view kIncrease = "增加";
inline constexpr std::string_view kDecrease = "减少";

// The values a run command may name (control_values.cpp).
std::vector<std::string_view> RunValueNames();

// The tower maps the training enters (control_hub.cpp): their fights are training enemies.
std::vector<std::string_view> TrainingMaps();

// Whether a dialogue line shows with the run's story flags `things` (control_dialogue.cpp), and
// the one flag a line's condition can ask for.
bool LineShows(const DiaDate& line, const std::string& things);
std::string_view SunFlag();

}  // namespace dw::run_keywords
