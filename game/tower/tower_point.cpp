#include "game/tower/tower_point.hpp"

#include "game/content/all_res.hpp"
#include "game/dialogue/chose_con.hpp"
#include "game/run/control.hpp"
#include "game/state/save_and_load.hpp"
#include "game/tower/tower_con.hpp"

namespace dw {

void TowerPoint::Click() const {
  // What the point starts may remove the point objects (a hub entry clears the map), so only
  // these copies are used from here on, never the object itself.
  Control& con = Con;
  const std::shared_ptr<TowerPointDate> record = PointDate;
  const TowerPointDate& R = *record;
  if (!R.Fight.empty()) con.EnterFight(R.Fight);
  if (!R.Dia.empty()) con.SwitchToDia(R.Dia);
  if (R.isRest) con.EnterRest();
  if (R.isShop) con.EnterShop();
  if (R.isCardUp) con.GetCardPowReward();
  if (R.isThing && con.Chose) con.Chose->LoadChose(R.Thing);
  con.links.persist.Save();
  TowerCon& tower = *con.Tower;
  tower.AllPointClose();
  for (const TowerPointSaveDate& next : R.NextPoint) tower.OpenPoint(next.WhichHeight, next.WhichCount);
  tower.Walk(R);
  tower.FollowOpen();
  tower.DateFresh();
  if (!R.Fight.empty()) {
    SaveDate& run = con.links.res.SaveDate;
    for (int* cd : {&run.LeftPropCD, &run.RightPropCD})
      if (*cd > 0) --*cd;
  }
  tower.DateFresh();
}

TowerPointDate* PointDateOf(const Node& point) {
  const auto* object = point.Get<TowerPoint>();
  return object ? object->PointDate.get() : nullptr;
}

}  // namespace dw
