/*
 * Loads text files into a map by name and cuts them into tables on request.
 */
#include "system/TextManager.h"

#include "common/MyUtil.h"
#include "dromvel/utility/Str.h"
#include "platform/Platform.h"
#include "system/SaveData/WholeFile.h"

void TextManager::addFile(const std::string& fileName) {
  const auto text = WholeFile::read(platform::Platform::current().paths.data + "/textfile/" + fileName);
  // A missing file is stored as an empty text, so getLoadText() still finds its key instead of
  // throwing.
  texts[fileName] = dromvel::Str::trimLineBreaks(dromvel::Str::normalizeCRLF(text.value_or("")));
  if (getRows(fileName).empty()) panel.show("ゲームデータの読み込みに失敗しました。\n" + fileName);
}

TextManager::Rows TextManager::getRows(const std::string& fileName) const {
  Rows rows = MyUtil::textFieldToArrayArray(getLoadText(fileName), '\t');
  // A lone header row counts as no data.
  return rows.size() > 1 ? rows : Rows();
}
