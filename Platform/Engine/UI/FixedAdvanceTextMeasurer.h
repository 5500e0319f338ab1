#pragma once

#include "Platform/Engine/UI/TextMeasurer.h"

namespace engine {

// Deterministic metrics for tests: wide (CJK, kana, full-width) characters advance 1 em, every
// other character 0.5 em, control characters nothing; lines are 1.2 em apart. Every font name
// is known.
class FixedAdvanceTextMeasurer : public TextMeasurer {
 public:
  static constexpr float kNarrowAdvance = 0.5f;
  static constexpr float kWideAdvance = 1.0f;
  static constexpr float kLineHeight = 1.2f;

  float LineWidth(std::string_view font, float size, std::string_view line) override;
  float LineHeight(std::string_view font, float size) override;
  bool HasFont(std::string_view) override { return true; }
};

}  // namespace engine
