/*
 * Runs HTTP requests on the network worker and hands the answers back. A call to send packs the
 * request with the current transport and a shared cancel flag, and worker and callback exchange
 * the result through one shared Response. The default transport, fetch, performs a blocking
 * libcurl transfer, whose callbacks collect the body and watch the flag through a Download on its
 * stack.
 */
#include "engine/io/Http.h"

#include <memory>

#include <curl/curl.h>

#include "engine/core/MainThread.h"
#include "engine/core/Singleton.h"

namespace engine::http {
namespace {

using HeaderList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

struct Download {
    std::size_t limit;
    const std::atomic<bool>& cancelled;
    std::string body;
};

// The unnamed size is 1 in libcurl, so count is in bytes. Returning less than count aborts the
// transfer with CURLE_WRITE_ERROR, which fetch reports as too large an answer; a body of exactly
// limit bytes still passes.
std::size_t onBytes(char* bytes, std::size_t, std::size_t count, void* context) {
    auto& download = *static_cast<Download*>(context);
    if (download.body.size() + count > download.limit) return 0;
    download.body.append(bytes, count);
    return count;
}

int onProgress(void* context, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    // Anything but zero makes libcurl abort the transfer.
    return static_cast<Download*>(context)->cancelled;
}

HeaderList headersOf(const Request& request) {
    curl_slist* list = nullptr;
    for (const auto& header : request.headers) list = curl_slist_append(list, header.c_str());
    return {list, curl_slist_free_all};
}

void setMethod(CURL* curl, const Request& request) {
    if (request.method == Method::Post || request.method == Method::Put) {
        // With the size given apart, the body may contain null bytes. libcurl does not copy it, so
        // the request must stay alive until the transfer ends.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
    }
    // This changes only the method's name: PUT remains the POST set up above, body included, while
    // DELETE goes out without one.
    if (request.method == Method::Put) curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, "PUT");
    if (request.method == Method::Delete) curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, "DELETE");
}

void setLimits(CURL* curl, const Request& request) {
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    // The transfer runs on a worker thread, where timeouts must not rely on signals.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Seconds become whole milliseconds, so 0.25 gives 250.
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.connectTimeout * 1000));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout * 1000));
}

struct Settings {
    Transport transport = fetch;
};

/// Cancels what is under way at exit. It is built after the workers, and so destroyed before they are joined.
struct Cancellation {
    // Shared, because a request still running reads the flag after this object is gone.
    std::shared_ptr<std::atomic<bool>> flag = std::make_shared<std::atomic<bool>>(false);

    Cancellation() {
        runOnWorker(
            Worker::Network, [] {}, nullptr);
    }
    ~Cancellation() { *flag = true; }
};

}  // namespace

Response fetch(const Request& request, const std::atomic<bool>& cancelled) {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), curl_easy_cleanup);
    CURL* curl = handle.get();
    if (!curl) return {.error = "The network library did not start"};

    Download download{request.maxAnswerSize, cancelled};
    // Must outlive the transfer, as libcurl keeps only the pointer to the list.
    const HeaderList headers = headersOf(request);
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onBytes);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &download);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &download);
    // libcurl calls the progress function, and so notices a cancellation, only with this switched
    // off.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    setMethod(curl, request);
    setLimits(curl, request);

    // Only a broken exchange ends here, and its partial body is dropped. A 404 is a whole answer
    // and returns below with its status and body.
    if (const CURLcode result = curl_easy_perform(curl); result != CURLE_OK) {
        return {.error = result == CURLE_WRITE_ERROR ? "The answer is too large" : curl_easy_strerror(result)};
    }
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    return {static_cast<int>(status), std::move(download.body)};
}

void setTransport(Transport transport) { singleton<Settings>().transport = std::move(transport); }

void send(Request request, std::function<void(const Response&)> done) {
    const auto response = std::make_shared<Response>();
    // The transport is copied at the time of the call, so a later setTransport does not touch
    // requests already sent.
    auto work = [response, request = std::move(request), transport = singleton<Settings>().transport,
                 cancelled = singleton<Cancellation>().flag] { *response = transport(request, *cancelled); };
    runOnWorker(Worker::Network, std::move(work), [response, done = std::move(done)] { done(*response); });
}

}  // namespace engine::http
