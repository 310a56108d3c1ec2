// The content readers on arbitrary files. The first byte of an input picks the file it stands
// for; it is read on top of the shipped files that come before it, as the loader reads it.
// No input may crash the reader, and a fault must be a single line that names the file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/content/content_loader.h"
#include "data/content/content_readers.h"

namespace {

// The content as loaded just before each JSON file, and before names.txt last: parsing the
// shipped files once keeps every run down to the one file under test.
const std::vector<game::GameContent>& ContentBefore() {
  static const std::vector<game::GameContent> snapshots = [] {
    const game::ContentSource folder =
        game::FolderSource(engine::ContentFolder(RIPOSTE_CONTENT_DIR));
    std::vector<game::GameContent> before(1);
    for (const game::JsonContentFile& file : game::JsonContentFiles()) {
      game::GameContent next = before.back();
      game::FaultSink sink{std::string(file.name)};
      engine::Result<std::string> text = folder(file.name);
      if (!text) __builtin_trap();  // the shipped content must be there
      game::ReadJsonContentFile(file, text.value(), sink, next);
      if (sink.failed()) __builtin_trap();
      before.push_back(std::move(next));
    }
    return before;
  }();
  return snapshots;
}

void ExpectOneLineNaming(const game::FaultSink& sink, std::string_view file) {
  if (!sink.failed()) return;
  const std::string line = sink.fault().message;
  if (line.find('\n') != std::string::npos || !line.starts_with(std::string(file) + ": ")) {
    __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const auto files = game::JsonContentFiles();
  const std::size_t choice = data[0] % (files.size() + 1);
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  game::GameContent content = ContentBefore()[choice];
  if (choice == files.size()) {
    game::FaultSink sink{std::string(game::ContentFileNames::kNames)};
    game::ReadNames(text, sink, content);
    ExpectOneLineNaming(sink, game::ContentFileNames::kNames);
  } else {
    game::FaultSink sink{std::string(files[choice].name)};
    game::ReadJsonContentFile(files[choice], text, sink, content);
    ExpectOneLineNaming(sink, files[choice].name);
  }
  return 0;
}
