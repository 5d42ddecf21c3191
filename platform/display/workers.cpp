// Hands out the pieces of a run in order, to the helpers and to the caller alike, and waits for each in turn.
#include "platform/display/workers.h"

#include <algorithm>

namespace platform {

// Makes numbered pieces on several threads and uses them in order on the calling thread, which
// also makes pieces while the next one is not ready. One mutex guards the state of the run and is
// released around make and use; one condition variable announces every change.
Workers::Workers(int helpers) {
    for (int helper = 0; helper < helpers; ++helper) helpers_.emplace_back([this] { help(); });
}

Workers::~Workers() {
    {
        // Set under the lock, so that no helper misses it between its check and its wait.
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    for (std::thread& helper : helpers_) helper.join();
}

int Workers::sparedCores() {
    constexpr int mostHelpers = 3;
    // An unknown number of cores is reported as 0, which ends as no helpers; eight cores give
    // three.
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 0, mostHelpers);
}

void Workers::inOrder(std::size_t count, std::size_t ahead, const std::function<void(std::size_t)>& make,
                      const std::function<void(std::size_t)>& use) {
    std::unique_lock lock(mutex_);
    make_ = &make;
    count_ = count;
    // With 0 no piece could ever be claimed, and the run would wait forever.
    ahead_ = std::max<std::size_t>(ahead, 1);
    claimed_ = used_ = 0;
    made_.assign(count, false);
    changed_.notify_all();
    while (used_ < count_) {
        if (made_[used_]) {
            lock.unlock();
            use(used_);
            lock.lock();
            ++used_;
            changed_.notify_all();
        } else if (!makeNext(lock)) {
            changed_.wait(lock);
        }
    }
    make_ = nullptr;
}

bool Workers::makeNext(std::unique_lock<std::mutex>& lock) {
    // With two ahead and three used, pieces 3 and 4 may be claimed, but 5 waits until 3 is used.
    if (!make_ || claimed_ >= count_ || claimed_ >= used_ + ahead_) return false;
    const std::size_t index = claimed_++;
    const auto& make = *make_;
    lock.unlock();
    make(index);
    lock.lock();
    made_[index] = true;
    changed_.notify_all();
    return true;
}

void Workers::help() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (!makeNext(lock)) changed_.wait(lock);
    }
}

}  // namespace platform
