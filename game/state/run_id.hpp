#pragma once
// The id that names a run for its settlement, which is done once per id.
#include <string>

namespace dw {

// The start's time to the second (`stamp`), this process and the count of ids it gave: no two runs
// share an id, even after the cross-run record is reset or a seed is played again.
std::string NewRunId(const std::string& stamp);

}  // namespace dw
