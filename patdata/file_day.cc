#include "patdata/file_day.h"

#include <tuple>

namespace velmora::patdata {
namespace {

auto Date(const platform::LocalTime& t) { return std::tie(t.year, t.month, t.day); }
auto Moment(const platform::LocalTime& t) {
  return std::tie(t.year, t.month, t.day, t.hour, t.minute, t.second);
}

}  // namespace

bool IsThisDaysFile(const std::optional<platform::LocalTime>& written, const FileDay& day) {
  if (!written || Date(*written) != Date(day.today)) return false;
  // File times keep whole seconds: a file written in the order's second is taken.
  return !day.ordered || Moment(*written) >= Moment(*day.ordered);
}

}  // namespace velmora::patdata
