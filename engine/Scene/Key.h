#pragma once

namespace Engine {

/// The keys that the engine tells apart. Left and right modifiers are one key each.
enum class Key {
    // clang-format off
    Escape, Enter, Tab, Space, Backspace, Delete, Home, End, Left, Right, Up, Down,
    Shift, Control, Alt, Command,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    // clang-format on
};

} // namespace Engine
