// Laying out a board: the layout on show, the cells' contents by kind, the follow thing's rising
// chance, the pool that outlives a load, and the end cell.
#include "tests/jump/jump_fixture.hpp"

namespace dw::testing_support {
namespace {

class JumpLoad : public JumpFixture {};

TEST_F(JumpLoad, ShowsTheChosenLayoutBesideTheFixedOneAndStartsOnItsFirstCell) {
  for (size_t layout : {kRing, kFold}) {
    Enter(kWard, layout);
    EXPECT_TRUE(At("Canvas/JumpPanel").shown);
    EXPECT_TRUE(List(0).shown);
    EXPECT_EQ(List(kRing).shown, layout == kRing);
    EXPECT_EQ(List(kFold).shown, layout == kFold);
    EXPECT_EQ(Jump().TarList, &List(layout));
    EXPECT_EQ(Jump().NowPos, Jump().Cells(List(layout)).front());
    EXPECT_EQ(Run().NowJump, kWard);
    // The fixed stretch leads back into the layout on show.
    EXPECT_EQ(Cell(0, "O3").Next, std::vector<JumpBtn*>{&Cell(layout, "Back")});
  }
}

TEST_F(JumpLoad, GivesEachKindOfCellItsContent) {
  Enter(kWard, kRing);
  const JumpConDate& board = Board(kWard);
  EXPECT_EQ(Cell(kRing, "Begin").JumpDate.Name, "时间节点");
  EXPECT_EQ(Cell(kRing, "Begin").JumpDate.Tar, "时间节点");
  EXPECT_EQ(Cell(kRing, "Begin").Pic->color, Jump().Pics[1]);
  // Buildings in the order of the board's list, by cell order.
  const std::vector<std::string> buildings = {"A2", "Back", "U2", "D4"};
  for (size_t k = 0; k < buildings.size(); ++k) {
    JumpBtn& cell = Cell(kRing, buildings[k]);
    EXPECT_EQ(cell.JumpDate.Build, board.Build[k]) << buildings[k];
    EXPECT_EQ(cell.Name->text, board.Build[k].BuildName);
    EXPECT_EQ(cell.Pic->color, Jump().Pics[2]);
  }
  // The end cell of a board with an end dialogue.
  JumpBtn& end = Cell(kRing, "End");
  EXPECT_EQ(end.JumpDate.Type, "Dia");
  EXPECT_EQ(end.JumpDate.Tar, board.BossDia);
  EXPECT_EQ(end.Name->text, "时间逝去");
  // A quiet load leaves the ordinary cells and the fork empty.
  for (JumpBtn* cell : Ordinary(kRing)) EXPECT_EQ(cell->JumpDate, dw::JumpDate{}) << cell->View.name;
  EXPECT_EQ(Cell(kRing, "Fork").JumpDate, dw::JumpDate{});
  EXPECT_EQ(Cell(kRing, "Fork").Pic->color, Jump().Pics[0]);
}

TEST_F(JumpLoad, AnEndCellWithoutDialogueIsTheBossFightShownByItsMiddleName) {
  Board(kWard).BossDia.clear();
  Enter(kWard, kFold);
  JumpBtn& end = Cell(kFold, "End");
  EXPECT_EQ(end.JumpDate.Type, "Fight");
  EXPECT_EQ(end.JumpDate.Name, "1/失控的护工/1");
  EXPECT_EQ(end.Name->text, "失控的护工");
  EXPECT_EQ(end.Pic->color, Jump().Pics[4]);
  // The lap ends with that fight.
  Jump().NowPos = &Cell(kFold, "Merge");
  Roll(1);  // the battle draws its hands before the board is laid out again
  EXPECT_TRUE(At("Canvas/FightPanel").shown);
  EXPECT_EQ(Board(kWard).NowTime, 1);
}

// The k-th ordinary cell (from 0) takes the follow thing with chance (10 + 5k) percent.
TEST_F(JumpLoad, TheFollowThingsChanceRisesByFiveForEachCellWithoutIt) {
  for (size_t k : {0u, 3u, 8u}) {
    const int chance = 10 + 5 * static_cast<int>(k);
    for (const auto& [draw, taken] : {std::pair{chance - 1, true}, {chance, false}}) {
      Enter(kWard, kRing, [k, draw = draw](size_t cell) {
        return std::vector<double>{cell == k ? static_cast<double>(draw) : 99, 99, 99};
      });
      JumpBtn& cell = *Ordinary(kRing)[k];
      EXPECT_EQ(cell.JumpDate.Name, taken ? "走失的病人" : "") << "k=" << k << " draw=" << draw;
      EXPECT_EQ(Jump().isFolHave, taken);
    }
  }
}

TEST_F(JumpLoad, OnlyOneFollowThingIsPlacedInALoad) {
  Enter(kWard, kRing, [](size_t) { return std::vector<double>{0, 99, 99}; });
  const auto cells = Ordinary(kRing);
  EXPECT_EQ(cells[0]->JumpDate.Name, "走失的病人");
  EXPECT_EQ(cells[0]->JumpDate.Type, "Dia");
  EXPECT_EQ(cells[0]->ThingAdd, "回廊的灯;");
  EXPECT_EQ(cells[0]->Pic->color, Jump().Pics[3]);
  for (size_t k = 1; k < cells.size(); ++k) EXPECT_EQ(cells[k]->JumpDate.Name, "") << k;
}

// After the first lap a follow thing needs its flag; the last one that qualifies wins.
TEST_F(JumpLoad, LaterLapsPickTheLastFollowThingWhoseNeedIsMet) {
  struct Case {
    std::string things;
    std::string expected;
  };
  for (const Case& c : {Case{"", "走失的病人"}, Case{"回廊的灯;", "熄灭的灯"}}) {
    Board(kWard).NowTime = 1;
    Run().Things = c.things;
    Enter(kWard, kRing, [](size_t cell) { return std::vector<double>{cell == 0 ? 0.0 : 99, 99, 99}; });
    EXPECT_EQ(Ordinary(kRing)[0]->JumpDate.Name, c.expected) << c.things;
  }
}

TEST_F(JumpLoad, RandomFightsComeFromTheBoardsGroupsAndAPoolEntryReplacesThem) {
  const JumpConDate& board = Board(kWard);
  // Cell 0: a fight (group 2); cell 1: a fight, then pool entry 3 over it.
  Enter(kWard, kRing, [](size_t cell) {
    if (cell == 0) return std::vector<double>{99, 19, 2, 99};
    if (cell == 1) return std::vector<double>{99, 0, 0, 29, 3};
    return std::vector<double>{99, 99, 99};
  });
  const auto cells = Ordinary(kRing);
  EXPECT_EQ(cells[0]->JumpDate.Type, "Fight");
  EXPECT_EQ(cells[0]->JumpDate.Name, board.Enemys[2]);
  EXPECT_EQ(cells[0]->Name->text, "失控的护工");
  EXPECT_EQ(cells[1]->JumpDate.Name, board.Points[3].Name);
  EXPECT_EQ(cells[1]->JumpDate.Type, "Dia");
  EXPECT_EQ(cells[1]->JumpDate.Tar, board.Points[3].Tar);
  EXPECT_EQ(cells[1]->Name->text, board.Points[3].Name);
  EXPECT_EQ(cells[1]->Pic->color, Jump().Pics[1]);
}

TEST_F(JumpLoad, APoolEntryThatIsAFightShowsItsMiddleEnemyNotTheGroup) {
  dw::JumpDate fight;
  fight.Name = "1/噩梦残片/1";
  fight.Type = "Fight";
  Board(kWard).Points[3] = fight;
  Enter(kWard, kRing, [](size_t cell) {
    if (cell == 1) return std::vector<double>{99, 0, 0, 29, 3};  // pool entry 3
    return std::vector<double>{99, 99, 99};
  });
  const JumpBtn& cell = *Ordinary(kRing)[1];
  EXPECT_EQ(cell.JumpDate.Name, "1/噩梦残片/1");  // the fight it starts is the whole group
  EXPECT_EQ(cell.Name->text, "噩梦残片");
}

TEST_F(JumpLoad, ThePoolKeepsWhatIsLeftAcrossLoads) {
  const std::vector<dw::JumpDate> points = Board(kWard).Points;
  // Two cells take entries 0 and then 0 again (the second of the board's list).
  Enter(kWard, kRing, [](size_t cell) { return cell < 2 ? std::vector<double>{99, 99, 0, 0} : std::vector<double>{99, 99, 99}; });
  ASSERT_EQ(Jump().Points.size(), points.size() - 2);
  EXPECT_EQ(Ordinary(kRing)[0]->JumpDate.Name, points[0].Name);
  EXPECT_EQ(Ordinary(kRing)[1]->JumpDate.Name, points[1].Name);
  EXPECT_EQ(Jump().Points.front(), points[2]);
  // The next load adds the board's entries again behind the leftovers, also another board's.
  Enter(kFaded, kFold);
  const auto& faded = Board(kFaded).Points;
  ASSERT_EQ(Jump().Points.size(), points.size() - 2 + faded.size());
  EXPECT_EQ(Jump().Points.front(), points[2]);
  EXPECT_EQ(Jump().Points.back(), faded.back());
  // An empty pool leaves a cell as it was.
  Jump().Points.clear();
  Board(kWard).Points.clear();
  Enter(kWard, kRing, [](size_t cell) { return cell == 0 ? std::vector<double>{99, 99, 0} : std::vector<double>{99, 99, 99}; });
  EXPECT_EQ(Ordinary(kRing)[0]->JumpDate, dw::JumpDate{});
}

TEST_F(JumpLoad, ShowsTheBoardsTextsAndTheRoamingEnemy) {
  Player().Blood = 61;
  Run().SpecDiceCount = 2;
  Enter(kWard, kRing);
  const JumpConDate& board = Board(kWard);
  EXPECT_EQ(At("@JumpCon.ThisName").text, board.Name);
  EXPECT_EQ(At("@JumpCon.ThisDes").text, board.Des);
  EXPECT_EQ(At("@JumpCon.ThisEnemyPic").picture, board.MapPic);
  EXPECT_EQ(At("@JumpCon.ThisBlood").text, "[生命]61/80");
  EXPECT_EQ(At("@JumpCon.ThisGold").text, "[金币]99");
  EXPECT_EQ(At("@JumpCon.LeftSpeDice").text, "2");
  EXPECT_EQ(board.NowEnemy, board.SpecEnemy.EnemyName);
  EXPECT_EQ(At("Canvas/JumpPanel/Enemy/EnemyName").text, "失控的护工");
  for (JumpBtn* cell : Jump().Cells(List(kRing))) EXPECT_EQ(cell->View.Triggers().back(), "isNew");
}

TEST_F(JumpLoad, IdleChatIsOpenOnlyOnTheWardsBoards) {
  Enter(kWard, kRing);
  EXPECT_TRUE(At("Canvas/JumpPanel/Message/Socialize").interactable);
  Enter(kFaded, kRing);
  EXPECT_FALSE(At("Canvas/JumpPanel/Message/Socialize").interactable);
}

// No board of that name in the run: the board closes and the hub under it is back.
TEST_F(JumpLoad, ABoardTheRunDoesNotHoldClosesTheBoard) {
  Call("Control.EnterSickHouse 病栋");
  Enter(kWard, kRing);
  Call("Control.EnterJump 不存在的梦");
  EXPECT_FALSE(At("Canvas/JumpPanel").shown);
  EXPECT_TRUE(At("Canvas/SickHouse").Active());
}

}  // namespace
}  // namespace dw::testing_support
