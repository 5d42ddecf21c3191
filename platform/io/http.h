// HTTP GET that never blocks the app's one thread.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {

class Http {
public:
    struct Request {
        std::string url;
        std::size_t maxBytes = 0;
        // The body; nothing after a network error, an HTTP error status, a truncated body or one over `maxBytes`.
        std::function<void(std::optional<std::string>)> done{};
        // `total` is 0 while it is unknown.
        std::function<void(std::size_t loaded, std::size_t total)> progress{};
    };

    Http();
    ~Http();
    Http(const Http&) = delete;
    Http& operator=(const Http&) = delete;

    // The callbacks run later, from `poll`.
    void get(Request request);
    bool busy() const;
    void poll();

private:
    class Transfers;
    std::unique_ptr<Transfers> transfers_;
};

}  // namespace platform
