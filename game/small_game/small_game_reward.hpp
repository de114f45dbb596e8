#pragma once
// What a finished mini-game pays: the gain through the rewarded value's command, the result text,
// and the result panel.
#include <string>

namespace dw {

class Control;
class Node;

// "力量", "敏捷", "智力" or "生命" receive `gain` (a negative one is a loss) and `MuchGet` shows
// "你获得了[VALUE]" + gain + "点的奖励"; any other value gets nothing and `MuchGet` keeps its text.
// `Reward` is shown either way.
void GiveReward(Control& Con, const std::string& TarValue, int gain, Node& MuchGet, Node& Reward);

}  // namespace dw
