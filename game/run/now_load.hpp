#pragma once
// The maintenance trigger, a development tool: each frame it carries out the requests set on it, in
// field order, clearing each before acting. Its operations set a request ("NowLoad.Request
// startLoadDia") or a value ("NowLoad.Set TarDia 5", "NowLoad.Set TowerName 白色回廊").
#include <functional>
#include <string>

namespace dw {

class Control;
class Operations;

class NowLoad {
 public:
  NowLoad(Control& con, std::function<void(const std::string&)> notify);

  bool startLoadAll = false;
  bool startLoadDia = false;
  int TarDia = 0;
  bool startLoadTarDia = false;
  bool startLoadCard = false;
  bool startLoadRelic = false;
  bool delSave = false;
  bool delGloSave = false;
  bool isCreatTower = false;
  std::string TowerName;
  bool isLoadTower = false;
  Control& Con;

  void Bind(Operations& operations);
  // Polled every frame.
  void Update();

 private:
  std::function<void(const std::string&)> notify_;  // an import that failed says why here
};

}  // namespace dw
