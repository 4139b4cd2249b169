// Small helpers shared by the benchmarks: medians and a monotonic clock.
#pragma once

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <vector>

namespace bench {

// The middle value; for an even count, the mean of the two middle ones.
inline double Median(std::vector<double> values) {
  if (values.empty())
    return 0;
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The median of a[k] / b[k]: each pair was measured side by side, so the
// ratio of a pair cancels whatever the machine was doing at that moment.
inline double MedianRatio(const std::vector<double> &a, const std::vector<double> &b) {
  std::vector<double> ratios;
  for (std::size_t k = 0; k < a.size() && k < b.size(); ++k)
    if (b[k] > 0)
      ratios.push_back(a[k] / b[k]);
  return Median(ratios);
}

// Nanoseconds on CLOCK_MONOTONIC, which every process on the machine shares:
// a parent's reading and its child's can be subtracted.
inline std::int64_t NowNs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return std::int64_t(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

} // namespace bench
