/*
 * Turns the running battle into one JSON object for the driver's state command. Two tables pair
 * output names with pointers to FightCon members, and FightStateJson loops over them, then adds
 * the single values, the enemy and ally records and both hands. Records go from text to parsed
 * JSON, so they nest as objects rather than as quoted strings.
 */
#include "app/fight_state.hpp"

#include <array>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/node.hpp"
#include "engine/record.hpp"
#include "game/fight/card.hpp"
#include "game/screens/game_screen.hpp"

namespace dw {

namespace {

using Json = nlohmann::ordered_json;

// The order here is the order in the output. The size is written out, so change it with the
// entries: a size too large would leave null member pointers that the loop then follows.
constexpr std::array<std::pair<const char*, int FightCon::*>, 22> kNumbers = {{
    {"MaxBlood", &FightCon::MaxBlood},   {"Blood", &FightCon::Blood},         {"Arm", &FightCon::Arm},
    {"EnergyLeft", &FightCon::EnergyLeft}, {"EnergyLeftMax", &FightCon::EnergyLeftMax},
    {"EnergyRight", &FightCon::EnergyRight}, {"EnergyRightMax", &FightCon::EnergyRightMax},
    {"Str", &FightCon::Str},             {"Excite", &FightCon::Excite},       {"Agi", &FightCon::Agi},
    {"Vigil", &FightCon::Vigil},         {"Int", &FightCon::Int},             {"Idea", &FightCon::Idea},
    {"PBurn", &FightCon::PBurn},         {"PBlood", &FightCon::PBlood},       {"PPois", &FightCon::PPois},
    {"PConfuse", &FightCon::PConfuse},   {"PDisabled", &FightCon::PDisabled}, {"PFragile", &FightCon::PFragile},
    {"PDream", &FightCon::PDream},       {"PImmune", &FightCon::PImmune},     {"PEmpathy", &FightCon::PEmpathy},
}};

constexpr std::array<std::pair<const char*, std::vector<std::string> FightCon::*>, 8> kLists = {{
    {"DrawCardLeft", &FightCon::DrawCardLeft},   {"DeadCardLeft", &FightCon::DeadCardLeft},
    {"DrawCardRight", &FightCon::DrawCardRight}, {"DeadCardRight", &FightCon::DeadCardRight},
    {"KillDreamCard", &FightCon::KillDreamCard}, {"CurseDreamCard", &FightCon::CurseDreamCard},
    {"RoundEffect", &FightCon::RoundEffect},     {"NextRoundEffect", &FightCon::NextRoundEffect},
}};

template <class T> Json RecordJson(const T& record) { return Json::parse(RecordToJson(record)); }

// Writes every element in array order, so a position in the list is the slot's index.
template <class T, size_t N> Json Records(const std::array<T, N>& records) {
  Json list = Json::array();
  for (const T& record : records) list.push_back(RecordJson(record));
  return list;
}

}  // namespace

std::string FightStateJson(DateScreen& screen) {
  auto* game = dynamic_cast<GameScreen*>(&screen);
  // The tests run left to right, each guarding the next. The result is the JSON word null, which
  // the caller can splice into a larger object.
  if (!game || !game->FightCon.Panel || !game->FightCon.Panel->shown) return "null";
  FightCon& fight = game->FightCon;
  Json state = Json::object();
  for (auto [name, field] : kNumbers) state[name] = fight.*field;
  state["PMeat"] = fight.PMeat;
  state["isBoss"] = fight.isBoss;
  state["canUseCard"] = fight.canUseCard;
  state["BossName"] = fight.BossName;
  state["Special"] = RecordJson(fight.Special);
  for (auto [name, field] : kLists) state[name] = fight.*field;
  state["Enemy"] = Records(fight.Enemy);
  state["Ally"] = Records(fight.Ally);
  // The first string is the output name, the second the side passed to Hand. A card with an empty
  // CardAdd is listed by its name alone, any other as name/CardAdd, so A with B gives "A/B".
  for (auto [name, side] : {std::pair{"CardListLeft", "Left"}, {"CardListRight", "Right"}}) {
    Json entries = Json::array();
    for (const Card* card : fight.Hand(side))
      entries.push_back(card->CardAdd.empty() ? card->OriCard.CardName : card->OriCard.CardName + "/" + card->CardAdd);
    state[name] = std::move(entries);
  }
  // Invalid UTF-8 is replaced instead of making dump throw.
  return state.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace dw
