#pragma once

#include <map>
#include <string>
#include <vector>

#include "system/ErrorPanel.h"

/// The data files that ship in textfile/.
class TextManager {
 public:
  /// Lines of cells, the header first.
  using Rows = std::vector<std::vector<std::string>>;

  /// Reads the file at once, so that no lookup can come before it. If it is missing or has no rows, the game cannot be
  /// played, and a panel says so.
  void addFile(const std::string& fileName);
  /// The text of an added file, with line feeds only and without blank ends.
  const std::string& getLoadText(const std::string& fileName) const { return texts.at(fileName); }
  /// The same as a table; empty unless there are rows below the header.
  Rows getRows(const std::string& fileName) const;

 private:
  std::map<std::string, std::string> texts;
  ErrorPanel panel;
};
