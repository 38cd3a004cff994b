/*
 * Serves GET requests on a free loopback port, plain or encrypted, by passing each target to the
 * test's handler and sending back its answer. The constructor returns once the listener thread is
 * running, and the destructor stops the server so that this thread can end.
 */
#include "support/loopback/LoopbackServer.h"

#include <httplib.h>

namespace Engine {
namespace {

constexpr const char* Host = "127.0.0.1";

std::unique_ptr<httplib::Server> MakeSelfSignedServer() {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(Host), -1, -1, 0);
    // Issuer and subject are the same name, and the key signs its own certificate.
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // The signature covers the fields set above, so it has to come after them.
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

} // namespace

struct LoopbackServer::Running {
    std::unique_ptr<httplib::Server> server;
    // Declared after the server, so that it is destroyed, and thereby joined, while the server
    // still exists.
    std::jthread listener = {};
};

LoopbackServer::LoopbackServer(Handler handler, Scheme scheme)
    : running(new Running{scheme == Scheme::Https ? MakeSelfSignedServer() : std::make_unique<httplib::Server>()}) {
    // A proxy that the environment names could not reach this server.
    setenv("no_proxy", Host, 1);

    httplib::Server& server = *running->server;
    // The handler is copied because it is called after the constructor has returned. It runs on
    // the server's threads, so state shared with the test needs guarding.
    server.Get(".*", [handler](const httplib::Request& request, httplib::Response& response) {
        const Answer answer = handler(request.target);
        response.status = answer.status;
        response.set_content(answer.body, "text/plain");
        if (!answer.location.empty()) response.set_header("Location", answer.location);
    });
    const int port = server.bind_to_any_port(Host);
    if (port < 0) throw std::runtime_error("Cannot listen on the loopback address");
    address = (scheme == Scheme::Https ? "https://" : "http://") + std::string(Host) + ':' + std::to_string(port);

    // Waits below until the server runs, since stopping one that is not yet running has no effect.
    running->listener = std::jthread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    running->server->stop();
}

} // namespace Engine
