#pragma once
// An HTTP GET on a worker thread with a time-out, polled from the main thread (a timed
// routine waits for isDone). Destroying a request aborts it and waits for its thread.
// Redirects are followed over http and https, a few hops at most; only a final 2xx
// status is a Success, any other status a ProtocolError.

#include <memory>
#include <string>

namespace sdk::http {

enum class Result { InProgress = 0, Success = 1, ConnectionError = 2, ProtocolError = 3 };

class HttpRequest {
public:
    static std::unique_ptr<HttpRequest> Get(std::string url, double timeoutSeconds);
    ~HttpRequest();
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    void Send();
    bool isDone() const;
    Result result() const;
    long responseCode() const;
    // The body of a finished request (empty otherwise).
    std::string text() const;
    std::string error() const;

private:
    struct State;
    explicit HttpRequest(std::string url, double timeoutSeconds);
    std::shared_ptr<State> _state;
};

}  // namespace sdk::http
