// SPDX-FileCopyrightText: 2026 The Velmor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The benchmarks' clock, memory, medians, units and table rows.
#include "Figures.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace bench {

std::int64_t NowNs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return std::int64_t(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

// Subtracts as integers first, so a large clock reading loses no nanoseconds in the conversion to
// double.
double MsSince(std::int64_t startNs) {
  return double(NowNs() - startNs) / 1e6;
}

long StatusKb(const char *name) {
  FILE *f = std::fopen("/proc/self/status", "r");
  if (!f)
    return -1;
  char line[256];
  long kb = -1;
  // The name comes without its colon. Testing for the colon right after it keeps a name from
  // matching a longer one that starts the same way.
  const std::size_t n = std::strlen(name);
  while (std::fgets(line, sizeof line, f))
    if (std::strncmp(line, name, n) == 0 && line[n] == ':') {
      kb = std::atol(line + n + 1);
      break;
    }
  std::fclose(f);
  return kb;
}

// Sorts its own copy, so the caller's values stay in measured order, which MedianRatio() needs for
// its pairs. No values give 0; {3, 1, 2, 10} gives (2 + 3) / 2 = 2.5.
double Median(std::vector<double> values) {
  if (values.empty())
    return 0;
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Drops pairs whose divisor is not above zero, and the tail of the longer list. {2, 9} over {1, 3}
// gives ratios 2 and 3, so 2.5, where the medians' own ratio is 2.75.
double MedianRatio(const std::vector<double> &a, const std::vector<double> &b) {
  std::vector<double> ratios;
  for (std::size_t k = 0; k < a.size() && k < b.size(); ++k)
    if (b[k] > 0)
      ratios.push_back(a[k] / b[k]);
  return Median(ratios);
}

QString Ms(double ms) {
  if (ms < 0.1)
    return QStringLiteral("%1 µs").arg(ms * 1e3, 0, 'f', 1);
  // The decimals are chosen before rounding, so 9.996 prints as "10.00 ms".
  return QStringLiteral("%1 ms").arg(ms, 0, 'f', ms < 1 ? 3 : ms < 10 ? 2 : 1);
}

QString Ratio(double ratio) {
  return QString::number(ratio, 'f', 2);
}

QString Mb(double mb) {
  return QStringLiteral("%1 MB").arg(mb, 0, 'f', 1);
}

QString Row(const QString &figure, const QString &value, const QString &target) {
  // One arg() call fills all three places together, so a "%1" inside a figure's text is left
  // alone.
  return QStringLiteral("| %1 | %2 | %3 |").arg(figure, value, target);
}

bool IsRow(QStringView line) {
  return line.startsWith(u"| ");
}

void PrintRow(const QString &figure, const QString &value, const QString &target) {
  std::printf("%s\n", qPrintable(Row(figure, value, target)));
  std::fflush(stdout);
}

} // namespace bench
