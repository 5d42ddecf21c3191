// Asks for the time and validates the answer.
#include "host/coins/time_service.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

#include "host/addresses.h"
#include "platform/display/stage.h"
#include "platform/io/http.h"

namespace host {
namespace {

constexpr std::size_t longestAnswer = 1024;

std::optional<std::int32_t> secondsIn(std::string_view body) {
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = body.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    const char* end = body.data() + body.find_last_not_of(blanks) + 1;

    double number = 0;
    const auto parsed = std::from_chars(body.data() + first, end, number);
    if (parsed.ec != std::errc{} || parsed.ptr != end) return {};

    using Limits = std::numeric_limits<std::int32_t>;
    const double seconds = std::trunc(number);
    const bool fits = seconds >= Limits::min() && seconds <= Limits::max();
    return fits ? std::optional(static_cast<std::int32_t>(seconds)) : std::nullopt;
}

}  // namespace

TimeService::TimeService(const platform::Platform& platform, std::string server)
    : platform_(platform), server_(std::move(server)) {}

void TimeService::gettime(const Answered& answered) {
    const std::int64_t now = platform_.system.epochMillis();
    auto done = [answered](std::optional<std::string> body) { answered(body ? secondsIn(*body) : std::nullopt); };
    if (server_.empty()) return platform_.stage.defer([done, now] { done(std::to_string(now / 1000)); });
    platform_.http.get({.url = onServer(server_, "/games/GetDate1.php?id=" + std::to_string(now)),
                        .maxBytes = longestAnswer,
                        .done = std::move(done)});
}

}  // namespace host
