/*
 * Turns an event into the short text kept in the save, and back. A leading mark gives the kind,
 * and one table serves both directions for stage events; if it changed, entries already saved
 * would no longer match.
 */
#include "system/MyAnalyticsEvent.h"

#include <string_view>
#include <utility>

namespace {

constexpr std::pair<std::string_view, std::string_view> ABBREVIATIONS[] = {
    {"Stage-First-", "F"}, {"Stage-Total-", "T"}, {"-Begin", "B"}, {"-Clear", "C"}};

bool replaceFirst(std::string& text, std::string_view from, std::string_view to) {
  const auto at = text.find(from);
  if (at != text.npos) text.replace(at, from.size(), to);
  return at != text.npos;
}

}  // namespace

MyAnalyticsEvent MyAnalyticsEvent::createFrom(std::string stored) {
  if (replaceFirst(stored, "*", "")) return {stored, Kind::Unique};
  if (!replaceFirst(stored, "#", "")) return {stored};
  // A name stored in full is left alone. Otherwise F001B becomes Stage-First-001B and then
  // Stage-First-001-Begin. Case matters in the search, so an expanded word holds no letter that a
  // later entry looks for.
  if (stored.find("Stage-") == stored.npos) {
    for (const auto& [word, letter] : ABBREVIATIONS) replaceFirst(stored, letter, word);
  }
  return {stored, Kind::Stage};
}

std::string MyAnalyticsEvent::toString() const {
  return (kind == Kind::Unique ? "*" : kind == Kind::Stage ? "#" : "") + shortName();
}

std::string MyAnalyticsEvent::shortName() const {
  std::string text = eventName;
  if (kind == Kind::Stage) {
    for (const auto& [word, letter] : ABBREVIATIONS) replaceFirst(text, word, letter);
  }
  return text;
}

bool MyAnalyticsEvent::isSentOnce() const {
  return kind == Kind::Unique || (kind == Kind::Stage && eventName.find("First") != eventName.npos);
}
