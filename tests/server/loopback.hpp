#pragma once

#include <array>
#include <csignal>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include <arpa/inet.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tarkon::test {

/// A plain TCP socket on the loopback network: by default on 127.0.0.1, or from another of its addresses, as a client
/// elsewhere would come.
class Socket {
public:
    explicit Socket(int descriptor = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) : descriptor_(descriptor) {
        const timeval patience{.tv_sec = 30};
        ::setsockopt(descriptor_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    ~Socket() { ::close(descriptor_); }

    /// Connects from 127.0.0.`host`.
    void connectFrom(int host, int port) const {
        sockaddr_in own = addressOf(0);
        own.sin_addr.s_addr = htonl(INADDR_LOOPBACK - 1 + host);
        if (::bind(descriptor_, generic(own), sizeof own) != 0) throw std::runtime_error("cannot bind");
        connect(port);
    }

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

/// A TLS connection that sends whatever bytes it is given.
class RawConnection {
public:
    /// From 127.0.0.`host`.
    explicit RawConnection(int port, int host = 1) {
        std::signal(SIGPIPE, SIG_IGN);
        socket_.connectFrom(host, port);
        SSL_set_fd(tls_.get(), socket_.descriptor());
        if (SSL_connect(tls_.get()) != 1) throw std::runtime_error("no TLS handshake");
    }

    /// False once the server has closed the connection.
    bool write(std::string_view bytes) {
        return SSL_write(tls_.get(), bytes.data(), static_cast<int>(bytes.size())) > 0;
    }

    /// Until the server closes the connection.
    std::string readAll() {
        std::string all;
        std::array<char, 4096> piece{};
        for (int count = 0; (count = SSL_read(tls_.get(), piece.data(), piece.size())) > 0;)
            all.append(piece.data(), count);
        return all;
    }

private:
    static SSL_CTX* context() {
        static const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> shared(SSL_CTX_new(TLS_client_method()),
                                                                              SSL_CTX_free);
        return shared.get();
    }

    Socket socket_;
    std::unique_ptr<SSL, decltype(&SSL_free)> tls_{SSL_new(context()), SSL_free};
};

}  // namespace tarkon::test
