// HTTP against a real server on this machine.
#include "platform/io/http.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <future>

#include "tests/support/virtual_device.h"

namespace platform {
namespace {

constexpr std::size_t largeSize = 300'000;

// Each test gets its own server on a free port, with one path for each kind of answer. The server
// runs in its own thread, while callbacks arrive only when the test drives the client through
// finishHttp() or poll().
class HttpTest : public testing::Test {
protected:
    HttpTest() {
        using Request = const httplib::Request&;
        using Response = httplib::Response&;
        server.Get("/large", [](Request, Response out) { out.set_content(std::string(largeSize, 'x'), "text/plain"); });
        server.Get("/echo", [](Request in, Response out) { out.set_content(in.get_param_value("id"), "text/plain"); });
        server.Get("/moved", [](Request in, Response out) { out.set_redirect(in.get_param_value("to")); });
        server.Get("/unchanged", [](Request, Response out) { out.status = 304; });
        // Blocks until the destructor releases it. A future can be taken from the promise only
        // once, so a test may ask for this path a single time.
        server.Get("/held", [this](Request, Response) { released.get_future().wait(); });
        server.Get("/cut", [](Request, Response out) {
            // Promises 100 bytes, sends four and gives up, so the client sees a body that is cut
            // off.
            out.set_content_provider(100, "text/plain", [](std::size_t, std::size_t, httplib::DataSink& sink) {
                sink.write("half", 4);
                return false;
            });
        });
        // Closes each connection after one answer, so no idle connection keeps a server thread
        // waiting.
        server.set_keep_alive_max_count(1);
        // Binding comes before the listener thread starts, because the origin needs the port that
        // the system picked.
        origin = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        listener = std::jthread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    ~HttpTest() override {
        // The held handler has to be let go first. Otherwise the server could not finish its work,
        // and the join of the listener would wait for ever.
        released.set_value();
        server.stop();
    }

    // Also checks the rule for callbacks: done never runs inside get() and runs exactly once. The
    // callback refers to a local vector, which is sound because finishHttp() completes the request
    // before the return.
    std::optional<std::string> fetch(const std::string& url, std::size_t maxBytes = largeSize) {
        std::vector<std::optional<std::string>> answers;
        http.get({.url = url, .maxBytes = maxBytes, .done = [&](auto body) { answers.push_back(std::move(body)); }});
        EXPECT_TRUE(answers.empty()) << url;
        device.finishHttp();
        EXPECT_EQ(answers.size(), 1U) << url;
        return answers.at(0);
    }

    httplib::Server server;
    std::promise<void> released;
    std::string origin;
    // Declared after the server and therefore joined before the server is destroyed.
    std::jthread listener;
    support::VirtualDevice device;
    Http& http = device.platform().http;
};

TEST_F(HttpTest, GivesTheBodyAlsoAfterARedirect) {
    EXPECT_EQ(fetch(origin + "/echo?id=17"), "17");
    // An empty body is still an answer and differs from the missing value that a failure gives.
    EXPECT_EQ(fetch(origin + "/echo"), "");
    EXPECT_EQ(fetch(origin + "/moved?to=/large"), std::string(largeSize, 'x'));
}

TEST_F(HttpTest, EveryFailureGivesNothing) {
    const std::string file = "file://" + (device.storageFolder() / "secret").string();
    // The file really exists, so a missing value means that file addresses are refused, both
    // directly and as the target of a redirect.
    support::writeFile(device.storageFolder() / "secret", "text");
    for (const std::string& url : {origin + "/absent", origin + "/unchanged", origin + "/cut", file,
                                   origin + "/moved?to=" + file, std::string("http://127.0.0.1:1/"), std::string()}) {
        EXPECT_EQ(fetch(url), std::nullopt) << url;
    }
    // One byte over the limit fails the whole request instead of giving a shortened body. The same
    // page passes when the limit equals its size.
    EXPECT_EQ(fetch(origin + "/large", largeSize - 1), std::nullopt);
}

TEST_F(HttpTest, ReportsProgressAndLetsACallbackAskForMore) {
    std::pair<std::size_t, std::size_t> progress;
    std::optional<std::string> second;
    http.get({.url = origin + "/large",
              .maxBytes = largeSize,
              .done =
                  [&](auto) {
                      // Asks again from within a callback. finishHttp() must then wait for this
                      // second request too, and its limit of one byte is just enough for "2".
                      http.get({origin + "/echo?id=2", 1, [&](auto body) { second = body; }});
                  },
              .progress =
                  [&](std::size_t loaded, std::size_t total) {
                      progress = {loaded, total};
                  }});
    device.finishHttp();
    EXPECT_EQ(progress, std::pair(largeSize, largeSize));
    EXPECT_EQ(second, "2");
}

TEST_F(HttpTest, AServerThatNeverAnswersHoldsUpNothing) {
    // Destroyed at the end of the test, before the fixture releases the held handler. It must
    // therefore drop the open request without waiting for it and without calling its callback.
    Http own;
    bool answered = false;
    own.get({origin + "/held", 1, [](auto) { ADD_FAILURE() << "the held request ended"; }});
    own.get({origin + "/echo", 1, [&](auto) { answered = true; }});
    while (!answered) own.poll();
    // The later request was answered while the held one is still open.
    EXPECT_TRUE(own.busy());
}

}  // namespace
}  // namespace platform
