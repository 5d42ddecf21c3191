// Starts, awaits and ends programs.
#include "tests/window/process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <thread>

namespace support {

Process::Process(const std::vector<std::string>& command, const std::filesystem::path& output) {
    // One longer than the command: the last pointer stays null, which is how `execvp` finds the
    // end. It is filled before the fork, so the child need not allocate.
    std::vector<char*> words(command.size() + 1);
    for (std::size_t index = 0; index < command.size(); ++index)
        words[index] = const_cast<char*>(command[index].c_str());

    id_ = fork();
    if (id_ < 0) throw std::runtime_error("cannot start " + command.front());
    if (id_ > 0) return;
    // Even a test that crashes takes its programs with it.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (!output.empty()) {
        dup2(creat(output.c_str(), S_IRUSR | S_IWUSR), STDOUT_FILENO);
        // Errors share the open file with the normal output, so neither overwrites the other.
        dup2(STDOUT_FILENO, STDERR_FILENO);
    }
    execvp(words.front(), words.data());
    // Reached only when the program cannot be started. `_exit` skips the cleanup that belongs to
    // the test, of which this child is a copy.
    _exit(127);
}

Process::~Process() {
    terminate();
}

int Process::finish() {
    // An id of 0 marks a program already reaped, so a later call, as from the destructor, gives -1
    // and signals nobody.
    if (id_ <= 0) return -1;
    int status = 0;
    if (!eventually([&] { return waitpid(id_, &status, WNOHANG) == id_; })) {
        // After 30 seconds it is killed, which gives -1 as well.
        kill(id_, SIGKILL);
        waitpid(id_, &status, 0);
    }
    id_ = 0;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int Process::terminate() {
    if (id_ > 0) kill(id_, SIGTERM);
    return finish();
}

bool eventually(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

}  // namespace support
