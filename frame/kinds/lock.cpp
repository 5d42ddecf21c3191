// Finds a lock's targets, and makes the check that, once the lock is solved, disarms it and opens it.
#include "frame/kinds/lock.h"

#include "frame/game_mc.h"

namespace frame {

const std::vector<int>& targetsOf(const Thing& thing, const std::string& answer) {
    return thing.game.game().answers.at(answer).values;
}

Step checkLock(const Lock& lock, std::function<bool(const Thing&)> arranged, const std::vector<std::string>& controls,
               const std::string& handler, const Step& open) {
    Steps success{write(lock.solved)};
    for (const std::string& control : controls) success.push_back(disarm(control, handler));
    for (const int item : lock.removes) success.push_back(removeItem(item));
    const Steps opening{lock.openingSound.empty() ? inOrder({}) : sound(lock.openingSound), open};
    success.push_back(lock.delay > 0 ? after(lock.delay, opening) : inOrder(opening));
    return unless(lock.solved,
                  {guarded(std::move(arranged), {{Need::Kind::Answer, lock.answer}}, {when(lock.gates, success)})});
}

}  // namespace frame
