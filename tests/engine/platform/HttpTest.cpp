/*
 * Sends real requests to a loopback server and checks what comes back: a body, or the text of the
 * error. Download runs a request to its end through the harness, while Serve picks the answer from
 * the request's target. Two latches order the stalling case: one tells the test that the request
 * has arrived, the other holds the answer back until the test is over.
 */
#include "engine/platform/Http.h"

#include "support/Harness.h"
#include "support/loopback/LoopbackServer.h"

#include <latch>

namespace Engine {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

class HttpTest : public testing::Test {
protected:
    // The body of a destructor runs before the members go, so an answer still waiting in Serve is
    // released before the server is destroyed.
    ~HttpTest() override { testEnded.count_down(); }

    // The body, or else the error.
    std::string Download(const std::string& url, Http::Limits limits = {}) {
        std::string body;
        harness.Run(Store(Http::Get(url, limits), body));
        const std::vector<std::string> errors = harness.TakeErrors();
        return errors.empty() ? body : errors.front();
    }

    // The task is a parameter by value and so lives in the coroutine's frame; body is a reference,
    // which Download keeps alive across the run.
    static Routine Store(Task<std::string> download, std::string& body) { body = co_await download; }

    LoopbackServer::Answer Serve(const std::string& target) {
        if (target == "/moved") return {.status = 302, .location = "/echo"};
        if (target == "/circle") return {.status = 302, .location = "/circle"};
        if (target == "/escape") return {.status = 302, .location = "file:///etc/passwd"};
        if (target == "/large") return {.body = std::string(100'000, 'x')};
        if (target == "/stall") {
            // The latch starts at one and must not be counted below zero, so a test may ask for
            // /stall only once.
            stalled.count_down();
            testEnded.wait();
        }
        return {.status = target.starts_with("/echo") ? 200 : 404, .body = target};
    }

    Harness harness;
    std::latch stalled{1};
    std::latch testEnded{1};
    // Declared last, so that it is destroyed first, while the latches that its handler uses still
    // exist.
    LoopbackServer server{[this](const std::string& target) { return Serve(target); }};
};

TEST_F(HttpTest, FetchesABodyAndFollowsRedirects) {
    // The snow character is three bytes in UTF-8, E9 9B AA, and each is escaped by itself.
    EXPECT_EQ(Download(server.Address() + "/echo?name=" + Http::Escape("a b&雪")), "/echo?name=a%20b%26%E9%9B%AA");
    EXPECT_EQ(Download(server.Address() + "/moved"), "/echo");
    EXPECT_EQ(Download(server.Address() + "/large", {.bytes = 100'000}).size(), 100'000);
}

TEST_F(HttpTest, EveryFailureThrows) {
    EXPECT_THAT(Download(server.Address() + "/missing"), HasSubstr("status 404"));
    EXPECT_THAT(Download(server.Address() + "/circle"), HasSubstr("redirects"));
    // The limit is inclusive: 100,000 bytes pass a limit of 100,000 above and fail one of 99,999
    // here.
    EXPECT_THAT(Download(server.Address() + "/large", {.bytes = 99'999}), HasSubstr("larger than"));
    EXPECT_THAT(Download(server.Address() + "/stall", {.time = 50ms}), HasSubstr("Timeout"));
    EXPECT_THAT(Download(server.Address() + "/escape"), HasSubstr("Unsupported protocol"));
    EXPECT_THAT(Download("file:///etc/passwd"), HasSubstr("Unsupported protocol"));
    EXPECT_THAT(Download("http://127.0.0.1:1"), HasSubstr("connect"));
}

TEST_F(HttpTest, RefusesACertificateThatNobodyVouchesFor) {
    const LoopbackServer impostor([](auto&) { return LoopbackServer::Answer{}; }, LoopbackServer::Scheme::Https);
    EXPECT_THAT(Download(impostor.Address()), HasSubstr("peer certificate"));
}

TEST_F(HttpTest, DroppingTheTaskAbortsTheRequest) {
    Task<std::string> download = Http::Get(server.Address() + "/stall", {.time = 60s});
    download.Step();
    // Without this wait the task could be dropped before the request had reached the server, and
    // nothing would be aborted.
    stalled.wait();

    const auto start = std::chrono::steady_clock::now();
    download = {};
    // The server is still holding its answer and the request may take 60 s, so ending within 10 s
    // means that it was cut short.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
}

} // namespace
} // namespace Engine
