// The USB report rates the keyboard's settings block stores as an index, 0 to 3, with the
// number of reports a second each stands for: what the report-rate buttons show and what
// zelvorctl takes.
#pragma once

#include <array>
#include <optional>

namespace model {

inline constexpr std::array<int, 4> kReportRateHertz = {1000, 500, 250, 125};

// The index of a rate given in hertz; none for a rate the keyboard does not have.
constexpr std::optional<int> ReportRateIndexOfHertz(int hertz) {
  for (std::size_t i = 0; i < kReportRateHertz.size(); ++i) {
    if (kReportRateHertz[i] == hertz) return static_cast<int>(i);
  }
  return std::nullopt;
}

}  // namespace model
