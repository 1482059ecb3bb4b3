#pragma once

// The rules every coroutine of the program keeps. GCC 12, the compiler it is
// built with, rejects or miscompiles a few forms inside a coroutine body; each
// rule avoids one of them. The places that keep a rule point here with
// "coroutine rule N (CoroutineRules.h)".
//
// 1. No braced list in an awaited expression, nor one that must live across
//    an await: GCC 12 rejects a braced list inside a co_await expression and
//    cannot keep a braced list's array in the coroutine frame. Build the list
//    in a plain function (sqlParams, segments, ...) or in a named local first.
// 2. No temporary that owns something (a std::function, an aggregate, a
//    braced argument) in an awaited expression: GCC 12 may destroy such a
//    temporary twice. Name it in a local and hand the local on.
// 3. A co_await stands in a statement of its own, never inside an aggregate's
//    braces: GCC 12 destroys its result twice there.
// 4. co_return a local: GCC 12 moves from a member named in co_return, which
//    empties the member. Copy it into a local first.
// 5. No co_return inside a try block that awaits: keep the answer (or the
//    failure) in a local and return after the block.
// 6. No co_await inside a condition (if, while, ?:): await into a named local
//    first and test the local.
