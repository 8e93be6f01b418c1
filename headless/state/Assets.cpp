/*
 * Reads a data folder into one Assets object that its callers then share as read-only. Load
 * collects the visible files, sorts them and hands each to AddFile, which uses the name relative
 * to the folder to choose between layout, texts, resources and plain document. A file that cannot
 * be read or is of an unexpected kind ends the load with a DataError, so no half-filled object is
 * returned.
 */
#include "headless/state/Assets.h"

#include <fstream>
#include <sstream>
#include <utility>

#include "headless/engine/Markup.h"
#include "headless/state/Layouts.h"
#include "headless/state/Read.h"

namespace drossmere::headless {

namespace fs = std::filesystem;

/// A file of texts/ adds to the texts and prompts of the others.
static void Describe(Fields& in, Resources& resources) {
  // Read into a list first and then merged into the set, where a model named twice counts once.
  std::vector<std::string> models;
  in("models", models)("atlases", resources.atlases)("clips", resources.clips);
  in("captions", resources.captions);
  resources.models.insert(models.begin(), models.end());
}

namespace {

std::string Contents(const fs::path& file) {
  // Binary mode keeps the bytes as they are on disk, without translating line ends.
  std::ifstream in(file, std::ios::binary);
  if (!in) throw DataError(file.string() + ": cannot be read");
  std::ostringstream contents;
  contents << in.rdbuf();
  return contents.str();
}

void AddFile(Assets& assets, const std::string& name, const std::string& contents) {
  constexpr std::string_view kLayouts = "layouts/";
  if (name.starts_with(kLayouts) && name.ends_with(".xml")) {
    // The prefix and the extension are cut off: layouts/Shop/Main.xml becomes Shop/Main before
    // Prog/ is put in front.
    const fs::path resource = fs::path(name.substr(kLayouts.size())).replace_extension();
    assets.layouts["Prog/" + resource.generic_string()] = ParseLayout(contents, name);
    return;
  }
  if (!name.ends_with(".json")) throw DataError(name + ": expected a layout or a JSON file");

  Document document = ParseJson(contents, name);
  if (name.starts_with("texts/")) {
    Read(Place{document, nullptr, name}, assets);
  } else if (name == "resources.json") {
    Read(Place{document, nullptr, name}, assets.resources);
  } else {
    // The document is moved, not copied, so it must not be used after this.
    assets.documents[name] = std::move(document);
  }
}

}  // namespace

std::shared_ptr<const Assets> Assets::Load(const fs::path& folder) {
  std::error_code error;
  const fs::recursive_directory_iterator entries(folder, error);
  if (error) throw DataError(folder.string() + ": " + error.message());

  // Sorted, so that of two errors the same one is reported on every machine.
  std::set<fs::path> files;
  for (const fs::directory_entry& entry : entries) {
    // Only the entry's own name is tested, not the folders above it.
    const bool isHidden = entry.path().filename().string().starts_with('.');
    if (entry.is_regular_file() && !isHidden) files.insert(entry.path());
  }
  auto assets = std::make_shared<Assets>();
  for (const fs::path& file : files) {
    // The generic form has forward slashes on every platform, which the prefix tests in AddFile
    // and the split in Players rely on.
    AddFile(*assets, file.lexically_relative(folder).generic_string(), Contents(file));
  }
  return assets;
}

fs::path Assets::SampleFolder() { return DROSSMERE_SAMPLE_DATA; }

std::set<std::string> Assets::Players() const {
  std::set<std::string> players;
  for (const auto& [name, document] : documents) {
    const std::vector<std::string_view> steps = Split(name, '/');
    // A key such as players/Ann/City.json has three steps and yields Ann. A player with several
    // documents is still listed once, because the names go into a set.
    if (steps.size() == 3 && steps[0] == "players") players.emplace(steps[1]);
  }
  return players;
}

}  // namespace drossmere::headless
