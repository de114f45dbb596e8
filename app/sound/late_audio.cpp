/*
 * Each call goes to the real output once there is one, and until then to the silent one, whose
 * stored track and volume Attach replays.
 */
#include "app/sound/late_audio.hpp"

namespace dw {

void LateAudio::Attach(std::unique_ptr<AudioOut> out) {
  out_ = std::move(out);
  // Comes after the move because the replay needs the new output.
  if (!early_.track.empty()) out_->StartTrack(early_.track, early_.trackVolume);
}

void LateAudio::StartTrack(const std::string& file, float volume) {
  if (out_) return out_->StartTrack(file, volume);
  early_.StartTrack(file, volume);
}

void LateAudio::StopTrack() {
  if (out_) return out_->StopTrack();
  early_.StopTrack();
}

void LateAudio::SetTrackVolume(float volume) {
  if (out_) return out_->SetTrackVolume(volume);
  early_.SetTrackVolume(volume);
}

void LateAudio::PlaySound(const std::string& file) {
  if (out_) out_->PlaySound(file);
}

}  // namespace dw
