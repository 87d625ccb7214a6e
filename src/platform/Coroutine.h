// One name for the coroutine support of both standard libraries: g++ has <coroutine>,
// the web build's libc++ only <experimental/coroutine>.
#pragma once
#if __has_include(<coroutine>)
#include <coroutine>
namespace buzz::coro {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
} // namespace buzz::coro
#else
#include <experimental/coroutine>
namespace buzz::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
} // namespace buzz::coro
#endif
