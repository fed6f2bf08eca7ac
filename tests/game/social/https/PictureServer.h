// The HTTPS picture endpoint of the downloader tests: a certificate authority made for the run,
// a server certificate for 127.0.0.1 signed by it, and tests/game/social/https/picture_server.py
// listening on 127.0.0.1.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "common/TempDir.h"

namespace rvtest {

class PictureServer {
public:
    PictureServer(); // check ok() before use
    ~PictureServer();
    PictureServer(const PictureServer&) = delete;
    PictureServer& operator=(const PictureServer&) = delete;

    bool ok() const { return port_ > 0; }
    std::string host() const { return "127.0.0.1:" + std::to_string(port_); }
    int port() const { return port_; }
    // The authority that signed the server's certificate, and one that did not.
    std::string caFile() const { return dir_.path() + "ca.pem"; }
    std::string strangerCaFile() const { return dir_.path() + "stranger.pem"; }
    // Request paths received so far, in order.
    std::vector<std::string> requests() const;
    void clearRequests() const;

private:
    bool makeCertificates() const;
    bool start();

    TempDir dir_;
    pid_t pid_ = -1;
    int port_ = 0;
};

} // namespace rvtest
