// A few threads that make the pieces of a run side by side, while the calling thread puts them together in order.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

class Workers {
public:
    // With no helpers, the calling thread makes every piece itself.
    explicit Workers(int helpers);
    ~Workers();
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;

    // As many helpers as the machine has spare cores, up to a few.
    static int sparedCores();

    // Calls `make` for every index from 0 to count - 1, on any thread and at most `ahead` of the last `use`, and `use`
    // for each on the calling thread, in order, once it is made. `make` must not throw. One run at a time.
    void inOrder(std::size_t count, std::size_t ahead, const std::function<void(std::size_t)>& make,
                 const std::function<void(std::size_t)>& use);

private:
    // Claims and makes the next piece if it may be made yet; false if not. Called with `lock` held.
    bool makeNext(std::unique_lock<std::mutex>& lock);
    void help();

    std::mutex mutex_;
    std::condition_variable changed_;
    // The run in progress.
    const std::function<void(std::size_t)>* make_ = nullptr;
    std::size_t count_ = 0;
    std::size_t ahead_ = 0;
    std::size_t claimed_ = 0;
    std::size_t used_ = 0;
    std::vector<bool> made_;
    bool stopping_ = false;
    std::vector<std::thread> helpers_;
};

}  // namespace platform
