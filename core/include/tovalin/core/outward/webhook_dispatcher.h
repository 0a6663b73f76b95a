#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "tovalin/core/outward/webhook_transport.h"
#include "tovalin/core/telephony/registration.h"

namespace tovalin::core {

struct WebhookPolicy {
    std::uint64_t capacity = 0;  // the most requests that may wait; at least 1
    std::uint32_t attempts = 0;  // tries per request
    BackoffPolicy backoff;       // the pauses between tries
};

struct WebhookTally {
    std::uint64_t posted = 0;
    std::uint64_t delivered = 0;
    std::uint64_t failed = 0;
    std::uint64_t dropped = 0;
    std::uint64_t queued = 0;

    friend bool operator==(const WebhookTally&, const WebhookTally&) = default;
};

// Delivers webhook requests in order on a thread of its own, retrying with growing pauses; when
// the bounded queue is full the oldest waiting request is dropped.
class WebhookDispatcher {
public:
    // The transport is borrowed and must outlive the dispatcher; an empty jitter draws uniformly.
    WebhookDispatcher(IWebhookTransport& transport, WebhookPolicy policy, std::function<double()> jitter);
    ~WebhookDispatcher();

    WebhookDispatcher(const WebhookDispatcher&) = delete;
    WebhookDispatcher& operator=(const WebhookDispatcher&) = delete;

    // False when an older request had to be dropped to make room. Never waits for the network.
    bool post(WebhookRequest request);
    // True when the queue is empty and nothing is being sent before the limit passes.
    bool drain(std::int64_t limitMs);
    WebhookTally tally() const;

private:
    void work();
    // One request, all its tries; true when delivered. Taken and given back with the lock held.
    bool deliver(const WebhookRequest& request, std::unique_lock<std::mutex>& lock, WebhookDelivery& last);

    IWebhookTransport& transport_;
    WebhookPolicy policy_;
    std::function<double()> jitter_;
    mutable std::mutex lock_;
    std::condition_variable workToDo_;
    std::condition_variable idle_;
    std::deque<WebhookRequest> queue_;
    bool stopping_ = false;
    bool sending_ = false;
    std::uint64_t posted_ = 0;
    std::uint64_t delivered_ = 0;
    std::uint64_t failed_ = 0;
    std::uint64_t dropped_ = 0;
    std::thread worker_;
};

}  // namespace tovalin::core
