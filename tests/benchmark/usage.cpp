// Asks the kernel.
#include "tests/benchmark/usage.h"

#include <ctime>
#include <stdexcept>

#include "tests/support/files.h"

namespace benchmark {

namespace {

// Reads what the kernel keeps about a process: memory from the text of its status file, processor
// time from its CPU clock. The file gives kB, so 2048 becomes 2 MB; `stod` skips the blanks before
// the number and stops at the unit.
double megabytesOf(pid_t process, const std::string& field) {
    const std::string status = support::readFile("/proc/" + std::to_string(process) + "/status");
    return std::stod(status.substr(status.find(field) + field.size())) / 1024;
}

}  // namespace

double processorMillis(pid_t process) {
    clockid_t clock = 0;
    timespec time{};
    if (clock_getcpuclockid(process, &clock) != 0 || clock_gettime(clock, &time) != 0) {
        throw std::runtime_error("the process is gone");
    }
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

double residentMegabytes(pid_t process) {
    return megabytesOf(process, "VmRSS:");
}

double peakMegabytes(pid_t process) {
    // The high-water mark of resident memory, which does not sink when memory is given back.
    return megabytesOf(process, "VmHWM:");
}

}  // namespace benchmark
