/*
 * Turns a streamable value into text, wraps it in a colour tag and writes it to the info log.
 */
#pragma once

#include <sstream>
#include <string>
#include <string_view>

#include "Platform/Engine/Log.h"

// Debug log lines with a colour tag: "<color=#{color}>{data}</color>".
class App {
 public:
  template <class T>
  static void Log(const T& data_, std::string_view color_) {
    engine::Log::Info(Format(ToText(data_), color_));
  }
  template <class T>
  static void LogApi(const T& data_, std::string_view color_) {
    Log(data_, color_);
  }
  static std::string Format(std::string_view data_, std::string_view color_);

 private:
  // T needs an operator<< for std::ostream; a bool comes out as 1 or 0.
  template <class T>
  static std::string ToText(const T& data_) {
    std::ostringstream out;
    out << data_;
    return out.str();
  }
};
