// Serves the answer in two halves, between which it may wait or hang up.
#include "tests/host/loopback_server.h"

#include <httplib.h>

namespace support {

LoopbackServer::LoopbackServer() : server_(std::make_unique<httplib::Server>()) {
    server_->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        const Answer answer = noteRequest(request.target);
        response.status = answer.status;
        if (answer.delivery == Answer::Whole) return response.set_content(answer.body, "text/plain");
        // The full length is announced at the start, so a cut after half shows as an incomplete
        // body. The lambda holds its own copy of the answer, as it runs after the handler has
        // returned.
        response.set_content_provider(
            answer.body.size(), "text/plain", [this, answer](std::size_t, std::size_t size, httplib::DataSink& sink) {
                sink.write(answer.body.data(), size / 2);
                waitWhileHeld();
                return answer.delivery != Answer::CutHalfWay && sink.write(&answer.body[size / 2], size - size / 2);
            });
    });
    server_->set_keep_alive_max_count(1);
    // Binding comes before the thread, so the port is known when the address is put together.
    address_ = "http://127.0.0.1:" + std::to_string(server_->bind_to_any_port("127.0.0.1"));
    listener_ = std::jthread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // Frees a response that is still held; otherwise its handler would never return and the
    // listener could not be joined.
    answer({});
    server_->stop();
}

void LoopbackServer::answer(Answer answer) {
    const std::lock_guard lock(mutex_);
    answer_ = std::move(answer);
    answerChanged_.notify_all();
}

std::vector<std::string> LoopbackServer::requests() const {
    const std::lock_guard lock(mutex_);
    return requests_;
}

LoopbackServer::Answer LoopbackServer::noteRequest(const std::string& target) {
    const std::lock_guard lock(mutex_);
    requests_.push_back(target);
    return answer_;
}

void LoopbackServer::waitWhileHeld() {
    std::unique_lock lock(mutex_);
    // Looks at the current answer, not at the one being sent, so a change made before the wait
    // began is not missed.
    answerChanged_.wait(lock, [this] { return answer_.delivery != Answer::HeldHalfWay; });
}

}  // namespace support
