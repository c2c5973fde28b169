#pragma once
// A tiny HTTP server on 127.0.0.1 for tests of the game's requests: it answers every
// request with one scripted status and body (a path given its own reply, with extra
// header lines such as a redirect's Location, answers with that), or accepts and never
// answers. It stops (and closes every connection) when destroyed.

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

class LoopbackHttpServer {
public:
    enum class Mode { Answer, NeverAnswer };
    struct Reply {
        int status = 200;
        std::string body;
        std::vector<std::string> headers;  // "Location: http://..."
    };

    LoopbackHttpServer(int status, std::string body, Mode mode = Mode::Answer);
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    // Requests for this path get this reply instead of the scripted one.
    void Route(const std::string& path, Reply reply);

    int port() const { return _port; }
    std::string Url(const std::string& path = "/country") const;
    int requests() const { return _requests.load(); }
    // The request line of each request, in order ("GET /country HTTP/1.1").
    std::vector<std::string> requestLines() const;

private:
    void Serve();
    int _listen = -1;
    int _port = 0;
    int _status;
    std::string _body;
    Mode _mode;
    std::atomic<bool> _stop{false};
    std::atomic<int> _requests{0};
    mutable std::mutex _mutex;
    std::vector<std::string> _lines;
    std::vector<std::pair<std::string, Reply>> _routes;
    std::vector<int> _held;
    std::thread _thread;
};

// A port on 127.0.0.1 with nothing listening (connections are refused).
int UnusedLoopbackPort();
