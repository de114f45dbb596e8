/*
 * Defines the value records of dialogues, events and place maps, from the smallest part up to the
 * record that owns a list of it. Workbook parsing fills DiaDate, the choice buttons read XDiaDate,
 * and the event panel reads ThingDate with its choices. Fields pairs each member with the key used
 * for it in JSON, so a renamed key changes the stored form while a renamed member does not.
 */
#pragma once
// The story's records: dialogues with their lines and closing choices, events with their choices, and
// the place-map and judgement records, which are kept as data only.
#include <string>
#include <vector>

namespace dw {

// The defaults matter beyond construction: DialoguesFileText leaves out an attribute equal to its
// default, so changing one here changes what a missing key stands for in files already written.
struct DiaDate {
  std::string DiaText;
  // ReadDiaLine derives the other attributes from this string once. Setting one of them later does
  // not update Add, so the two can differ.
  std::string Add;  // the line's attributes as written in the workbook
  std::string CharName;
  bool isDark = false;
  std::string CharPic;
  std::string BackPic;
  std::string InPic;
  bool isChose = false;
  std::string NeedCon;

  bool operator==(const DiaDate&) const = default;
  template <class S, class V> static void Fields(S& s, V& v) {
    v("DiaText", s.DiaText); v("Add", s.Add); v("CharName", s.CharName); v("isDark", s.isDark);
    v("CharPic", s.CharPic); v("BackPic", s.BackPic); v("InPic", s.InPic); v("isChose", s.isChose);
    v("NeedCon", s.NeedCon);
  }
};

// The per-choice lists are parallel to LastChose: each is empty or holds one entry per choice.
struct XDiaDate {
  std::string DiaName;
  // The captions of the choices. DiaBtn::Attach checks the index against each list on its own, so
  // a shorter list simply leaves later choices without that command.
  std::vector<std::string> LastChose;
  std::vector<std::string> JumpDia;
  std::vector<std::string> Value;
  std::vector<std::string> AddThing;
  // One entry is a whole battle of three names, so the workbook separates entries with "|":
  // "a/b/c|d/e/f" stands for two battles.
  std::vector<std::string> EnterFight;
  std::vector<std::string> JumpScene;
  std::vector<std::string> JumpSeek;
  // Both "1" and an empty entry mean no after-text; anything else is shown whole once the choice
  // is taken.
  std::vector<std::string> DiaBack;
  std::vector<dw::DiaDate> Dias;

  bool operator==(const XDiaDate&) const = default;
  template <class S, class V> static void Fields(S& s, V& v) {
    v("DiaName", s.DiaName); v("LastChose", s.LastChose); v("JumpDia", s.JumpDia); v("Value", s.Value);
    v("AddThing", s.AddThing); v("EnterFight", s.EnterFight); v("JumpScene", s.JumpScene);
    v("JumpSeek", s.JumpSeek); v("DiaBack", s.DiaBack); v("Dias", s.Dias);
  }
};
using XDiaDateList = std::vector<dw::XDiaDate>;

// One choice of an event. The three flags are independent: several may be set, and each one opens
// its reward and adds its words to the summary.
struct ThingChoseDate {
  std::string Des;
  std::string NeedDate;
  // A value command of four characters and then the amount, whose first two characters are read
  // for the summary: "增加金币10" reads "增加金币10点".
  std::string DateCon;
  bool CardChoseUp = false;
  bool CardReward = false;
  bool RelicReward = false;
  // The first part of the result text; the words for the value command and the rewards follow on
  // lines of their own.
  std::string Answer;

  bool operator==(const ThingChoseDate&) const = default;
  template <class S, class V> static void Fields(S& s, V& v) {
    v("Des", s.Des); v("NeedDate", s.NeedDate); v("DateCon", s.DateCon); v("CardChoseUp", s.CardChoseUp);
    v("CardReward", s.CardReward); v("RelicReward", s.RelicReward); v("Answer", s.Answer);
  }
};

struct ThingDate {
  std::string Name;
  std::string Des;
  std::string Pic;
  // An event should have at least one choice, since loading it hides the close button and taking a
  // choice brings that button back.
  std::vector<dw::ThingChoseDate> Choses;

  bool operator==(const ThingDate&) const = default;
  template <class S, class V> static void Fields(S& s, V& v) {
    v("Name", s.Name); v("Des", s.Des); v("Pic", s.Pic); v("Choses", s.Choses);
  }
};

// Of a place-map choice only isAutoOut is acted on (the button closes the place map).
struct ChoseDate {
  std::string ChoseName;
  std::string Pic;
  std::string ThingNeed;
  std::string ThingNo;
  std::string TemNeed;
  std::string TemNo;
  bool isGreyShow = false;
  bool isNoShow = false;
  bool isAutoOut = false;
  int CostVig = 0;
  std::string JudgeOne;
  std::string JudgeTwo;
  std::string JudgeThree;
  std::string JumpDia;
  std::string JumpFight;
  std::string JumpMap;
  std::string JumpSeek;
  std::string JumpGame;
  std::string GetProp;
  std::string Value;
  std::string AddThing;
  std::string AddTem;
  std::string DelThing;
  std::string BackText;

  bool operator==(const ChoseDate&) const = default;
  template <class S, class V> static void Fields(S& s, V& v) {
    v("ChoseName", s.ChoseName); v("Pic", s.Pic); v("ThingNeed", s.ThingNeed); v("ThingNo", s.ThingNo);
    v("TemNeed", s.TemNeed); v("TemNo", s.TemNo); v("isGreyShow", s.isGreyShow); v("isNoShow", s.isNoShow);
    v("isAutoOut", s.isAutoOut); v("CostVig", s.CostVig); v("JudgeOne", s.JudgeOne); v("JudgeTwo", s.JudgeTwo);
    v("JudgeThree", s.JudgeThree); v("JumpDia", s.JumpDia); v("JumpFight", s.JumpFight); v("JumpMap", s.JumpMap);
    v("JumpSeek", s.JumpSeek); v("JumpGame", s.JumpGame); v("GetProp", s.GetProp); v("Value", s.Value);
    v("AddThing", s.AddThing); v("AddTem", s.AddTem); v("DelThing", s.DelThing); v("BackText", s.BackText);
  }
};

// Owns its choices by value and in order, so copying a map copies them as well.
struct XMapDate {
  std::string MapName;
  std::string MapDes;
  std::string MapPic;
  bool NoExit = false;
  std::vector<dw::ChoseDate> Choses;

  bool operator==(const XMapDate&) const = default;
  template <class S, class V> static void Fields(S& s, V& v) {
    v("MapName", s.MapName); v("MapDes", s.MapDes); v("MapPic", s.MapPic); v("NoExit", s.NoExit);
    v("Choses", s.Choses);
  }
};

// Compare is kept as text beside the integer Count; the record itself does not check that the two
// make sense together.
struct JuedgeDate {
  std::string JudgeName;
  std::string Compare;
  int Count = 0;

  bool operator==(const JuedgeDate&) const = default;
  template <class S, class V> static void Fields(S& s, V& v) {
    v("JudgeName", s.JudgeName); v("Compare", s.Compare); v("Count", s.Count);
  }
};

}  // namespace dw
