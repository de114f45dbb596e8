/*
 * Builds the screen's node tree from its layout and joins the shared parts by callbacks: rewards
 * save through the persistence controller, which reports through the notice. The notice text lives
 * in the services and the panel only mirrors it, so a change to the text has to be followed by
 * ShowNotice. Controls reach these parts through named operations.
 */
#include "game/screens/date_screen.hpp"

#include <iostream>

#include "game/screens/advert_offers.hpp"

namespace dw {

// Members are built in the header's order, so the callbacks handed to Reward and Persist name
// members that do not exist yet; they may run only once those members are built.
DateScreen::DateScreen(Services& services_, ScreenId id)
    : Screen(services_.layouts.BuildScreen(LayoutOf(id))),
      services(services_),
      Canvas(Need(Root(), "Canvas")),
      Res(services_.content, services_.layouts),
      Advert(services_.adverts),
      Reward(Need(Canvas, "RewardTrue"), Res.GlobalDate, [this] { Persist.SaveGlob(); }),
      Persist(Res, SaveAndLoadLinks{services_.saves, clock, Advert, Reward, services_.requestSwitch,
                                    [this](const std::string& message) { Notify(message); }}),
      Music(services_.content.Audio, services_.settings.values.Volumes, *services_.audio, services_.random,
            [&settings = services_.settings] { settings.Changed(); }),
      notice_(Need(Canvas, "Notice")),
      noticeText_(Need(notice_, "Text")),
      advertPanel_(Need(Canvas, "Advert")) {
  Advert.onPlayingChanged = [this](bool playing) { advertPanel_.shown = playing; };
  // No control offers a video that cannot play: the advert's rewards stay out of reach, and the
  // fate points keep their worth.
  if (!Advert.HasProvider()) HideAdvertOffers(Canvas);
  RegisterShared();
  ShowNotice();
}

void DateScreen::Notify(const std::string& message) {
  services.notice = message;
  ShowNotice();
  std::cerr << "dreamward: " << message << "\n";
}

void DateScreen::ShowNotice() {
  noticeText_.text = services.notice;
  notice_.shown = !services.notice.empty();
}

void DateScreen::RegisterShared() {
  Reward.Register(operations);
  Persist.Register(operations);
  Music.Register(operations);
  operations.Add("Advert.Confirm", [this] { Advert.Confirm(); });
  operations.Add("Advert.Decline", [this] { Advert.Decline(); });
  operations.Add("Notice.Close", [this] {
    services.notice.clear();
    ShowNotice();
  });
  // Layouts open and close their own panels by path.
  for (const auto& [name, shown] : {std::pair{"UI.Show", true}, std::pair{"UI.Hide", false}}) {
    // The flag is copied into the operation, which outlives this loop; a path that resolves to no
    // node changes nothing.
    operations.Add(name, [this, shown = shown](const OperationArgs& args) {
      std::string error;
      if (Node* node = Resolve(args[0], error)) node->shown = shown;
    }, 1);
  }
}

}  // namespace dw
