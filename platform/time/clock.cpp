/*
 * Gives the local time of day as "hh:mm:ss", or whatever a source set through setTimeOfDaySource
 * returns instead.
 */
#include "platform/time/clock.h"

#include <cstdio>
#include <ctime>

namespace plat {
namespace {
std::function<std::string()>& source() {
  static std::function<std::string()> fn;
  return fn;
}
}  // namespace

std::string timeOfDay() {
  if (source()) return source()();
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[16];
  // Each field has at most two digits, so the eight characters and the terminator fit.
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", local.tm_hour, local.tm_min, local.tm_sec);
  return text;
}

void setTimeOfDaySource(std::function<std::string()> fn) { source() = std::move(fn); }

}  // namespace plat
