#include "Application/Scripts/System/App/AppSound/AppSoundVoice.h"

std::string AppSoundVoice::Clip::Fill(std::string_view format, int32_t id, std::string_view filename) {
  const std::string number = std::to_string(id);
  std::string out;
  for (size_t i = 0; i < format.size(); ++i) {
    if (format.substr(i, 3) == "{0}") {
      out += number;
      i += 2;
    } else if (format.substr(i, 3) == "{1}") {
      out += filename;
      i += 2;
    } else {
      out += format[i];
    }
  }
  return out;
}

void AppSoundVoice::PlayOneShot(float volume_) {
  if (!m_audio) return;
  m_audio->SetVolume(volume_);
  m_audio->PlayOneShot(m_audio->Clip());
}
