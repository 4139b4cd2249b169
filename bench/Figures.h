// SPDX-FileCopyrightText: 2026 The Velmor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the benchmark programs share to take their figures and to print them:
// the clock, the process's memory, medians, the units figures are written
// in, and the rows of the table that velmor_bench gathers.
#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>
#include <vector>

namespace bench {

// Nanoseconds on CLOCK_MONOTONIC, which every process on the machine shares:
// a parent's reading and its child's can be subtracted.
std::int64_t NowNs();
// The milliseconds from a reading of NowNs() until now.
double MsSince(std::int64_t startNs);

// A line "Name:   1234 kB" of /proc/self/status, in kB; -1 if absent.
long StatusKb(const char *name);

// The middle value; for an even count, the mean of the two middle ones.
double Median(std::vector<double> values);
// The median of a[k] / b[k]: each pair was measured side by side, so the
// ratio of a pair cancels whatever the machine was doing at that moment.
double MedianRatio(const std::vector<double> &a, const std::vector<double> &b);

// A time with three figures or more: "51.2 µs", "0.512 ms", "5.12 ms",
// "51.2 ms".
QString Ms(double ms);
// A ratio to two decimals.
QString Ratio(double ratio);
// Megabytes to one decimal.
QString Mb(double mb);

// A row of the table, "| figure | value | target |".
QString Row(const QString &figure, const QString &value, const QString &target = {});
// Whether a line that a benchmark printed is a row of the table.
bool IsRow(QStringView line);
// Prints a row on standard output at once, for velmor_bench to gather.
void PrintRow(const QString &figure, const QString &value, const QString &target = {});

} // namespace bench
