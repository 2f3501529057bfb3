#pragma once

namespace platform {

// One visitor made of several lambdas, for std::visit over a variant: each
// alternative goes to the lambda that takes it.
template <typename... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};
template <typename... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

}  // namespace platform
