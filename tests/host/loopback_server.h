// A real HTTP server on the loopback interface that gives one answer to everything, and remembers what it was asked.
#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace support {

class LoopbackServer {
public:
    struct Answer {
        std::string body{};
        int status = 200;
        // The connection ends, or waits for the next call of `answer`, after half of the body.
        enum { Whole, CutHalfWay, HeldHalfWay } delivery = Whole;
    };

    LoopbackServer();
    ~LoopbackServer();

    const std::string& address() const { return address_; }
    void answer(Answer answer);
    // Paths with their queries, oldest first.
    std::vector<std::string> requests() const;

private:
    Answer noteRequest(const std::string& target);
    void waitWhileHeld();

    mutable std::mutex mutex_;
    std::condition_variable answerChanged_;
    Answer answer_;
    std::vector<std::string> requests_;
    std::unique_ptr<httplib::Server> server_;
    std::string address_;
    std::jthread listener_;
};

}  // namespace support
