// A castaway who never dies and never sails away, for benchmarks that need a
// game of any length.
#pragma once

#include "CarefulPlayer.h"

#include <limits>

namespace bench {

// The tests' careful player, given a finishing day that no game reaches: the
// boat is left one day short of done, and the game goes on for as long as the
// benchmark wants.
inline const TCarefulPlayer Castaway({.FinishDay = std::numeric_limits<std::int32_t>::max()});

inline TAction NextTask(const TIsland &island) {
  return Castaway.Choose(island);
}

// Moves into the best dwelling and clothes once they are made, as a click on
// their radio buttons would; costs no day.
inline void MoveIn(TIsland &island) {
  TCarefulPlayer::MoveIn(island);
}

} // namespace bench
