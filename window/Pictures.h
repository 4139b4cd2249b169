// SPDX-FileCopyrightText: 2026 The Velmor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Pictures that the window's styles draw once and copy to the screen after.
#pragma once

#include <QRect>
#include <QtGlobal>

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

class QPainter;

// The scale from the logical pixels `painter` paints in to the pixels of its
// device, where a picture of `place` made at that scale lands on whole device
// pixels and can be copied there pixel for pixel, as it would have been
// drawn. 0 where it cannot: under a rotation, a shear, a stretch unlike across
// and down, an edge between pixels, or an opacity.
qreal WholePixelScale(const QPainter &painter, const QRect &place);

// Pictures of type TPicture, one for each key, kept until there are `limit`
// of them and the oldest goes.
template <class TKey, class TPicture> class TPictureCache {
public:
  explicit TPictureCache(std::size_t limit) : FLimit(limit) {}

  // The picture of `key`, made by `make()` the first time it is asked for.
  template <class TMake> TPicture Get(const TKey &key, TMake make) {
    TEntry &entry = Find(key);
    if (!entry.Picture)
      entry.Picture = make();
    return *entry.Picture;
  }

  // The same from the second time a key is asked for; the first time there
  // is none: what is painted only once, as the window first shows, is better
  // drawn as it is, without making a picture to keep.
  template <class TMake> std::optional<TPicture> Kept(const TKey &key, TMake make) {
    const std::size_t known = FEntries.size();
    TEntry &entry = Find(key);
    if (FEntries.size() > known)
      return std::nullopt;
    if (!entry.Picture)
      entry.Picture = make();
    return entry.Picture;
  }

  // Lets go of every key that `matches`.
  template <class TMatch> void Forget(TMatch matches) {
    std::erase_if(FEntries, [&](const TEntry &entry) { return matches(entry.Key); });
  }

private:
  struct TEntry {
    TKey Key;
    std::optional<TPicture> Picture;
  };

  // The entry of `key`, a new one at the end if there was none.
  TEntry &Find(const TKey &key) {
    for (TEntry &entry : FEntries)
      if (entry.Key == key)
        return entry;
    if (FEntries.size() >= FLimit)
      FEntries.erase(FEntries.begin());
    return FEntries.emplace_back(TEntry{key, std::nullopt});
  }

  std::size_t FLimit;
  std::vector<TEntry> FEntries;
};
