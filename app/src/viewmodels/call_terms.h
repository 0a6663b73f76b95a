// The call view model's words for the core's call states, endings and moments.
#pragma once

#include <chrono>

#include <QtGlobal>

#include "tovalin/core/telephony/call_info.h"
#include "viewmodels/call_view_model.h"

namespace tovalin::ui {

// How long an ended call stays listed, and how long a referral is explained.
inline constexpr std::chrono::milliseconds kLinger{3000};

// Steady-clock milliseconds, the one clock every moment handed to QML shares.
inline qlonglong steadyMs(std::chrono::steady_clock::time_point moment) {
    return static_cast<qlonglong>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(moment.time_since_epoch()).count() / 1'000'000);
}

inline CallViewModel::State stateOf(core::CallState state) {
    switch (state) {
        case core::CallState::idle:
            return CallViewModel::State::Idle;
        case core::CallState::dialing:
            return CallViewModel::State::Dialing;
        case core::CallState::ringingOut:
            return CallViewModel::State::RingingOut;
        case core::CallState::ringingIn:
            return CallViewModel::State::RingingIn;
        case core::CallState::active:
            return CallViewModel::State::Active;
        case core::CallState::ended:
            return CallViewModel::State::Ended;
    }
    return CallViewModel::State::Idle;
}

// None for a call that has not ended.
inline CallViewModel::Ending endingOf(const core::CallInfo& call) {
    using Ending = CallViewModel::Ending;
    if (call.state != core::CallState::ended) {
        return Ending::None;
    }
    switch (call.end.reason) {
        case core::CallEndReason::none:
            return Ending::None;
        case core::CallEndReason::localHangup:
            return Ending::LocalHangup;
        case core::CallEndReason::remoteHangup:
            return Ending::RemoteHangup;
        case core::CallEndReason::replaced:
        case core::CallEndReason::transferred:
            return Ending::Transferred;
        case core::CallEndReason::busy:
            return Ending::Busy;
        case core::CallEndReason::declined:
        case core::CallEndReason::doNotDisturb:
        case core::CallEndReason::tooManyCalls:
        case core::CallEndReason::callWaitingOff:
            return Ending::Declined;
        case core::CallEndReason::pickedUpElsewhere:
            return Ending::PickedUpElsewhere;
        case core::CallEndReason::noAnswer:
            return Ending::NoAnswer;
        case core::CallEndReason::cancelled:
            return Ending::Cancelled;
        case core::CallEndReason::unavailable:
            return Ending::Unavailable;
        case core::CallEndReason::numberNotFound:
            return Ending::NumberNotFound;
        case core::CallEndReason::notAllowed:
            return Ending::NotAllowed;
        case core::CallEndReason::mediaMismatch:
            return Ending::MediaMismatch;
        case core::CallEndReason::serverError:
            return Ending::ServerError;
        case core::CallEndReason::unreachable:
            return Ending::Unreachable;
        case core::CallEndReason::noNetwork:
            return Ending::NoNetwork;
        case core::CallEndReason::noAudioDevice:
            return Ending::NoAudioDevice;
        case core::CallEndReason::failed:
            return Ending::Failed;
    }
    return Ending::Failed;
}

inline CallViewModel::Transfer transferOf(core::TransferState state) {
    switch (state) {
        case core::TransferState::none:
            return CallViewModel::Transfer::NoTransfer;
        case core::TransferState::requested:
            return CallViewModel::Transfer::TransferRequested;
        case core::TransferState::ringing:
            return CallViewModel::Transfer::TransferRinging;
        case core::TransferState::succeeded:
            return CallViewModel::Transfer::TransferSucceeded;
        case core::TransferState::failed:
            return CallViewModel::Transfer::TransferFailed;
    }
    return CallViewModel::Transfer::TransferFailed;
}

}  // namespace tovalin::ui
