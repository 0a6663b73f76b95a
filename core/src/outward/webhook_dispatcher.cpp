#include "tovalin/core/outward/webhook_dispatcher.h"

#include <chrono>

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
    {
        std::lock_guard guard(lock_);
        roomy = queue_.size() < policy_.capacity;
        while (!queue_.empty() && queue_.size() >= policy_.capacity) {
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
        if (deliver(request, lock, last)) {
            ++delivered_;
            metrics::webhooksDelivered().fetch_add(1);
        } else {
            ++failed_;
            metrics::webhooksFailed().fetch_add(1);
            const std::string reason = last.error.empty() ? std::to_string(last.status) : last.error;
            // The log's sink is called without the lock, so a slow sink never holds up post.
            lock.unlock();
            Logger::instance().log(LogLevel::warning, "webhook",
                                   "not delivered to " + webhookOrigin(request.url) + ": " + reason);
            lock.lock();
        }
        sending_ = false;
        idle_.notify_all();
    }
    const std::size_t unsent = queue_.size();
    queue_.clear();
    lock.unlock();
    if (unsent > 0) {
        Logger::instance().log(LogLevel::info, "webhook", "events still queued when the phone closed were not sent",
                               {{"events", std::to_string(unsent)}});
    }
}

}  // namespace tovalin::core
