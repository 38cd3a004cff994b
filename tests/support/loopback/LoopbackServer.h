#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Engine {

// A web server on this machine for a test to download from. Its handler runs on the server's own threads.
class LoopbackServer {
public:
    struct Answer {
        int status = 200;
        std::string body = {};
        std::string location = {};
    };
    // Takes the path and query as they were sent: "/list?name=a%20b".
    using Handler = std::function<Answer(const std::string& target)>;

    // Over https it shows a certificate that nobody vouches for.
    enum class Scheme { Http, Https };

    explicit LoopbackServer(Handler handler, Scheme scheme = Scheme::Http);
    ~LoopbackServer();

    // "http://127.0.0.1:<port>"
    const std::string& Address() const { return address; }

private:
    struct Running;

    std::unique_ptr<Running> running;
    std::string address;
};

} // namespace Engine
