#pragma once

#include <QEventLoop>
#include <QFuture>
#include <QFutureWatcher>
#include <QPromise>
#include <QtConcurrent/QtConcurrentRun>

#include <exception>
#include <utility>

// Runs work on a worker of the thread pool and returns its result, rethrowing what it throws,
// while the window keeps painting: meanwhile this thread handles every event but the user's
// input, which waits until the work is done, as it would for work on this thread. For long
// work that touches nothing the window shows.
template<typename Work>
auto RunAside(Work &&work) -> decltype(work())
{
    using Result = decltype(work());
    QFuture<Result> future = QtConcurrent::run([&work](QPromise<Result> &promise) {
        try {
            promise.addResult(work());
        } catch (...) {
            promise.setException(std::current_exception());
        }
    });
    QFutureWatcher<Result> watcher;
    QEventLoop waiting;
    QObject::connect(&watcher, &QFutureWatcherBase::finished, &waiting, &QEventLoop::quit);
    // A future that is already finished is reported at once.
    watcher.setFuture(future);
    waiting.exec(QEventLoop::ExcludeUserInputEvents);
    return future.takeResult();
}
