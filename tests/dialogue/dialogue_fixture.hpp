#pragma once
// The game screen with dialogues of the test's own put into its registry.
#include <string>
#include <utility>
#include <vector>

#include "tests/support/game_fixture.hpp"

namespace dw::testing_support {

class DialogueFixture : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    if (HasFatalFailure()) return;
    OpenGame();
  }

  static DiaDate Line(std::string text, std::string speaker = "", std::string needCon = "") {
    DiaDate line;
    line.DiaText = std::move(text);
    line.CharName = std::move(speaker);
    line.NeedCon = std::move(needCon);
    return line;
  }
  // Puts a dialogue in front of the shipped ones, so that it is the one found by its name. Later
  // additions move the earlier records: add every dialogue of a test before opening one.
  XDiaDate& AddDia(const std::string& name, std::vector<DiaDate> lines = {}, std::vector<std::string> choices = {}) {
    XDiaDate dialogue;
    dialogue.DiaName = name;
    dialogue.Dias = std::move(lines);
    dialogue.LastChose = std::move(choices);
    auto& all = Screen().Res.DiaDate.AllDiaDate;
    return *all.insert(all.begin(), std::move(dialogue));
  }

  DiaCon& Dia() { return Screen().Dia; }
  bool PanelShown() { return Dia().Panel->shown; }
  // The line on show: the one the typewriter types.
  const std::string& Typing() { return Dia().WaitToShow; }
  Node& ChoseButton(size_t index) { return *Dia().Choses->Child(index); }
  void Click(Node& node) {
    std::string error;
    ASSERT_TRUE(Screen().Click(node, error)) << error;
  }
};

}  // namespace dw::testing_support
