#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace drossmere::headless {

/// A data file is malformed. The message names the file, the place and what was expected.
struct DataError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// How deeply a data file may nest. What is read from it is walked and freed by recursion.
inline constexpr int kDeepestNesting = 64;

/// A parsed JSON value, which lives only until `Read` has turned it into a typed one.
struct Document {
  enum class Kind { Null, Flag, Number, Text, List, Record };

  Kind kind = Kind::Null;
  std::string key;  ///< Its name in the record that holds it.
  double number = 0;
  std::string text;
  std::vector<Document> members;
};

/// `name` stands for the file in errors.
Document ParseJson(const std::string& json, const std::string& name);

}  // namespace drossmere::headless
