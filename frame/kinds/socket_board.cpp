// Makes socket pieces, the display of the pieces placed so far, and boards that check themselves.
#include "frame/kinds/socket_board.h"

#include "frame/kinds/use_animation.h"

namespace frame {

Behaviour socketPiece(const std::string& flag, int last) {
    return useAnimation(flag, {.last = last, .freesAt = Animation::unblocked});
}

Step pieceDisplay(const std::string& family, int count) {
    Steps steps;
    for (const std::string& number : numbered("", 1, count)) {
        steps.push_back(unless(family + number, {hide("i" + number)}));
    }
    return inOrder(steps);
}

Behaviour selfCheckingBoard(const Flags& pieceFlags, const std::string& solved, const Animation& animation) {
    Behaviour clip = useAnimation(solved, animation);
    clip.operations["checkFun"] = unless(solved, {when(pieceFlags, {write(solved), playFrom(2)})});
    return clip;
}

}  // namespace frame
