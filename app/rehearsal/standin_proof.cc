#include "app/rehearsal/standin_proof.h"

#include "standin/standin_identity.h"

namespace velmora::app {
namespace {

bool Holds(const platform::VersionStrings& strings, std::string_view key, std::string_view value) {
  auto found = strings.find(key);
  return found != strings.end() && found->second == value;
}

}  // namespace

bool IsOurStandIn(const platform::VersionStrings& strings) {
  return Holds(strings, "ProductName", VELMORA_STANDIN_PRODUCT_NAME) &&
         Holds(strings, "InternalName", VELMORA_STANDIN_INTERNAL_NAME);
}

StandInProof ProveStandIn(platform::FileSystem& files, std::string_view path) {
  if (!files.Exists(path)) return StandInProof::kMissing;
  return IsOurStandIn(files.ProgramVersionStrings(path)) ? StandInProof::kOurs
                                                         : StandInProof::kNotOurs;
}

}  // namespace velmora::app
