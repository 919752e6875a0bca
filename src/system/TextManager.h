#pragma once

#include <map>
#include <string>

/// The data files that ship in textfile/.
class TextManager {
 public:
  /// Reads the file at once, so that no lookup can come before it. One that cannot be read is logged and stays empty.
  void addFile(const std::string& fileName);
  /// The text of an added file, with line feeds only and without blank ends.
  const std::string& getLoadText(const std::string& fileName) const { return texts.at(fileName); }

 private:
  std::map<std::string, std::string> texts;
};
