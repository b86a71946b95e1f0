#include "core/index/ParallelParts.h"

#include <QThread>
#include <QThreadPool>

#include <atomic>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>

namespace {

// Shared by the caller and the pool's threads; it lives until the last of them lets go, as a
// pool thread may start only after the caller has taken every part and returned.
struct PartQueue
{
    explicit PartQueue(int parts, const std::function<void(int, int)> &work) : parts(parts), work(work) {}

    // Takes and runs parts until none is left.
    void drain(int worker)
    {
        for (int part = next++; part < parts; part = next++) {
            try {
                work(part, worker);
            } catch (...) {
                const std::lock_guard<std::mutex> lock(mutex);
                if (!error)
                    error = std::current_exception();
            }
            const std::lock_guard<std::mutex> lock(mutex);
            if (++finished == parts)
                allFinished.notify_all();
        }
    }

    const int parts;
    // Valid while parts remain: the caller waits for all of them before it returns.
    const std::function<void(int, int)> &work;
    std::atomic<int> next{0};
    std::mutex mutex;
    std::condition_variable allFinished;
    int finished = 0;
    std::exception_ptr error;
};

} // namespace

int CoreCount()
{
    return std::max(QThread::idealThreadCount(), 1);
}

void RunParts(int parts, const std::function<void(int part, int worker)> &work)
{
    if (parts <= 0)
        return;
    if (parts == 1) {
        work(0, 0);
        return;
    }
    auto queue = std::make_shared<PartQueue>(parts, work);
    const int helpers = std::min(parts, CoreCount()) - 1;
    for (int worker = 1; worker <= helpers; ++worker)
        QThreadPool::globalInstance()->start([queue, worker] { queue->drain(worker); });
    queue->drain(0);
    std::unique_lock<std::mutex> lock(queue->mutex);
    queue->allFinished.wait(lock, [&queue] { return queue->finished == queue->parts; });
    if (queue->error)
        std::rethrow_exception(queue->error);
}
