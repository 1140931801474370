// The layers of the tree, as README.md's table states them, checked against every C++
// file and resource script: a file includes its own layer's files, the layers its row
// names and, in turn, what those include; a test (*_test.cc, *_test_support.h) also what
// the row's test column names. The table itself must name each layer once and point
// downward only: a cycle among its rows is refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::tests {
namespace {

namespace fs = std::filesystem;

const fs::path kSource = VELMORA_SOURCE_DIR;

// A row of the table: a directory ("app/"), or one file or file stem below it
// ("standin/standin_identity.h"; a stem such as "app/settings/settings_file" holds its .h, .cc
// and tests alike).
struct Layer {
  std::string key;
  std::vector<std::string> includes;
  std::vector<std::string> tests_include;
};

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The code spans of a table cell, in order: "`app/`, `standin/`" gives both.
std::vector<std::string> CodeSpans(std::string_view cell) {
  std::vector<std::string> spans;
  for (std::size_t open = cell.find('`'); open != std::string_view::npos;) {
    const std::size_t close = cell.find('`', open + 1);
    if (close == std::string_view::npos) break;
    spans.emplace_back(cell.substr(open + 1, close - open - 1));
    open = cell.find('`', close + 1);
  }
  return spans;
}

// The table that follows the header line "| Layer | Includes | Its tests also include |".
std::vector<Layer> LayerTable(std::string_view readme) {
  std::vector<Layer> layers;
  const std::size_t header = readme.find("| Layer | Includes | Its tests also include |");
  if (header == std::string_view::npos) return layers;
  std::size_t at = readme.find('\n', header);
  at = readme.find('\n', at + 1);  // past the line of dashes
  while (at != std::string_view::npos && at + 1 < readme.size() && readme[at + 1] == '|') {
    const std::size_t end = readme.find('\n', at + 1);
    const std::string_view line = readme.substr(at + 1, end - at - 1);
    std::vector<std::string_view> cells;
    for (std::size_t from = 1, bar; (bar = line.find('|', from)) != std::string_view::npos;
         from = bar + 1) {
      cells.push_back(line.substr(from, bar - from));
    }
    if (cells.size() >= 3) {
      const std::vector<std::string> key = CodeSpans(cells[0]);
      layers.push_back(
          {key.empty() ? std::string() : key.front(), CodeSpans(cells[1]), CodeSpans(cells[2])});
    }
    at = end;
  }
  return layers;
}

// The layer `path` belongs to: the longest key it starts with; nullptr for none.
const Layer* LayerOf(const std::vector<Layer>& layers, std::string_view path) {
  const Layer* found = nullptr;
  for (const Layer& layer : layers) {
    if (path.starts_with(layer.key) && (!found || layer.key.size() > found->key.size())) {
      found = &layer;
    }
  }
  return found;
}

bool IsTest(std::string_view path) {
  return path.ends_with("_test.cc") || path.ends_with("_test_support.h");
}

// Every layer `from` reaches through its rows' includes (itself too).
std::set<std::string> Reached(const std::vector<Layer>& layers,
                              const std::vector<std::string>& from) {
  std::set<std::string> reached;
  std::vector<std::string> next = from;
  while (!next.empty()) {
    const std::string key = next.back();
    next.pop_back();
    if (!reached.insert(key).second) continue;
    for (const Layer& layer : layers) {
      if (layer.key == key) next.insert(next.end(), layer.includes.begin(), layer.includes.end());
    }
  }
  return reached;
}

// What is wrong with the table itself: a key twice, an include that is no key, a cycle.
std::vector<std::string> TableProblems(const std::vector<Layer>& layers) {
  std::vector<std::string> problems;
  std::set<std::string> keys;
  for (const Layer& layer : layers) {
    if (layer.key.empty() || !keys.insert(layer.key).second) {
      problems.push_back("a row without a key, or twice: \"" + layer.key + "\"");
    }
  }
  for (const Layer& layer : layers) {
    for (const auto* list : {&layer.includes, &layer.tests_include}) {
      for (const std::string& include : *list) {
        if (!keys.contains(include)) problems.push_back(layer.key + " names " + include);
      }
    }
    if (Reached(layers, layer.includes).contains(layer.key)) {
      problems.push_back(layer.key + " reaches itself: the rows make a cycle");
    }
  }
  return problems;
}

// Each include of each file, "path includes what", that the table does not allow.
std::vector<std::string> Violations(const std::vector<Layer>& layers,
                                    const std::map<std::string, std::vector<std::string>>& files) {
  std::vector<std::string> violations;
  for (const auto& [path, includes] : files) {
    const Layer* own = LayerOf(layers, path);
    if (!own) {
      violations.push_back(path + " is in no layer of the table");
      continue;
    }
    std::vector<std::string> allowed = own->includes;
    if (IsTest(path)) {
      allowed.insert(allowed.end(), own->tests_include.begin(), own->tests_include.end());
    }
    std::set<std::string> reached = Reached(layers, allowed);
    reached.insert(own->key);
    for (const std::string& include : includes) {
      const Layer* target = LayerOf(layers, include);
      if (!target) {
        violations.push_back(path + " includes " + include + ", which is in no layer");
      } else if (!reached.contains(target->key)) {
        violations.push_back(path + " (" + own->key + ") includes " + include + " (" + target->key +
                             ")");
      }
    }
  }
  return violations;
}

// The quoted includes of a file: paths from the tree's root.
std::vector<std::string> QuotedIncludes(const std::string& text) {
  std::vector<std::string> includes;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string_view line(text.data() + at, end - at);
    const std::size_t first = line.find_first_not_of(" \t");
    if (first != std::string_view::npos && line.substr(first).starts_with("#")) {
      std::string_view directive = line.substr(first + 1);
      directive.remove_prefix(std::min(directive.find_first_not_of(" \t"), directive.size()));
      if (directive.starts_with("include")) {
        const std::size_t open = directive.find('"');
        const std::size_t close = directive.find('"', open + 1);
        if (open != std::string_view::npos && close != std::string_view::npos) {
          includes.emplace_back(directive.substr(open + 1, close - open - 1));
        }
      }
    }
    at = end + 1;
  }
  return includes;
}

// Every C++ file and resource script of the tree's source directories (those with a
// CMakeLists.txt of their own: build trees and the like have none) and its includes.
std::map<std::string, std::vector<std::string>> TreeIncludes() {
  std::map<std::string, std::vector<std::string>> files;
  for (const fs::directory_entry& top : fs::directory_iterator(kSource)) {
    if (!top.is_directory() || !fs::exists(top.path() / "CMakeLists.txt")) continue;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(top.path())) {
      const std::string extension = entry.path().extension().string();
      if (!entry.is_regular_file() ||
          (extension != ".cc" && extension != ".h" && extension != ".rc")) {
        continue;
      }
      files[fs::relative(entry.path(), kSource).generic_string()] =
          QuotedIncludes(Read(entry.path()));
    }
  }
  return files;
}

TEST(IncludeLayersTest, TheRulesRefuseWhatTheTableDoesNotAllow) {
  const std::vector<Layer> layers = {
      {"app/", {"sequencer/"}, {"standin/"}}, {"app/harness", {"app/", "standin/"}, {}},
      {"sequencer/", {"state/"}, {}},         {"state/", {}, {}},
      {"standin/", {"state/"}, {}},
  };
  EXPECT_TRUE(TableProblems(layers).empty());
  const std::map<std::string, std::vector<std::string>> files = {
      {"app/a.cc", {"app/b.h", "sequencer/c.h", "state/d.h"}},  // its own and below, in turn
      {"app/a_test.cc", {"standin/e.h"}},                       // a test's own allowance
      {"app/harness.cc", {"standin/e.h", "app/b.h"}},           // a file's own row
      {"app/b.cc", {"standin/e.h", "app/harness.h"}},           // two layers it does not reach
      {"sequencer/c.cc", {"app/b.h"}},                          // upward
      {"standin/e.cc", {"sequencer/c.h"}},                      // beside, not below
      {"tools/f.cc", {}},                                       // no layer
      {"state/d.cc", {"docs/x.h"}},                             // an include of no layer
  };
  EXPECT_EQ(Violations(layers, files),
            (std::vector<std::string>{
                "app/b.cc (app/) includes standin/e.h (standin/)",
                "app/b.cc (app/) includes app/harness.h (app/harness)",
                "sequencer/c.cc (sequencer/) includes app/b.h (app/)",
                "standin/e.cc (standin/) includes sequencer/c.h (sequencer/)",
                "state/d.cc includes docs/x.h, which is in no layer",
                "tools/f.cc is in no layer of the table",
            }));

  std::vector<Layer> cyclic = layers;
  cyclic[3].includes = {"app/"};
  EXPECT_FALSE(TableProblems(cyclic).empty());
}

TEST(IncludeLayersTest, NoFileIncludesALayerTheReadmeTableDoesNotAllowIt) {
  const std::vector<Layer> layers = LayerTable(Read(kSource / "README.md"));
  ASSERT_FALSE(layers.empty()) << "README.md has no layer table";
  for (const std::string& problem : TableProblems(layers)) ADD_FAILURE() << problem;

  const std::map<std::string, std::vector<std::string>> files = TreeIncludes();
  // The whole tree was read: every layer holds files.
  ASSERT_GT(files.size(), 400u);
  for (const Layer& layer : layers) {
    EXPECT_TRUE(
        std::any_of(files.begin(), files.end(),
                    [&](const auto& file) { return LayerOf(layers, file.first) == &layer; }))
        << "no file is in the layer " << layer.key;
  }
  for (const std::string& violation : Violations(layers, files)) ADD_FAILURE() << violation;
}

}  // namespace
}  // namespace velmora::tests
