/*
 * Fills in voice clip paths and plays one-shots directly on the voice channel's audio source.
 */
#include "Application/Scripts/System/App/AppSound/AppSoundVoice.h"

#include "Application/Scripts/System/UI/UITextFormat.h"

// With SelectVoice, id 7 and "a" the result is "Ojisan/OjisanVoices_7/a".
std::string AppSoundVoice::Clip::Fill(std::string_view format, int32_t id, std::string_view filename) {
  return UITextFormat::Format(format, {std::to_string(id), std::string(filename)});
}

void AppSoundVoice::PlayOneShot(float volume_) {
  if (!m_audio) return;
  m_audio->SetVolume(volume_);
  m_audio->PlayOneShot(m_audio->Clip());
}
