// A program that a test has started, and that does not outlive it.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace support {

class Process {
public:
    // Everything that the program prints goes to the file `output`, if one is given.
    explicit Process(const std::vector<std::string>& command, const std::filesystem::path& output = {});
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    pid_t id() const { return id_; }
    // Waits for the end, and gives the exit status; -1 after a signal.
    int finish();
    // Sends SIGTERM, and finishes.
    int terminate();

private:
    pid_t id_;
};

// Waits in real time, with patience enough for the busiest machine. False when `done` never comes to hold.
bool eventually(const std::function<bool()>& done);

}  // namespace support
