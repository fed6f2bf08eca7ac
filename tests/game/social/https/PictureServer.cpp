/*
 * Builds a throwaway certificate authority with the openssl command line, signs a server
 * certificate with it, and runs a Python script as the HTTPS server in a child process. The
 * constructor makes the certificates first because the script is given their paths, then learns
 * the port from the child's standard output through a pipe. Requests come back through a log file
 * in the temporary directory, which is read afresh on each call.
 */
#include "PictureServer.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace rvtest {
namespace {

// Success means exit status 0; the output is discarded, so a failing command shows only as false.
bool run(const std::string& command) {
    return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
}

std::string quoted(const std::string& path) {
    return "'" + path + "'";
}

} // namespace

PictureServer::PictureServer() {
    // The server starts only if the certificates were made. Port 0 is the failure mark that ok()
    // tests.
    if (!makeCertificates() || !start()) port_ = 0;
}

PictureServer::~PictureServer() {
    // The guard matters because kill() with -1 would signal every process it may reach. waitpid()
    // then reaps the child, so it is gone before dir_ is destroyed.
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
}

bool PictureServer::makeCertificates() const {
    const std::string d = dir_.path();
    // With -nodes the keys are stored unencrypted, so openssl never stops to ask for a passphrase.
    const std::string ec = " -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes";
    const std::string authority =
        " -addext basicConstraints=critical,CA:TRUE -addext keyUsage=critical,keyCertSign";
    std::ofstream(d + "server.ext") << "subjectAltName=IP:127.0.0.1\nbasicConstraints=CA:FALSE\n"
                                       "keyUsage=digitalSignature\nextendedKeyUsage=serverAuth\n";
    // The order is fixed: signing in the last step needs both the CA key and the server's request.
    // The stranger authority signs nothing but itself.
    return run("openssl req -x509" + ec + " -keyout " + quoted(d + "ca.key") + " -out " +
               quoted(d + "ca.pem") + " -days 2 -subj /CN=PictureTestCA" + authority) &&
           run("openssl req -x509" + ec + " -keyout " + quoted(d + "stranger.key") + " -out " +
               quoted(d + "stranger.pem") + " -days 2 -subj /CN=StrangerCA" + authority) &&
           run("openssl req" + ec + " -keyout " + quoted(d + "server.key") + " -out " +
               quoted(d + "server.csr") + " -subj /CN=127.0.0.1") &&
           run("openssl x509 -req -in " + quoted(d + "server.csr") + " -CA " + quoted(d + "ca.pem") +
               " -CAkey " + quoted(d + "ca.key") + " -CAcreateserial -days 2 -out " +
               quoted(d + "server.pem") + " -extfile " + quoted(d + "server.ext"));
}

bool PictureServer::start() {
    int out[2];
    if (pipe(out) != 0) return false;
    const std::string script = std::string(RV_SOURCE_DIR) + "/tests/game/social/https/picture_server.py";
    const std::string cert = dir_.path() + "server.pem";
    const std::string key = dir_.path() + "server.key";
    const std::string requestLog = dir_.path() + "requests.log";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's standard output must become the pipe before the original descriptors are closed.
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    const char* argv[] = {"python3", script.c_str(), cert.c_str(), key.c_str(), requestLog.c_str(), nullptr};
    const int spawned =
        posix_spawnp(&pid_, "python3", &actions, nullptr, const_cast<char* const*>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent drops its write end so that read() reports end of file if the child exits without
    // printing a port.
    close(out[1]);
    // posix_spawnp() returns an error number and may leave the pid unspecified, so it is reset to
    // keep the destructor from signalling it.
    if (spawned != 0) {
        pid_ = -1;
        close(out[0]);
        return false;
    }
    // The script prints its port once it listens.
    std::string line;
    pollfd ready{out[0], POLLIN, 0};
    char c = 0;
    // Reads byte by byte up to the newline, waiting at most 10 seconds for each byte and taking at
    // most 16. "43210\n" gives port 43210; a timeout or early exit with nothing read gives 0, and
    // so failure.
    while (line.size() < 16 && poll(&ready, 1, 10000) == 1 && read(out[0], &c, 1) == 1 && c != '\n')
        line += c;
    close(out[0]);
    port_ = std::atoi(line.c_str());
    return port_ > 0;
}

std::vector<std::string> PictureServer::requests() const {
    std::vector<std::string> paths;
    std::ifstream log(dir_.path() + "requests.log");
    for (std::string line; std::getline(log, line);)
        paths.push_back(line);
    return paths;
}

void PictureServer::clearRequests() const {
    std::ofstream(dir_.path() + "requests.log", std::ios::trunc);
}

} // namespace rvtest
