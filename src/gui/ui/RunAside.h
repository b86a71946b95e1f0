#pragma once

#include <QCoreApplication>
#include <QEventLoop>

#include <chrono>
#include <future>
#include <utility>

// Runs work on a thread of its own and returns its result, rethrowing what it throws, while
// the window keeps painting: meanwhile this thread handles every event but the user's input,
// which waits until the work is done, as it would for work on this thread. For long work that
// touches nothing the window shows.
template<typename Work>
auto RunAside(Work &&work) -> decltype(work())
{
    constexpr std::chrono::milliseconds kPoll(10);
    auto result = std::async(std::launch::async, std::forward<Work>(work));
    while (result.wait_for(kPoll) != std::future_status::ready)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    return result.get();
}
