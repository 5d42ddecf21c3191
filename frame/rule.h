// An item-use rule: what dropping which item on which clip does.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "frame/blocks.h"

namespace frame {

// The sockets `i1`, `i2`, … of a board that is filled piece by piece.
struct Sockets {
    enum class Aim { Socket, HitChild, WholeBoard };

    std::string family{};  // the socket flags are the family followed by the socket's number
    std::string solved;
    std::vector<std::vector<int>> fitting;  // for each socket, the items that fit; the first free one takes the piece
    Aim aim = Aim::Socket;                  // what the piece has to be dropped on
    bool piecesPlay = true;                 // false: a piece is only made visible
    Spot completion = 2;
    bool playsWhenFull = true;  // false: a full board only writes its solved flag
    bool inOrder = false;       // the sockets are filled one after another, from `i1` on
    // Sockets with names and flags of their own, in place of `i<k>` and the family's; one for each of `fitting`.
    std::vector<std::string> names{};
    Flags flags{};

    std::string nameOf(std::size_t number) const;
    std::string flagOf(std::size_t number) const;
    Flags allFlags() const;
};

// For `Sockets::fitting`: `count` sockets, each of which takes any of the items.
std::vector<std::vector<int>> anyOf(const std::vector<int>& items, int count);
// For `Sockets::fitting`: one socket for each item.
std::vector<std::vector<int>> eachItsOwn(const std::vector<int>& items);

// A clip of the scene, as "CAnim" or "CAnim.C1", and where it has to stand.
struct ClipState {
    std::string clip;
    Spot at = 1;
    bool orLater = false;  // or on any frame after that
};

struct Rule {
    std::string scene;
    std::vector<int> items;
    std::string flag;  // the use flag
    ClipState target;
    Step effect = playFrom(2);  // on the target
    std::vector<ClipState> also{};
    Flags gates{};
    std::string hint{};         // the clip that is shown for a while when only a gate flag is missing
    bool hintAnywhere = false;  // the hint shows wherever in the scene the item is dropped
    bool leavesMouse = false;   // even in a game whose uses block the mouse
    std::optional<Sockets> sockets{};
    std::optional<std::string> hitChild{};  // in place of the game's drop test form; empty: the whole target
};

Rule boardRule(std::string scene, ClipState board, Sockets sockets);

}  // namespace frame
