#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "headless/engine/Node.h"
#include "headless/state/Document.h"
#include "host/Fields.h"

namespace drossmere::headless {

template <class T>
using ByName = std::map<std::string, T, std::less<>>;

/// What resources.json says exists. Nothing else is made up on demand.
struct Resources {
  std::set<std::string, std::less<>> models;
  ByName<std::vector<std::string>> atlases;  ///< The pictures that each holds.
  /// What the console calls a picture or a model whose name says little; "" leaves it out.
  ByName<std::string> captions;
  ByName<double> clips;  ///< The seconds that each plays.
};

/// A data folder, parsed. It never changes, so many clients in a row can start from one.
struct Assets {
  /// Throws `DataError`.
  static std::shared_ptr<const Assets> Load(const std::filesystem::path& folder);
  /// The folder of sample data that comes with the headless host.
  static std::filesystem::path SampleFolder();

  /// The names of the sample players.
  std::set<std::string> Players() const;

  ByName<Layout> layouts;  ///< layouts/Build/BuildOper.xml is "Prog/Build/BuildOper".
  ByName<std::string> texts;
  std::map<int, std::string> prompts;
  Resources resources;
  /// The other JSON files, by their path in the folder. Every client reads its state from them.
  ByName<Document> documents;
};
FIELDS(Assets, texts, prompts);

}  // namespace drossmere::headless
