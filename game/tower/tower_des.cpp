// The tower description: a header in square brackets and a short passage about the place.
#include <array>
#include <string_view>

#include "engine/node.hpp"
#include "game/content/all_res.hpp"
#include "game/run/control.hpp"
#include "game/tower/tower_con.hpp"

namespace dw {

namespace {

struct TowerStory {
  std::string_view tower;
  std::string_view header;  // the place it lies in; empty for the tower's own name
  std::string_view passage;
  bool depth = false;       // the nightmare tells how deep the doctor has gone
};

constexpr std::array<TowerStory, 13> kStories = {{
    {"警戒的病栋", "警戒的病栋",
     "走廊的灯一盏接一盏熄灭\n病房门后传来指甲刮擦声\n值班表上只剩下你的名字\n今夜，谁也不许离开这一层"},
    {"太阳领域", "北方沙漠",
     "沙丘在正午的光里缓缓起伏\n风里夹着铜铃与驼队的回声\n远处的神殿没有影子\n炽热的太阳正低头注视着你"},
    {"青蛇领域", "地宫",
     "石阶向下，潮气漫过脚踝\n壁画上的青蛇仿佛刚刚眨了眼\n暗处有鳞片摩擦的声响\n沉睡的守墓人不欢迎来客"},
    {"朽坏领域", "日本深山",
     "雾从杉林深处一层层涌出\n山路尽头的鸟居早已腐朽\n墓碑上的名字被青苔吞没\n有人在林间低声数着你的脚步"},
    {"大梦领域", "无限梦",
     "天空倒映着另一片海\n时钟的指针朝两个方向奔跑\n你记不起自己是怎么走进来的\n也许，这里从来没有出口"},
    {"侵梦领域", "无限梦",
     "梦的边缘正在一点点剥落\n陌生的影子挤进熟悉的回忆\n每一步都踩在别人的梦里\n侵蚀已经开始了，医生"},
    {"崩坏的病栋", "崩坏的病栋",
     "熟悉的走廊被撕成了碎片\n病历在半空中无声地翻动\n曾经守护这里的人背过了身\n这一次，你只能靠自己"},
    {"无限梦魇", "",
     "梦魇没有尽头，只有更深处\n下坠时听不见自己的心跳\n每一扇门后都是更暗的走廊\n走得越深，越难想起醒来的路\n而某个声音，一直在深处呼唤",
     true},
    {"表层廊道", "",
     "白墙，白灯，白色的地砖\n廊道笔直地伸向看不见的尽头\n墙上的标记每走一段就会改变\n这里似乎不欢迎任何访客"},
    {"深层廊道", "",
     "灯光变得稀疏而闪烁\n墙面渗出细小的裂纹与低语\n身后的路在你转身时消失\n恶意正在黑暗里慢慢聚拢"},
    {"白色回廊", "",
     "纯白的回廊一圈又一圈\n你的脚印在身后悄然褪去\n回廊的中心传来缓慢的钟声\n一切终将回到起点"},
    {"梦海的训练", "",
     "梦海平静得像一面镜子\n训练用的梦境由你亲手搭建\n在这里倒下不会真的死去\n但每一次胜利都会留在记忆里\n去吧，医生，记住战斗的节奏"},
    {"梦海的特训", "",
     "浪潮在梦海深处翻涌\n特训的对手一个比一个强大\n没有退路，也没有第二次机会\n撑到最后，才算合格"},
}};

}  // namespace

void TowerCon::TowerDesLoad() {
  for (const TowerStory& story : kStories) {
    if (story.tower != Date.Name) continue;
    std::string text = "[" + std::string(story.header.empty() ? story.tower : story.header) + "]\n\n" +
                       std::string(story.passage);
    if (story.depth)
      text += "\n\n这里是梦魇第[" + std::to_string(Con.links.res.SaveDate.playerDate.Day / 2) + "]层";
    TowerDes->text = text;
    return;
  }
}

}  // namespace dw
