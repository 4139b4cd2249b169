// The process's own memory figures, read from /proc/self/status.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <cstring>

// A line "Name:   1234 kB" of /proc/self/status, in kB; -1 if absent.
inline long StatusKb(const char *name) {
  FILE *f = std::fopen("/proc/self/status", "r");
  if (!f)
    return -1;
  char line[256];
  long kb = -1;
  const std::size_t n = std::strlen(name);
  while (std::fgets(line, sizeof line, f))
    if (std::strncmp(line, name, n) == 0 && line[n] == ':') {
      kb = std::atol(line + n + 1);
      break;
    }
  std::fclose(f);
  return kb;
}
