// Tiny servers on 127.0.0.1 for the support tools' tests: a web service
// that answers every GET with a reply the test chooses, and a mail server
// that takes mails and keeps what arrived. Each runs on a thread of its own
// for the test's lifetime, on a port the system picks; nothing leaves this
// machine.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class LoopbackServer {
 public:
  // `serve` talks to one accepted connection.
  explicit LoopbackServer(std::function<void(int fd)> serve) : serve_(std::move(serve)) {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    int yes = 1;
    setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    listen(fd_, 16);
    socklen_t len = sizeof addr;
    getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    thread_ = std::thread([this] { Loop(); });
  }
  ~LoopbackServer() {
    stop_ = true;
    thread_.join();
    close(fd_);
  }
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;
  int port() const { return port_; }

  // One line ending in "\r\n" (without it); false when the peer left.
  static bool ReadLine(int fd, std::string& line) {
    line.clear();
    char c;
    while (true) {
      pollfd p{fd, POLLIN, 0};
      if (poll(&p, 1, 5000) <= 0 || recv(fd, &c, 1, 0) != 1) return false;
      if (c == '\n') {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        return true;
      }
      line += c;
    }
  }
  static void Write(int fd, const std::string& text) { send(fd, text.data(), text.size(), MSG_NOSIGNAL); }

 private:
  void Loop() {
    while (!stop_) {
      pollfd p{fd_, POLLIN, 0};
      if (poll(&p, 1, 50) <= 0) continue;
      int client = accept(fd_, nullptr, nullptr);
      if (client < 0) continue;
      serve_(client);
      close(client);
    }
  }

  std::function<void(int)> serve_;
  int fd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

// A translation service: every request line is kept; `reply(path)` gives
// the body (status 200) of each answer.
class FakeTranslationService {
 public:
  explicit FakeTranslationService(std::function<std::string(const std::string& target)> reply)
      : reply_(std::move(reply)), server_([this](int fd) { Serve(fd); }) {}
  std::string address() const { return "http://127.0.0.1:" + std::to_string(server_.port()); }
  std::vector<std::string> requests() {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
  }
  std::vector<std::string> headers() {
    std::lock_guard<std::mutex> lock(mutex_);
    return headers_;
  }

 private:
  void Serve(int fd) {
    std::string line, request;
    if (!LoopbackServer::ReadLine(fd, request)) return;
    while (LoopbackServer::ReadLine(fd, line) && !line.empty()) {
      std::lock_guard<std::mutex> lock(mutex_);
      headers_.push_back(line);
    }
    {
      std::lock_guard<std::mutex> lock(mutex_);
      requests_.push_back(request);
    }
    std::string body = reply_(request);
    LoopbackServer::Write(fd,
                          "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\nContent-Length: " +
                              std::to_string(body.size()) + "\r\n\r\n" + body);
  }

  std::function<std::string(const std::string&)> reply_;
  std::mutex mutex_;
  std::vector<std::string> requests_;
  std::vector<std::string> headers_;
  LoopbackServer server_;
};

// A mail server without TLS (it offers no STARTTLS) that accepts a login
// and keeps every command and every mail's text.
class FakeMailServer {
 public:
  FakeMailServer() : server_([this](int fd) { Serve(fd); }) {}
  std::string url() const { return "smtp://127.0.0.1:" + std::to_string(server_.port()); }
  std::vector<std::string> mails() {
    std::lock_guard<std::mutex> lock(mutex_);
    return mails_;
  }
  std::vector<std::string> commands() {
    std::lock_guard<std::mutex> lock(mutex_);
    return commands_;
  }

 private:
  void Serve(int fd) {
    LoopbackServer::Write(fd, "220 loopback ESMTP\r\n");
    std::string line;
    while (LoopbackServer::ReadLine(fd, line)) {
      {
        std::lock_guard<std::mutex> lock(mutex_);
        commands_.push_back(line);
      }
      std::string verb = line.substr(0, 4);
      for (char& c : verb) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      if (verb == "EHLO") {
        LoopbackServer::Write(fd, "250-loopback\r\n250-AUTH PLAIN\r\n250 8BITMIME\r\n");
      } else if (verb == "AUTH") {
        if (line.find(' ', 5) == std::string::npos) {
          LoopbackServer::Write(fd, "334 \r\n");
          std::string credentials;
          LoopbackServer::ReadLine(fd, credentials);
          std::lock_guard<std::mutex> lock(mutex_);
          commands_.push_back("AUTH-DATA " + credentials);
        }
        LoopbackServer::Write(fd, "235 ok\r\n");
      } else if (verb == "DATA") {
        LoopbackServer::Write(fd, "354 go on\r\n");
        std::string mail;
        while (LoopbackServer::ReadLine(fd, line) && line != ".") mail += line + "\n";
        {
          std::lock_guard<std::mutex> lock(mutex_);
          mails_.push_back(mail);
        }
        LoopbackServer::Write(fd, "250 queued\r\n");
      } else if (verb == "QUIT") {
        LoopbackServer::Write(fd, "221 bye\r\n");
        return;
      } else {
        LoopbackServer::Write(fd, "250 ok\r\n");
      }
    }
  }

  std::mutex mutex_;
  std::vector<std::string> mails_;
  std::vector<std::string> commands_;
  LoopbackServer server_;
};
