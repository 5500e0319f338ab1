/*
 * Builds a colour-tagged log line; the caller gives the colour without its leading '#'.
 */
#include "Application/Scripts/System/App/App.h"

std::string App::Format(std::string_view data_, std::string_view color_) {
  std::string line = "<color=#";
  line.append(color_);
  line += ">";
  line.append(data_);
  line += "</color>";
  return line;
}
