#pragma once
// The dialogue panel's elements and the state of the dialogue on show. The main controller binds
// the elements and runs the dialogue (game/run/control_dialogue.cpp).
#include <string>

#include "game/dialogue/dia_log.hpp"

namespace dw {

class Node;
struct XDiaDate;

struct DiaCon {
  Node* DiaBack = nullptr;  // the background picture
  Node* DiaIn = nullptr;    // the inset picture
  Node* DiaChar = nullptr;  // the speaker's portrait
  Node* DiaText = nullptr;  // speech: lines with a speaker
  Node* DesText = nullptr;  // narration: lines without one
  Node* Choses = nullptr;   // the container of the choice buttons
  Node* DiaEnd = nullptr;   // the end marker under an after-text
  float SpeakSpeed = 0;     // typewriter progress in characters
  std::string WaitToShow;   // the line being typed
  // The dialogue on show, in the registry itself: the line filter removes lines from the record.
  XDiaDate* DiaDate = nullptr;

  Node* Panel = nullptr;    // the panel itself, "DiaPanel"
  Node* TextBox = nullptr;  // the box holding DiaText; it plays "isShow" at each line
  Node* Chose = nullptr;      // the choice-prompt element
  Node* ChoseText = nullptr;  // its text: the first child's first child, "Box/Text"
  Node* DiaJump = nullptr;  // the skip button under "DiaSetting"
  DiaLog Log;               // the lines shown so far
  // The continue mark in the text box: it bobs while the line is typed whole and a click goes on.
  Node* More = nullptr;
  float MoreRest = 0;  // its height in the layout
  float MoreAge = 0;   // seconds it has been on show
};

}  // namespace dw
