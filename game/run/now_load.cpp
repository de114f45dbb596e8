/*
 * Carries out maintenance requests kept as bool flags on NowLoad. The operations only raise a flag
 * or store a parameter; Update later lowers each raised flag and runs its action. Both sides read
 * the one table in Requests(), which therefore fixes the accepted names and the order of
 * execution.
 */
#include "game/run/now_load.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/operations.hpp"
#include "engine/utf8.hpp"
#include "game/content/all_res.hpp"
#include "game/run/control.hpp"
#include "game/state/save_and_load.hpp"
#include "game/tower/tower_con.hpp"

namespace dw {

namespace {

// Empties the pool "所有" and fills it again from every later pool, in pool and record order.
template <class Pool, class Item> void RebuildAllPool(std::vector<Pool>& pools, std::vector<Item> Pool::*items) {
  auto all = std::find_if(pools.begin(), pools.end(), [](const Pool& pool) { return pool.Name == "所有"; });
  if (all == pools.end()) return;
  // Gathered apart and then moved over the old list, so repeating the request does not double the
  // records.
  std::vector<Item> gathered;
  // An empty vector has already returned above, so begin() + 1 is valid. The first pool is left
  // out whatever its name.
  for (auto pool = pools.begin() + 1; pool != pools.end(); ++pool)
    if (pool != all) gathered.insert(gathered.end(), ((*pool).*items).begin(), ((*pool).*items).end());
  (*all).*items = std::move(gathered);
}

// The requests in the order they are checked, with what each does.
using Notify = std::function<void(const std::string&)>;
using Action = void (*)(NowLoad&, const Notify&);
// A pointer to member names the flag without an object, so one static table serves any NowLoad.
struct Request {
  const char* name;
  bool NowLoad::*flag;
  Action act;
};

// Stays silent on success, and also when no notify function was given.
void Report(const NowLoad& load, bool done, const std::string& error, const Notify& notify) {
  if (!done && notify) notify("对话导入失败：" + load.Con.XLSX.DiaBook.string() + "：" + error);
}

void ImportAll(NowLoad& load, const Notify& notify) {
  std::string error;
  // Report takes `error` by reference, so it reads what the import wrote whichever argument is
  // evaluated first. Passing it by value would lose that.
  Report(load, load.Con.ReadDia(error), error, notify);
}

// Built on the first call and shared afterwards. The lambdas must capture nothing, or they would
// not convert to the plain function pointer Action.
const std::array<Request, 9>& Requests() {
  static const std::array<Request, 9> requests = {{
      {"startLoadAll", &NowLoad::startLoadAll, ImportAll},
      {"startLoadDia", &NowLoad::startLoadDia, ImportAll},
      {"startLoadTarDia", &NowLoad::startLoadTarDia,
       [](NowLoad& load, const Notify& notify) {
         std::string error;
         Report(load, load.Con.ReadTarDia(load.TarDia, error), error, notify);
       }},
      {"startLoadCard", &NowLoad::startLoadCard,
       [](NowLoad& load, const Notify&) { RebuildAllPool(load.Con.links.res.CardDate.AllCardDate, &CardType::AllCard); }},
      {"startLoadRelic", &NowLoad::startLoadRelic,
       [](NowLoad& load, const Notify&) { RebuildAllPool(load.Con.links.res.AllRelic, &RelicType::AllRelic); }},
      {"delSave", &NowLoad::delSave, [](NowLoad& load, const Notify&) { load.Con.links.persist.Del(); }},
      {"delGloSave", &NowLoad::delGloSave, [](NowLoad& load, const Notify&) { load.Con.links.persist.GloDel(); }},
      {"isCreatTower", &NowLoad::isCreatTower, [](NowLoad& load, const Notify&) { load.Con.EnterTower(load.TowerName); }},
      {"isLoadTower", &NowLoad::isLoadTower,
       [](NowLoad& load, const Notify&) {
         // There may be no tower controller, in which case the request is dropped.
         if (load.Con.Tower) load.Con.Tower->LoadMap();
       }},
  }};
  return requests;
}

}  // namespace

NowLoad::NowLoad(Control& con, std::function<void(const std::string&)> notify) : Con(con), notify_(std::move(notify)) {}

void NowLoad::Bind(Operations& operations) {
  operations.Add(
      "NowLoad.Request",
      [this](const OperationArgs& args) {
        for (const Request& request : Requests()) {
          if (args[0] != request.name) continue;
          this->*request.flag = true;
          return;
        }
        if (notify_) notify_("没有名为“" + args[0] + "”的维护请求");
      },
      1);
  operations.Add(
      "NowLoad.Set",
      [this](const OperationArgs& args) {
        // Values are read when the action runs, not when its request is raised, so one set before
        // the next Update still counts. Other names are ignored.
        if (args[0] == "TarDia") utf8::ParseInt(args[1], TarDia);
        if (args[0] == "TowerName") TowerName = args[1];
      },
      2);
}

void NowLoad::Update() {
  for (const Request& request : Requests()) {
    if (!(this->*request.flag)) continue;
    // Lowered first so that a request raised again by its own action survives until the next
    // Update.
    this->*request.flag = false;
    request.act(*this, notify_);
  }
}

}  // namespace dw
