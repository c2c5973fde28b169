/*
 * Answers HTTP requests on a loopback port from one background thread, taking one client at a
 * time. The constructor binds, listens and starts Serve; the destructor raises the stop flag,
 * joins the thread and only then closes the sockets. Test code and Serve share the routes and
 * recorded request lines under one mutex, and the counter and stop flag as atomics.
 */
#include "tests/support/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

namespace {
// Port 0 asks the kernel for a free port, and getsockname reads back which one it gave. A failure
// returns -1 and leaves port untouched.
int BindLoopback(int& port) {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return -1;
    int one = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        ::close(fd);
        return -1;
    }
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    port = ntohs(addr.sin_port);
    return fd;
}

const char* Reason(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 204:
            return "No Content";
        case 301:
            return "Moved Permanently";
        case 302:
            return "Found";
        case 307:
            return "Temporary Redirect";
        case 404:
            return "Not Found";
        case 500:
            return "Internal Server Error";
        case 503:
            return "Service Unavailable";
        default:
            return "Status";
    }
}
}  // namespace

LoopbackHttpServer::LoopbackHttpServer(int status, std::string body, Mode mode)
    : _status(status), _body(std::move(body)), _mode(mode) {
    _listen = BindLoopback(_port);
    if (_listen >= 0) ::listen(_listen, 8);
    // Started last because Serve reads _listen without a lock. After a failed bind Serve returns
    // at once.
    _thread = std::thread([this] { Serve(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    _stop = true;
    // Serve must have ended before _held is walked, as it appends to that list without the mutex.
    if (_thread.joinable()) _thread.join();
    for (int fd : _held)
        ::close(fd);
    if (_listen >= 0) ::close(_listen);
}

std::string LoopbackHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(_port) + path;
}

void LoopbackHttpServer::Route(const std::string& path, Reply reply) {
    std::lock_guard lock(_mutex);
    _routes.emplace_back(path, std::move(reply));
}

std::vector<std::string> LoopbackHttpServer::requestLines() const {
    std::lock_guard lock(_mutex);
    return _lines;
}

void LoopbackHttpServer::Serve() {
    // Bounded: the server lives only as long as its test, polling in short slices.
    while (!_stop && _listen >= 0) {
        pollfd p{_listen, POLLIN, 0};
        if (::poll(&p, 1, 20) <= 0) continue;
        int client = ::accept(_listen, nullptr, nullptr);
        if (client < 0) continue;
        std::string request;
        char buf[1024];
        // Reads up to the blank line that ends the headers. Testing _stop here too keeps a silent
        // client from blocking the destructor's join.
        while (request.find("\r\n\r\n") == std::string::npos && !_stop) {
            pollfd c{client, POLLIN, 0};
            if (::poll(&c, 1, 20) <= 0) continue;
            ssize_t n = ::recv(client, buf, sizeof buf, 0);
            if (n <= 0) break;
            request.append(buf, static_cast<size_t>(n));
        }
        ++_requests;
        Reply reply{_status, _body, {}};
        {
            std::lock_guard lock(_mutex);
            std::string line = request.substr(0, request.find("\r\n"));
            _lines.push_back(line);
            // In "GET /country HTTP/1.1" the spaces are at 3 and 12, so 12 - 3 - 1 = 8 characters
            // from index 4 give "/country".
            size_t from = line.find(' ');
            std::string path =
                from == std::string::npos ? "" : line.substr(from + 1, line.find(' ', from + 1) - from - 1);
            // There is no break, so the last route added for a path wins.
            for (const auto& [routed, r] : _routes)
                if (routed == path) reply = r;
        }
        // Left open so the client keeps waiting; the destructor closes it.
        if (_mode == Mode::NeverAnswer) {
            _held.push_back(client);
            continue;
        }
        std::string response = "HTTP/1.1 " + std::to_string(reply.status) + " " + Reason(reply.status) +
                               "\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(reply.body.size()) +
                               "\r\n";
        for (const std::string& header : reply.headers)
            response += header + "\r\n";
        response += "Connection: close\r\n\r\n" + reply.body;
        ::send(client, response.data(), response.size(), MSG_NOSIGNAL);
        ::close(client);
    }
}

// Gives 0 when the bind fails.
int UnusedLoopbackPort() {
    int port = 0;
    int fd = BindLoopback(port);
    if (fd >= 0) ::close(fd);
    return port;
}
