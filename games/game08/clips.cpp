// What each of The Twelfth Floor's clips does, by its class name in the drawings. None is drawn yet.
#include "games/game08/tables.h"

namespace game08 {

frame::Library clips() {
    return {};
}

}  // namespace game08
