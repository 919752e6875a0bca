/*
 * Copies the text to the clipboard, saves it with any picture under a common numbered name, and
 * reports the outcome first and the notice second. The closed event is left to dismiss().
 */
#include "platform/services/FolderShareSheet.h"

#include <filesystem>
#include <fstream>

#include "platform/Platform.h"

namespace platform {

namespace {

bool write(const std::string& path, const auto& bytes) {
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffer, so good() also reflects errors that appear only then.
  file.close();
  return file.good();
}

std::string unusedStem(const std::string& folder) {
  std::error_code ignored;
  for (int number = 1;; ++number) {
    std::string stem = folder + "/share-" + std::to_string(number);
    // Both names must be free: with share-1.txt and share-2.png present, the result ends in
    // share-3.
    if (!std::filesystem::exists(stem + ".txt", ignored) && !std::filesystem::exists(stem + ".png", ignored))
      return stem;
  }
}

}  // namespace

void FolderShareSheet::share(const Item& item) {
  const std::string text = item.url ? item.text + "\n" + *item.url : item.text;
  platform.clipboard().setText(text);

  const std::string folder = platform.paths.storage + "/shared";
  std::error_code reportedByWrite;
  // A folder that exists is no error, and one that cannot be made shows up as a failed write
  // below.
  std::filesystem::create_directory(folder, reportedByWrite);
  const std::string stem = unusedStem(folder);
  if (write(stem + ".txt", text + "\n") && (item.png.empty() || write(stem + ".png", item.png))) {
    onOutcome.emit({"complete", "folder"});
    onNotice.emit(folder);
  } else {
    onOutcome.emit({"failed", "folder", "cannot write " + stem});
    onNotice.emit(std::nullopt);
  }
}

}  // namespace platform
