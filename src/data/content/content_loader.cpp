/*
 * Loads the content one file at a time into a single GameContent, so that later readers can look
 * up what earlier ones stored. Each text comes from the source, is parsed and is handed to its
 * reader with a sink. The first failure ends the load, and the partly filled content is dropped.
 * The names file is plain text and is read last, without the JSON step.
 */
#include "data/content/content_loader.h"

#include "data/content/content_readers.h"

namespace game {
namespace {

// In dependency order: a file may refer only to files above it.
constexpr JsonContentFile kJsonFiles[] = {
    {ContentFileNames::kStages, ReadStages},     {ContentFileNames::kWeapons, ReadWeapons},
    {ContentFileNames::kSkins, ReadSkins},       {ContentFileNames::kHats, ReadHats},
    {ContentFileNames::kAttacks, ReadAttacks},   {ContentFileNames::kEnemies, ReadEnemies},
    {ContentFileNames::kChapters, ReadChapters}, {ContentFileNames::kPowerUps, ReadPowerUps},
    {ContentFileNames::kMissions, ReadMissions}, {ContentFileNames::kColors, ReadColors},
    {ContentFileNames::kCosts, ReadCosts},
};

}  // namespace

std::span<const JsonContentFile> JsonContentFiles() {
  return kJsonFiles;
}

void ReadJsonContentFile(const JsonContentFile& file, std::string_view text, FaultSink& sink,
                         GameContent& content) {
  // The cursors keep pointers into this document, so it must live until the reader returns.
  const nlohmann::json document = ParseDocument(text, sink);
  if (!sink.failed()) file.read(JsonCursor(document, "$", sink), content);
}

ContentSource FolderSource(const engine::ContentFolder& folder) {
  // The folder is captured by copy, so the source can outlive the reference it was made from.
  return [folder](std::string_view name) -> engine::Result<std::string> {
    engine::Result<std::string> text = folder.ReadText(name);
    if (!text) return engine::Failure{std::string(name) + ": $: " + text.error()};
    return text;
  };
}

engine::Result<GameContent> LoadContent(const ContentSource& source) {
  GameContent content;
  for (const JsonContentFile& file : kJsonFiles) {
    engine::Result<std::string> text = source(file.name);
    if (!text) return text.failure();
    // A sink holds one file name and one fault, so each file gets its own.
    FaultSink sink{std::string(file.name)};
    ReadJsonContentFile(file, text.value(), sink, content);
    if (sink.failed()) return sink.fault();
  }
  engine::Result<std::string> names = source(ContentFileNames::kNames);
  if (!names) return names.failure();
  FaultSink sink{std::string(ContentFileNames::kNames)};
  ReadNames(names.value(), sink, content);
  if (sink.failed()) return sink.fault();
  return content;
}

}  // namespace game
