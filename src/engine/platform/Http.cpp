/*
 * Downloads a page on a worker thread and lets the waiting task abort it. Get shares one Request
 * between its coroutine and the worker, which drives curl's multi interface until the transfer
 * ends, fails or is aborted. The multi interface is used because another thread can wake it from
 * its sleep. Failures are raised as exceptions in Run, on the worker, and reach the caller through
 * the awaited task.
 */
#include "engine/platform/Http.h"

#include "engine/base/Error.h"
#include "engine/base/Worker.h"

#include <curl/curl.h>

#include <atomic>

namespace Engine::Http {
namespace {

constexpr long MostRedirects = 5;

// One transfer, which one thread runs and another may abort. Its errors leave out the address, which may be a secret.
class Request {
public:
    Request(const std::string& url, Limits limits) : mostBytes(limits.bytes) {
        if (!easy || !multi) Fail("Cannot start a download");
        Set(CURLOPT_URL, url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        // An https address may not be redirected to plain http, while an http one may go either
        // way.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, url.starts_with("http:") ? "http,https" : "https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, MostRedirects);
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(limits.time.count()));
        Set(CURLOPT_NOSIGNAL, 1L);
        // An abort does not wait for a name that is still being looked up.
        Set(CURLOPT_QUICK_EXIT, 1L);
        Set(CURLOPT_WRITEFUNCTION, &Request::Receive);
        Set(CURLOPT_WRITEDATA, this);
        // Comes last because a throwing Set skips the destructor, which would otherwise have to
        // remove the handle.
        curl_multi_add_handle(multi.get(), easy.get());
    }
    ~Request() { curl_multi_remove_handle(multi.get(), easy.get()); }

    std::string Run() {
        const CURLcode result = Transfer();
        // Checked first, since curl reports a refused chunk only as a general write error.
        if (isTooLarge) Fail("The download failed: it is larger than {} bytes", mostBytes);
        if (result != CURLE_OK) Fail("The download failed: {}", curl_easy_strerror(result));
        long status = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        // Integer division keeps the class of the status: 204 gives 2 and passes, 304 gives 3 and
        // throws.
        if (status / 100 != 2) Fail("The download failed: HTTP status {}", status);
        // Moves the body out, so a request can be run only once.
        return std::move(body);
    }

    void Abort() {
        // The flag must be set before the wakeup, or the loop could wake, find nothing and sleep
        // again. A wakeup sent before the poll begins makes that poll return at once.
        isAborted = true;
        curl_multi_wakeup(multi.get());
    }

private:
    template <class Value>
    void Set(CURLoption option, Value value) {
        const CURLcode result = curl_easy_setopt(easy.get(), option, value);
        if (result != CURLE_OK) Fail("Cannot start a download: {}", curl_easy_strerror(result));
    }

    CURLcode Transfer() {
        constexpr int LongestSleep = 1000;
        for (int count = 0; !isAborted && curl_multi_perform(multi.get(), &count) == CURLM_OK;) {
            // With a single transfer on the handle, the first finished message is its result.
            if (const CURLMsg* done = curl_multi_info_read(multi.get(), &count)) return done->data.result;
            curl_multi_poll(multi.get(), nullptr, 0, LongestSleep, nullptr);
        }
        return CURLE_ABORTED_BY_CALLBACK;
    }

    static size_t Receive(const char* bytes, size_t, size_t count, void* self) {
        Request& request = *static_cast<Request*>(self);
        // With a limit of 10 and 8 bytes held, 2 more are accepted but 3 are refused whole.
        request.isTooLarge = request.body.size() + count > request.mostBytes;
        // Returning less than was offered makes curl stop the transfer.
        if (request.isTooLarge) return 0;
        request.body.append(bytes, count);
        return count;
    }

    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), curl_easy_cleanup};
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), curl_multi_cleanup};
    size_t mostBytes;
    std::string body;
    bool isTooLarge = false;
    // Atomic because Abort sets it from another thread; isTooLarge is touched only by the thread
    // in Run.
    std::atomic<bool> isAborted = false;
};

struct AbortOnExit {
    Request& request;

    // Runs after a normal end too, when the loop is over and the abort changes nothing.
    ~AbortOnExit() { request.Abort(); }
};

} // namespace

Task<std::string> Get(std::string url, Limits limits) {
    const auto request = std::make_shared<Request>(url, limits);
    const Task<std::string> worker = RunOnWorker([request] { return request->Run(); });
    // Declared last, so that a dropped task aborts the request before it waits for the worker.
    const AbortOnExit abort{*request};
    co_return co_await worker;
}

std::string Escape(std::string_view text) {
    // curl takes a length of 0 as a request to measure the text itself, which a view without a
    // closing zero does not allow.
    if (text.empty()) return {};
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    if (!escaped) Fail("Cannot escape a text of {} bytes", text.size());
    return escaped.get();
}

} // namespace Engine::Http
