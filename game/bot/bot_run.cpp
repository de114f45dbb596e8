/*
 * Writes one bot run as a JSON object with its keys in a fixed order, leaving out those that do
 * not apply.
 */
#include "engine/json_out.hpp"
#include "game/bot/bot.hpp"

namespace dw {

std::string BotRun::ToJson(bool withTime) const {
  JsonOut out;
  out.BeginObject();
  out.Key("seed");
  out.Int(static_cast<std::int64_t>(seed));
  for (const auto& [key, value] : {std::pair{"mode", &mode}, {"pair", &pair}}) {
    out.Key(key);
    out.String(*value);
  }
  out.Key("days");
  out.Int(days);
  out.Key("battlesWon");
  out.Int(battlesWon);
  out.Key("relics");
  out.BeginArray();
  for (const std::string& relic : relics) out.String(relic);
  out.EndArray();
  out.Key("ended");
  out.String(ended);
  // A killer goes with the end "death" and an ending with any other, so the two keys never appear
  // together.
  if (!killer.empty() && ended == "death") {
    out.Key("killer");
    out.String(killer);
  }
  if (!ending.empty() && ended != "death") {
    out.Key("ending");
    out.String(ending);
  }
  if (Failed()) {
    out.Key("failure");
    out.String(failure);
  }
  out.Key("fatePoints");
  out.Int(fatePoints);
  out.Key("steps");
  out.Int(steps);
  if (withTime) {
    out.Key("seconds");
    // Narrowed to float, so about seven significant digits of the time survive.
    out.Float(static_cast<float>(seconds));
  }
  out.EndObject();
  return out.Take();
}

}  // namespace dw
