/*
 * Runs HTTP requests through curl's multi interface on one worker thread. Send wraps a request and
 * its task source in a Transfer, queues it under the mutex and wakes the worker. Run takes the
 * queue over, sets up an easy handle for each entry, drives them together and settles each source
 * when curl reports its transfer done. Easy handles are touched by the worker alone; the queue,
 * the stop flag and the multi handle's wakeup are what crosses threads.
 */
#include "sdk/http/curl_http_client.h"

#include <curl/curl.h>

#include <map>
#include <mutex>

#include "sdk/http/url.h"

namespace sdk {
namespace {

constexpr size_t kMaxReplyBytes = 16u << 20;

void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

// Held by unique_ptr so that its address stays put: curl keeps raw pointers to the object, its
// error buffer, body and header list. The destructor frees the easy handle before the list that
// handle refers to.
struct CurlHttpClient::Transfer {
  HttpRequest request;
  TaskSource<HttpResponse> source;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::string reply;
  bool tooLarge = false;
  char error[CURL_ERROR_SIZE] = {};

  Transfer(HttpRequest r, TaskSource<HttpResponse> s) : request(std::move(r)), source(std::move(s)) {}
  ~Transfer() {
    if (easy) curl_easy_cleanup(easy);
    if (headers) curl_slist_free_all(headers);
  }
  std::string Where() const { return std::string(HttpMethodName(request.method)) + " " + RedactUrl(request.url); }

  // curl's callback for each chunk of the body. Returning fewer bytes than offered makes curl
  // abort the transfer; `tooLarge` lets Run tell that abort from other failures. A reply of
  // exactly the limit still passes.
  static size_t Write(char* data, size_t size, size_t count, void* self) {
    auto* t = static_cast<Transfer*>(self);
    const size_t n = size * count;
    if (t->reply.size() + n > kMaxReplyBytes) {
      t->tooLarge = true;
      return 0;
    }
    t->reply.append(data, n);
    return n;
  }
};

CurlHttpClient::CurlHttpClient(engine::MainThreadDispatcher& mainThread, HttpSettings settings)
    : mainThread_(mainThread), settings_(std::move(settings)) {
  GlobalInit();
  multi_ = curl_multi_init();
  thread_ = std::thread([this] { Run(); });
}

// The flag is set before the wakeup, so the woken loop sees it; the join comes before the cleanup
// because Run uses the multi handle to its end.
CurlHttpClient::~CurlHttpClient() {
  stopping_ = true;
  curl_multi_wakeup(static_cast<CURLM*>(multi_));
  thread_.join();
  curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

Task<HttpResponse> CurlHttpClient::Send(HttpRequest request) {
  TaskSource<HttpResponse> source(mainThread_);
  Task<HttpResponse> task = source.task();
  if (!ParseHttpUrl(request.url)) {
    return Task<HttpResponse>::Failed(std::string(HttpMethodName(request.method)) + " " + RedactUrl(request.url) +
                                      ": not an http or https URL");
  }
  {
    std::lock_guard lock(mutex_);
    incoming_.push_back(std::make_unique<Transfer>(std::move(request), std::move(source)));
  }
  curl_multi_wakeup(static_cast<CURLM*>(multi_));
  return task;
}

void CurlHttpClient::Run() {
  CURLM* multi = static_cast<CURLM*>(multi_);
  std::map<CURL*, std::unique_ptr<Transfer>> running;
  while (!stopping_) {
    std::deque<std::unique_ptr<Transfer>> added;
    {
      std::lock_guard lock(mutex_);
      // Swapped out so that the lock is held only briefly and Send does not wait while handles are
      // set up.
      added.swap(incoming_);
    }
    for (auto& t : added) {
      const HttpRequest& r = t->request;
      CURL* easy = t->easy = curl_easy_init();
      curl_easy_setopt(easy, CURLOPT_URL, r.url.c_str());
      curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
      curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
      curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
      curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
      if (!settings_.caFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, settings_.caFile.c_str());
      curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
      curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                       static_cast<long>(r.connectTimeoutMs > 0 ? r.connectTimeoutMs : settings_.connectTimeoutMs));
      curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS,
                       static_cast<long>(r.timeoutMs > 0 ? r.timeoutMs : settings_.timeoutMs));
      curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Write);
      curl_easy_setopt(easy, CURLOPT_WRITEDATA, t.get());
      curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t->error);
      curl_easy_setopt(easy, CURLOPT_PRIVATE, t.get());
      if (r.method != HttpMethod::Get) {
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, HttpMethodName(r.method));
        // curl does not copy the body but reads it from the request kept in the Transfer; the
        // explicit size lets it hold zero bytes.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, r.body.c_str());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
      }
      // A name with nothing after the colon removes curl's own header, so no body is held back
      // waiting for a 100 Continue.
      t->headers = curl_slist_append(t->headers, "Expect:");
      for (const auto& [name, value] : r.headers) t->headers = curl_slist_append(t->headers, (name + ": " + value).c_str());
      curl_easy_setopt(easy, CURLOPT_HTTPHEADER, t->headers);
      curl_multi_add_handle(multi, easy);
      running.emplace(easy, std::move(t));
    }

    int stillRunning = 0;
    curl_multi_perform(multi, &stillRunning);
    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
      if (msg->msg != CURLMSG_DONE) continue;
      auto it = running.find(msg->easy_handle);
      if (it == running.end()) continue;
      Transfer& t = *it->second;
      const CURLcode code = msg->data.result;
      if (code == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
        t.source.Resolve(HttpResponse{static_cast<int>(status), std::move(t.reply)});
      } else if (t.tooLarge) {
        t.source.Fail(t.Where() + ": the reply is too large");
      } else {
        const std::string detail = t.error[0] ? RedactUrl(t.error) : curl_easy_strerror(code);
        t.source.Fail(t.Where() + ": " + (code == CURLE_OPERATION_TIMEDOUT ? "timed out (" + detail + ")" : detail));
      }
      // Detached before the erase, which destroys the Transfer and its easy handle. `msg` is not
      // valid past this call, so the result was copied out first.
      curl_multi_remove_handle(multi, t.easy);
      running.erase(it);
    }
    // Sleeps until a socket is ready, a wakeup comes or at most a second has passed; a wakeup sent
    // just before the call still ends it.
    curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
  }
  for (auto& [easy, t] : running) curl_multi_remove_handle(multi, easy);
}

}  // namespace sdk
