#include "tovalin/core/outward/webhook_dispatcher.h"

#include <atomic>
#include <chrono>
#include <vector>

#include "tovalin/core/foundation/logger.h"
#include "tovalin/core/foundation/metrics.h"
#include "tovalin/core/outward/webhook_fields.h"

namespace tovalin::core {

namespace {

bool mayTryAgain(std::int32_t status) {
    return status == 0 || status == 408 || status == 429 || status >= 500;
}

}  // namespace

WebhookDispatcher::WebhookDispatcher(IWebhookTransport& transport, WebhookPolicy policy, std::function<double()> jitter)
    : transport_(transport), policy_(policy), jitter_(jitter ? std::move(jitter) : defaultJitterSource()) {
    worker_ = std::thread([this] { work(); });
}

WebhookDispatcher::~WebhookDispatcher() {
    {
        std::lock_guard guard(lock_);
        stopping_ = true;
    }
    workToDo_.notify_all();
    idle_.notify_all();
    worker_.join();
}

bool WebhookDispatcher::post(WebhookRequest request) {
    bool roomy = false;
    // Let go of outside the lock: a dropped request tells whoever waits for it.
    std::vector<WebhookRequest> dropped;
    {
        std::lock_guard guard(lock_);
        roomy = queue_.size() < policy_.capacity;
        while (!queue_.empty() && queue_.size() >= policy_.capacity) {
            dropped.push_back(std::move(queue_.front()));
            queue_.pop_front();
            ++dropped_;
            metrics::webhooksDropped().fetch_add(1);
        }
        queue_.push_back(std::move(request));
        ++posted_;
    }
    workToDo_.notify_one();
    return roomy;
}

bool WebhookDispatcher::drain(std::int64_t limitMs) {
    std::unique_lock lock(lock_);
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    return idle_.wait_until(lock, until, [this] { return queue_.empty() && !sending_; });
}

WebhookTally WebhookDispatcher::tally() const {
    std::lock_guard guard(lock_);
    return WebhookTally{posted_, delivered_, failed_, dropped_, queue_.size()};
}

bool WebhookDispatcher::deliver(const WebhookRequest& request, std::unique_lock<std::mutex>& lock,
                                WebhookDelivery& last) {
    for (std::uint32_t attempt = 0; attempt < policy_.attempts; ++attempt) {
        lock.unlock();
        last = transport_.send(request);
        const double draw = last.delivered || !mayTryAgain(last.status) ? 0.0 : jitter_();
        lock.lock();
        if (last.delivered) {
            return true;
        }
        if (!mayTryAgain(last.status)) {
            return false;
        }
        const auto pause = std::chrono::milliseconds(backoffDelay(policy_.backoff, attempt, draw));
        const auto until = std::chrono::steady_clock::now() + pause;
        idle_.wait_until(lock, until, [this] { return stopping_; });
        if (stopping_) {
            return false;
        }
    }
    return false;
}

void WebhookDispatcher::work() {
    std::unique_lock lock(lock_);
    for (;;) {
        workToDo_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_) {
            break;
        }
        WebhookRequest request = std::move(queue_.front());
        queue_.pop_front();
        sending_ = true;
        WebhookDelivery last;
        const bool delivered = deliver(request, lock, last);
        if (delivered) {
            ++delivered_;
            metrics::webhooksDelivered().fetch_add(1);
        } else {
            ++failed_;
            metrics::webhooksFailed().fetch_add(1);
        }
        // The log's sink and whoever waits for the answer are called without the lock, so neither
        // ever holds up post.
        lock.unlock();
        if (!delivered) {
            const std::string reason = last.error.empty() ? std::to_string(last.status) : last.error;
            Logger::instance().log(LogLevel::warning, "webhook",
                                   "not delivered to " + webhookOrigin(request.url) + ": " + reason);
        }
        request.answered.tell(last);
        request = WebhookRequest();
        lock.lock();
        sending_ = false;
        idle_.notify_all();
    }
    const std::size_t unsent = queue_.size();
    std::deque<WebhookRequest> untried = std::move(queue_);
    queue_.clear();
    lock.unlock();
    untried.clear();
    if (unsent > 0) {
        Logger::instance().log(LogLevel::info, "webhook", "events still queued when the phone closed were not sent",
                               {{"events", std::to_string(unsent)}});
    }
}

struct WebhookAnswer::Once {
    explicit Once(Told told) : told(std::move(told)) {}
    ~Once() {
        if (!toldOnce.exchange(true) && told) {
            told(WebhookDelivery{false, 0, std::string(kNotSent)});
        }
    }
    Told told;
    std::atomic<bool> toldOnce = false;
};

WebhookAnswer::WebhookAnswer(Told told) : once_(std::make_shared<Once>(std::move(told))) {}

void WebhookAnswer::tell(const WebhookDelivery& delivery) const {
    if (once_ && !once_->toldOnce.exchange(true) && once_->told) {
        once_->told(delivery);
    }
}

}  // namespace tovalin::core
