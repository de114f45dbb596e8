#pragma once
// The short moment between the main enemy's fall and the reward: "胜利" and the gold the victory
// pays, over the field for the second the battle already waits before it is won. It only shows:
// it draws nothing, waits for nothing and takes no click.
namespace dw {

class FightCon;

// Shows the moment with the gold the victory will pay.
void ShowVictoryMoment(FightCon& fight);
// The battle is won (or a new one begins): the moment gives way to what follows.
void EndVictoryMoment(FightCon& fight);

}  // namespace dw
