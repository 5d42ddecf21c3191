// The processor time and the memory that a process has used.
#pragma once

#include <sys/types.h>

namespace benchmark {

// Of all its threads together.
double processorMillis(pid_t process);
double residentMegabytes(pid_t process);
double peakMegabytes(pid_t process);

}  // namespace benchmark
