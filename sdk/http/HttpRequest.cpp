/*
 * Performs one HTTP GET with libcurl on its own worker thread while the owner polls for the
 * outcome. Get creates the request, Send starts the thread, and Run makes the transfer and
 * publishes code, error and body under the mutex, marking the request done last. The accessors
 * take the same mutex, apart from isDone, which reads an atomic. Destroying the object asks the
 * transfer to stop and waits for the thread.
 */
#include "sdk/http/HttpRequest.h"

#include <curl/curl.h>

#include <atomic>
#include <mutex>
#include <thread>

namespace sdk::http {

namespace {
constexpr size_t kMaxBody = 64 * 1024;  // a country code is two letters; anything huge is not an answer
// A service may move its address; a longer chain is a loop or a misconfigured server.
constexpr long kMaxRedirects = 5;

// libcurl's global set-up has to happen before the first handle, and call_once keeps requests sent
// from several threads from running it twice.
void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}
}  // namespace

struct HttpRequest::State {
    std::string url;
    double timeout = 10.0;
    std::atomic<bool> abort{false};
    std::atomic<bool> done{false};
    mutable std::mutex mutex;
    Result result = Result::InProgress;
    long code = 0;
    std::string body;
    std::string error;
    std::thread worker;

    static size_t OnData(char* data, size_t size, size_t count, void* user) {
        auto* s = static_cast<State*>(user);
        size_t n = size * count;
        // With 65,000 bytes held, a chunk of 1,000 would pass the limit of 65,536. Returning fewer
        // bytes than were offered makes curl stop with a write error.
        if (s->body.size() + n > kMaxBody) return 0;  // refuses the rest: the transfer fails
        s->body.append(data, n);
        return n;
    }
    static int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        // A non-zero return makes curl abandon the transfer.
        return static_cast<State*>(user)->abort.load() ? 1 : 0;
    }

    void Run() {
        Result r = Result::ConnectionError;
        long httpCode = 0;
        std::string err;
        if (CURL* curl = curl_easy_init()) {
            curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
            // Keeps curl from using signals for timeouts, which does not suit a worker thread.
            curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
            // Converted to milliseconds, so 2.5 seconds becomes 2500. This limit covers the whole
            // transfer, connecting included.
            curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout * 1000.0));
            curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeout * 1000.0));
            curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
            curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
            curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
            curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
            curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &State::OnData);
            curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
            curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &State::OnProgress);
            curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
            // Progress calls are off by default; without this line OnProgress would never run and
            // the abort flag would go unseen.
            curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
            CURLcode rc = curl_easy_perform(curl);
            // CURLE_OK only means that the exchange completed. A 404 arrives here too and becomes
            // a ProtocolError with the text "HTTP/1.1 404".
            if (rc == CURLE_OK) {
                curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &httpCode);
                // Only a 2xx body is an answer: a redirect that was not followed, or any
                // other status, says nothing about what was asked.
                r = httpCode >= 200 && httpCode < 300 ? Result::Success : Result::ProtocolError;
                if (r == Result::ProtocolError) err = "HTTP/1.1 " + std::to_string(httpCode);
            } else if (rc == CURLE_TOO_MANY_REDIRECTS) {
                // The server did answer, so this counts as a protocol error and keeps the last
                // status code, unlike the failures below, which stay ConnectionError with code 0.
                curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &httpCode);
                r = Result::ProtocolError;
                err = curl_easy_strerror(rc);
            } else {
                err = curl_easy_strerror(rc);
            }
            curl_easy_cleanup(curl);
        } else {
            err = "could not create a request";
        }
        std::lock_guard lock(mutex);
        result = r;
        code = httpCode;
        error = err;
        // A partial download or an error page must not be readable as an answer.
        if (r != Result::Success) body.clear();
        done = true;
    }
};

HttpRequest::HttpRequest(std::string url, double timeoutSeconds) : _state(std::make_shared<State>()) {
    _state->url = std::move(url);
    // Zero and negative values fall back to ten seconds; curl would take 0 as no time limit.
    _state->timeout = timeoutSeconds > 0 ? timeoutSeconds : 10.0;
}

std::unique_ptr<HttpRequest> HttpRequest::Get(std::string url, double timeoutSeconds) {
    return std::unique_ptr<HttpRequest>(new HttpRequest(std::move(url), timeoutSeconds));
}

HttpRequest::~HttpRequest() {
    // The flag must be set before the join, or the destructor would wait for the transfer to run
    // its course. A request never sent has no thread to join.
    _state->abort = true;
    if (_state->worker.joinable()) _state->worker.join();
}

void HttpRequest::Send() {
    // A request is sent at most once: the thread stays joinable until the destructor, so a second
    // call does nothing.
    if (_state->worker.joinable() || _state->done) return;
    GlobalInit();
    // The raw pointer stays valid because the destructor joins the thread before the state is
    // released.
    _state->worker = std::thread([s = _state.get()] { s->Run(); });
}

bool HttpRequest::isDone() const {
    return _state->done.load();
}
Result HttpRequest::result() const {
    std::lock_guard lock(_state->mutex);
    return _state->result;
}
long HttpRequest::responseCode() const {
    std::lock_guard lock(_state->mutex);
    return _state->code;
}
std::string HttpRequest::text() const {
    std::lock_guard lock(_state->mutex);
    // The worker appends to body without the lock, so it is handed out only once done is set;
    // until then the text is empty.
    return _state->done ? _state->body : std::string();
}
std::string HttpRequest::error() const {
    std::lock_guard lock(_state->mutex);
    return _state->error;
}

}  // namespace sdk::http
