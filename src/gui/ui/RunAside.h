#pragma once

#include <QEventLoop>
#include <QFuture>
#include <QFutureWatcher>
#include <QPromise>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <exception>
#include <utility>

// Runs work on a thread of its own and returns its result, rethrowing what it throws, while
// the window keeps painting: meanwhile this thread handles every event but the user's input,
// which waits until the work is done, as it would for work on this thread. For long work that
// touches nothing the window shows. The thread ends with the work, so that it keeps no memory
// of it; the shared pool stays free for the work's own parts.
template<typename Work>
auto RunAside(Work &&work) -> decltype(work())
{
    using Result = decltype(work());
    QThreadPool ownThread;
    QFuture<Result> future = QtConcurrent::run(&ownThread, [&work](QPromise<Result> &promise) {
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
