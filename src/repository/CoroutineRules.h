#pragma once

// The rules every coroutine of the program keeps. GCC 12, the compiler it is
// built with, rejects or miscompiles a few forms inside a coroutine body; each
// rule avoids one of them. Each was seen to fail in a small program built
// with this compiler (at -O0 with the sanitizers and at -O2); forms that
// worked there (a co_return inside a try block, a braced list named in a
// local and kept across an await, a co_await in a ?: or a for loop's
// condition, a class temporary such as a QString or a Json in an awaited
// call) are not restricted. tst_CoroutineRules finds the forbidden forms in
// the sources.
//
// - Nothing braced and no lambda made inside an awaited expression: GCC 12
//   rejects a braced list there ("array used as initializer") and destroys an
//   aggregate or a lambda made there twice (a double free when it owns
//   something: a QString member, a capture). Build it in a named local, or in
//   a plain function (sqlParams, segments, ...), and hand the local on. A
//   braced aggregate of plain values only (`{.status = s, .stepNo = 2}`: names
//   and numbers) owns nothing, and destroying it twice does nothing.
// - A co_await never stands inside an initializer's braces (`Row{co_await
//   name(), 1}`): GCC 12 destroys its result twice there. Await into a local.
// - co_return a local, never a member: GCC 12 moves from a member named in
//   co_return, which empties the member. Copy it into a local first.
// - No co_await in the condition of an if, while or switch: await into a named
//   local and test the local. GCC 12 resumes such a coroutine into a crash
//   when a statement under the condition co_returns; which forms are hit
//   depends on the frame's layout, so none is allowed.
