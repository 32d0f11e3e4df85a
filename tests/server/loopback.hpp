#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tarkon::test {

/// A plain TCP socket on 127.0.0.1.
class Socket {
public:
    explicit Socket(int descriptor = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) : descriptor_(descriptor) {
        const timeval patience{.tv_sec = 30};
        ::setsockopt(descriptor_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    ~Socket() { ::close(descriptor_); }

    void connect(int port) const {
        sockaddr_in address = addressOf(port);
        if (::connect(descriptor_, generic(address), sizeof address) != 0) throw std::runtime_error("cannot connect");
    }

    /// Returns the free port that it was given.
    [[nodiscard]] int listen() const {
        sockaddr_in address = addressOf(0);
        socklen_t size = sizeof address;
        if (::bind(descriptor_, generic(address), size) != 0 || ::listen(descriptor_, 1) != 0 ||
            ::getsockname(descriptor_, generic(address), &size) != 0) {
            throw std::runtime_error("cannot listen");
        }
        return ntohs(address.sin_port);
    }

    [[nodiscard]] Socket accept() const { return Socket(::accept(descriptor_, nullptr, nullptr)); }

    void write(std::string_view bytes) const { ::send(descriptor_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

    /// With its line end; empty once the other side has closed.
    [[nodiscard]] std::string readLine() const {
        std::string line;
        for (char letter = 0; letter != '\n' && ::recv(descriptor_, &letter, 1, 0) == 1;) line += letter;
        return line;
    }

    [[nodiscard]] int descriptor() const { return descriptor_; }

private:
    static sockaddr_in addressOf(int port) {
        return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    }
    static sockaddr* generic(sockaddr_in& address) { return reinterpret_cast<sockaddr*>(&address); }

    int descriptor_;
};

}  // namespace tarkon::test
