#pragma once

#include <QString>

#include <functional>
#include <type_traits>
#include <utility>

// One decision a result view hands back to its host: a function the host
// gave, or none. Calling one that was not given does nothing, so a view may
// call it whatever it was built with; given() tells the view whether the
// control that calls it should be offered at all.
template <typename... Args>
class ResultCallback {
public:
    ResultCallback() = default;
    // Any function of these arguments, a lambda included.
    template <typename Function>
    requires(std::is_invocable_v<Function&, Args...> && !std::is_same_v<std::remove_cvref_t<Function>, ResultCallback>)
        ResultCallback(Function function)
        : function_(std::move(function)) {}

    void operator()(Args... args) const {
        if (function_) {
            function_(std::move(args)...);
        }
    }
    bool given() const { return bool(function_); }

private:
    std::function<void(Args...)> function_;
};

// The decisions a user makes on a result, handed to the host that embeds
// the views: approve (an approval's id and the version it binds to, or a
// plan's id and revision), decline and continue securely (an approval's
// id), and mark a draft reviewed or not (the draft's id). A copy shares
// the captured state of its functions; setting a member changes only the
// copy it is set on.
//
// The views decide nothing. The card calls approve with the id and version
// it shows and checks neither the expiry nor whether that version is still
// current: a host acts on approve only after checking the approval id, the
// target version and the expiry itself.
struct ResultActions {
    ResultCallback<QString, qint64> approve;
    ResultCallback<QString> decline;
    ResultCallback<QString> openSecure;
    ResultCallback<QString> toggleReviewed;
};
