// HTTP GET over libcurl's multi interface, which looks up names on a thread of its own.
#include "platform/io/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <list>

#include "platform/io/system_library.h"

namespace platform {

namespace {

// Runs downloads side by side on the calling thread, with bytes moving and callbacks running
// inside `poll`. `get` puts a Transfer into a list, and its constructor hands an easy handle to
// the one multi handle that all transfers share. Each poll lets libcurl do what it can at once,
// takes note of the transfers that ended, then reports progress and ends, and drops what has
// ended. A request that cannot start takes the same path, so its failure also arrives from `poll`
// and not from `get`.
constexpr const char* protocols = "http,https";
constexpr long maxRedirects = 5;

// libcurl, started, with the handle that runs all transfers. That is null when the library cannot be had.
struct Curl {
    Curl() {
        // The imports below have all run before this body does, so `complete` speaks for every one
        // of them. If one is absent, `multi` stays null and each request ends without a body.
        if (library.complete() && curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) multi = curl_multi_init();
    }
    Curl(const Curl&) = delete;
    Curl& operator=(const Curl&) = delete;
    ~Curl() {
        if (!multi) return;
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    }

    // Must stay above the imports, which are initialised in the order of declaration and look
    // themselves up in it.
    SystemLibrary library{"libcurl.so.4"};
    IMPORT_FUNCTION(library, curl_global_init);
    IMPORT_FUNCTION(library, curl_global_cleanup);
    IMPORT_FUNCTION(library, curl_easy_init);
    IMPORT_FUNCTION(library, curl_easy_cleanup);
    IMPORT_FUNCTION(library, curl_easy_setopt);
    IMPORT_FUNCTION(library, curl_easy_getinfo);
    IMPORT_FUNCTION(library, curl_multi_init);
    IMPORT_FUNCTION(library, curl_multi_cleanup);
    IMPORT_FUNCTION(library, curl_multi_add_handle);
    IMPORT_FUNCTION(library, curl_multi_remove_handle);
    IMPORT_FUNCTION(library, curl_multi_perform);
    IMPORT_FUNCTION(library, curl_multi_info_read);
    CURLM* multi = nullptr;
};

class Transfer {
public:
    Transfer(const Curl& curl, Http::Request request) : curl_(curl), request_(std::move(request)) {
        // A result set here makes the transfer count as ended from birth, and the next poll
        // reports it.
        if (!easy_ || !configure() || curl_.curl_multi_add_handle(curl_.multi, easy_.get()) != CURLM_OK)
            result_ = CURLE_FAILED_INIT;
    }
    // libcurl holds the address of this object for `receive`, so it may neither be copied nor
    // moved.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        // Runs before the members die, so the handle leaves the multi handle before `easy_` frees
        // it.
        if (easy_) curl_.curl_multi_remove_handle(curl_.multi, easy_.get());
    }

    bool ended() const { return result_.has_value(); }

    void notice(const CURLMsg& message) {
        if (message.msg == CURLMSG_DONE && message.easy_handle == easy_.get()) result_ = message.data.result;
    }

    void reportProgress() {
        if (body_.size() == reported_ || !request_.progress) return;
        reported_ = body_.size();
        curl_off_t total = 0;
        curl_.curl_easy_getinfo(easy_.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        // libcurl gives -1 for an unknown length, which becomes 0 here.
        request_.progress(reported_, std::max<curl_off_t>(total, 0));
    }

    void reportEnd() {
        // Stays 0 after a failed transfer, so it cannot pass for a success: 204 / 100 is 2, 0 /
        // 100 is not.
        long status = 0;
        if (result_ == CURLE_OK) curl_.curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
        const bool succeeded = status / 100 == 2;
        if (request_.done) request_.done(succeeded ? std::optional(std::move(body_)) : std::nullopt);
    }

private:
    bool configure() {
        // The option call is variadic and converts nothing, so numbers must be passed as `long`,
        // hence 1L. The first option that is refused ends the chain below and fails the transfer.
        const auto set = [this](CURLoption option, auto value) {
            return curl_.curl_easy_setopt(easy_.get(), option, value) == CURLE_OK;
        };
        // Quick exit: giving up a transfer does not wait for a name server that is still being asked.
        return set(CURLOPT_URL, request_.url.c_str()) && set(CURLOPT_PROTOCOLS_STR, protocols) &&
               set(CURLOPT_REDIR_PROTOCOLS_STR, protocols) && set(CURLOPT_FOLLOWLOCATION, 1L) &&
               set(CURLOPT_MAXREDIRS, maxRedirects) && set(CURLOPT_FAILONERROR, 1L) && set(CURLOPT_NOSIGNAL, 1L) &&
               set(CURLOPT_QUICK_EXIT, 1L) && set(CURLOPT_WRITEFUNCTION, &receive) && set(CURLOPT_WRITEDATA, this);
    }

    static std::size_t receive(char* bytes, std::size_t /*always 1*/, std::size_t count, void* transfer) {
        auto& self = *static_cast<Transfer*>(transfer);
        // The body never exceeds `maxBytes`, so the subtraction cannot wrap. With a limit of 100
        // and 90 bytes held, 10 more are taken, while 11 end the transfer with an error.
        if (count > self.request_.maxBytes - self.body_.size()) return CURL_WRITEFUNC_ERROR;
        self.body_.append(bytes, count);
        return count;
    }

    const Curl& curl_;
    Http::Request request_;
    std::unique_ptr<CURL, void (*)(CURL*)> easy_{curl_.multi ? curl_.curl_easy_init() : nullptr,
                                                 curl_.curl_easy_cleanup};
    std::string body_;
    std::size_t reported_ = 0;
    std::optional<CURLcode> result_;
};

}  // namespace

class Http::Transfers {
public:
    void add(Request request) { running_.emplace_back(curl_, std::move(request)); }
    bool busy() const { return !running_.empty(); }

    // The callbacks run outside libcurl, so they may ask for more; that waits for the next poll.
    void poll() {
        if (curl_.multi) moveBytes();
        // Counted before any callback runs. If the first of two transfers asks for a third, the
        // loop still makes two steps, and the list keeps its iterators valid while it grows.
        std::size_t left = running_.size();
        for (auto transfer = running_.begin(); left > 0; --left) {
            transfer->reportProgress();
            if (transfer->ended()) {
                transfer->reportEnd();
                transfer = running_.erase(transfer);
            } else {
                ++transfer;
            }
        }
    }

private:
    void moveBytes() {
        int count = 0;
        curl_.curl_multi_perform(curl_.multi, &count);
        while (const CURLMsg* message = curl_.curl_multi_info_read(curl_.multi, &count)) {
            // The result is copied now, because the message does not survive the removal of its
            // handle.
            for (Transfer& transfer : running_) transfer.notice(*message);
        }
    }

    // Declared before the transfers so that it dies after them: they still need the multi handle
    // to detach.
    Curl curl_;
    std::list<Transfer> running_;
};

// Defined here, where Transfers is complete, as the `unique_ptr` to it requires.
Http::Http() = default;
Http::~Http() = default;

void Http::get(Request request) {
    // Most runs never use the network, and need not wait for libcurl.
    if (!transfers_) transfers_ = std::make_unique<Transfers>();
    transfers_->add(std::move(request));
}

bool Http::busy() const {
    return transfers_ && transfers_->busy();
}

void Http::poll() {
    if (busy()) transfers_->poll();
}

}  // namespace platform
