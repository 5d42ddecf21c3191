// Boards that are filled piece by piece. The rules that fill them are `boardRule`s, and the board itself is a use
// animation on its solved flag, or a stage of one.
#pragma once

#include "frame/kinds/animation.h"

namespace frame {

// A piece that moves into its socket, without blocking the mouse.
Behaviour socketPiece(const std::string& flag, int last);
// For the frame on which a board takes pieces that do not move: shows each `i<k>` exactly while its flag is set.
Step pieceDisplay(const std::string& family, int count);

// A board whose pieces `s<k>` are use animations that end in `callHolder("checkFun")`.
Behaviour selfCheckingBoard(const Flags& pieceFlags, const std::string& solved, const Animation& animation);

}  // namespace frame
